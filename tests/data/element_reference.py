#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes element_reference.tsv, the reference figures the element table is checked against, from three Debian packages
# of element data: the Blue Obelisk Data Repository (bodr), periodictable (python3-periodictable) and pymatgen
# (python3-pymatgen), plus the few figures named in EXTRA below. Only their data files are read: BODR's XML,
# periodictable's density table, pymatgen's periodic_table.json. docs/DATA.md names the publication behind each.
#   python3 tests/data/element_reference.py > tests/data/element_reference.tsv
# Run as root on a machine without the packages, it installs them first; the build and the tests never need them.
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# The versions docs/DATA.md cites; another version may hold other figures, so it is reported.
PACKAGES = {"bodr": "10-2", "python3-periodictable": "1.6.0-1", "python3-pymatgen": "2022.11.7+dfsg1-11+deb12u2"}

BODR = "/usr/share/bodr"
PYMATGEN_TABLE = "/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json"
CML = {"c": "http://www.xml-cml.org/schema"}

# The table keeps rows 115 and 117 as places not yet discovered: nothing to compare there.
UNDISCOVERED = {115, 117}

# Figures BODR does not hold in the form compared here: the atomic-weight intervals of the IUPAC 2011 report (BODR
# gives one conventional value for these ten), and astatine's first ionization energy, which BODR leaves at 0 (unknown).
EXTRA = {
    (1, "AtomicMass"): ("1.00784..1.00811", "iupac2011"),
    (3, "AtomicMass"): ("6.938..6.997", "iupac2011"),
    (5, "AtomicMass"): ("10.806..10.821", "iupac2011"),
    (6, "AtomicMass"): ("12.0096..12.0116", "iupac2011"),
    (7, "AtomicMass"): ("14.00643..14.00728", "iupac2011"),
    (8, "AtomicMass"): ("15.99903..15.99977", "iupac2011"),
    (14, "AtomicMass"): ("28.084..28.086", "iupac2011"),
    (16, "AtomicMass"): ("32.059..32.076", "iupac2011"),
    (17, "AtomicMass"): ("35.446..35.457", "iupac2011"),
    (81, "AtomicMass"): ("204.382..204.385", "iupac2011"),
    (85, "IonizationPotentials"): ("9.31751(8)", "rothe2013"),
}

# BODR property, the table's field, the source key, and whether 0 stands for "not known" rather than a figure.
PROPERTIES = [
    ("discoveryDate", "DiscoveryYear", "bodr-year", False),
    ("mass", "AtomicMass", "bodr-mass", True),
    ("electronicConfiguration", "SubshellConfiguration", "bodr-config", False),
    ("meltingpoint", "MeltingPoint", "bodr-mp", True),
    ("boilingpoint", "BoilingPoint", "bodr-bp", True),
    ("ionization", "IonizationPotentials", "bodr-ie", True),
    ("electronegativityPauling", "Electronegativity", "bodr-en", True),
    ("radiusCovalent", "CovalentRadius", "bodr-rcov", True),
    ("electronAffinity", "ElectronAffinity", "bodr-ea", False),
]
# The table's field order; a field's second source (the one that gives the table's own figure) follows its reference.
FIELD_ORDER = [
    "DiscoveryYear",
    "AtomicMass",
    "IsotopeMassNumbers",
    "SubshellConfiguration",
    "MeltingPoint",
    "MeltingPoint pmg-mp",
    "BoilingPoint",
    "BoilingPoint pmg-bp",
    "Density",
    "AtomicRadius",
    "IonizationPotentials",
    "IonizationPotentials:2",
    "IonizationPotentials:3",
    "Electronegativity",
    "ElectricalConductivity",
    "ThermalConductivity",
    "OxidationNumbers",
    "CovalentRadius",
    "ElectronAffinity",
]


# pymatgen's properties: its key, the table's field (":2" and ":3" for the second and third ionization energy), the
# source key, and the unit its texts end with. Only plain figures are taken: "about 40", "no data", "> 10^23" and
# figures with a remark are left out, as the table is not compared with an approximate figure.
PYMATGEN = [
    ("Atomic radius calculated", "AtomicRadius", "pmg-rcalc", ""),
    ("Electrical resistivity", "ElectricalConductivity", "pmg-rho", "10<sup>-8</sup> &Omega; m"),
    ("Thermal conductivity", "ThermalConductivity", "pmg-kappa", "W m<sup>-1</sup> K<sup>-1</sup>"),
    ("Melting point", "MeltingPoint", "pmg-mp", "K"),
    ("Boiling point", "BoilingPoint", "pmg-bp", "K"),
]


def installed(package):
    query = ["dpkg-query", "-W", "-f", "${Status} ${Version}", package]
    result = subprocess.run(query, capture_output=True, text=True, check=False)
    words = result.stdout.split()
    return words[-1] if result.returncode == 0 and "installed" in words[:3] else None


def ensure_packages():
    missing = [p for p in PACKAGES if not installed(p)]
    if missing and os.geteuid() == 0:
        subprocess.run(["apt-get", "install", "-y", *missing], check=True, stdout=sys.stderr)
    elif missing:
        sys.exit("element_reference.py: needs " + " ".join(missing) + ": apt-get install " + " ".join(missing))
    versions = {p: installed(p) for p in PACKAGES}
    for package, version in versions.items():
        if version != PACKAGES[package]:
            print(f"element_reference.py: {package} {version}, docs/DATA.md cites {PACKAGES[package]}", file=sys.stderr)
    return versions


def plain(text, unit):
    """The figure of a pymatgen text such as "1811 K", or None where the text is no plain figure."""
    if isinstance(text, (int, float)):
        return repr(float(text)).removesuffix(".0") if float(text).is_integer() else repr(text)
    m = re.fullmatch(r"\s*(-?\d+(?:\.\d+)?)\s*" + re.escape(unit) + r"\s*", str(text or ""))
    return m.group(1) if m else None


def pymatgen_rows():
    """Per atomic number, field → (figure, source) from pymatgen's periodic_table.json."""
    with open(PYMATGEN_TABLE, encoding="utf-8") as f:
        table = json.load(f)
    rows = {}
    for values in table.values():
        z = values["Atomic no"]
        found = {}
        for key, field, source, unit in PYMATGEN:
            text = plain(values.get(key), unit)
            if text is not None:
                found[field] = (text, source)
        energies = values.get("Ionization energies") or []
        for i in (1, 2):
            if len(energies) > i and energies[i] is not None:
                found[f"IonizationPotentials:{i + 1}"] = (plain(energies[i], ""), "pmg-ie")
        if values.get("Oxidation states"):
            found["OxidationNumbers"] = (" ".join(f"{n:+d}" for n in sorted(values["Oxidation states"])), "pmg-ox")
        rows[z] = found
    return rows


def densities(gaseous):
    """Per atomic number, the density of the solid or liquid, g/cm3, as periodictable's table of the CRC Handbook's
    figures gives it: one figure, or the interval its remark gives ("7.18-7.20"). Gases are left out: periodictable
    gives their liquids at the boiling point, and the table the gas."""
    sys.path.append("/usr/lib/python3/dist-packages")  # where Debian installs it, for any python3 that runs this
    import periodictable  # pylint: disable=import-outside-toplevel

    found = {}
    for element in periodictable.elements:
        z = element.number
        if z < 1 or z in gaseous or element.density is None:
            continue
        interval = re.match(r"(\d+\.\d+)-(\d+\.\d+)", element.density_caveat or "")
        text = f"{interval.group(1)}..{interval.group(2)}" if interval else repr(element.density)
        found[z] = (text, "pt-density")
    return found


def figure(scalar):
    """The figure as BODR writes it, its uncertainty in the last digits in parentheses (IUPAC's concise form)."""
    text = (scalar.text or "").strip()
    error = scalar.get("errorValue")
    return f"{text}({error})" if error else text


def elements():
    rows = {}
    for atom in ET.parse(f"{BODR}/elements.xml").getroot().findall("c:atom", CML):
        values = {}
        for item in atom:
            ref = item.get("dictRef", "")
            if ref.startswith("bo:"):
                values[ref[3:]] = item
        z = int(values["atomicNumber"].text)
        if 1 <= z <= 118 and z not in UNDISCOVERED:
            rows[z] = values
    return rows


def abundances():
    """Per element, its natural isotopes as "A:percent", most abundant first; elements without any are left out."""
    lists = {}
    for isotopes in ET.parse(f"{BODR}/isotopes.xml").getroot().findall("c:isotopeList", CML):
        natural = []
        for isotope in isotopes.findall("c:isotope", CML):
            for item in isotope:
                if item.get("dictRef") == "bo:relativeAbundance":
                    natural.append((float(item.text), int(isotope.get("number")), item.text.strip()))
                if item.get("dictRef") == "bo:atomicNumber":
                    z = int(item.text)
        if natural:
            natural.sort(key=lambda n: (-n[0], n[1]))
            lists[z] = " ".join(f"{a}:{text}" for _, a, text in natural)
    return lists


def main():
    versions = ensure_packages()
    rows = elements()
    natural = abundances()
    gaseous = {z for z, values in rows.items() if "boilingpoint" in values and 0 < float(values["boilingpoint"].text) < 298.15}
    solid = densities(gaseous)
    more = pymatgen_rows()
    out = sys.stdout
    out.write("# Reference figures for the element table, one a line: row (atomic number), field, figure, source.\n")
    out.write("# Generated by element_reference.py from " + ", ".join(f"{p} {v}" for p, v in versions.items()) + "\n")
    out.write("# (Debian 12); docs/DATA.md names each source. Figures are the sources' own, in their units (K, eV,\n")
    out.write("# per cent, g/cm3, 10^-8 ohm m, W/(m K)); n(u) gives the uncertainty u in the last digits, a..b an\n")
    out.write("# interval. Isotopes: mass number:abundance, most abundant first, or none. Oxidation states: signed.\n")
    out.write("# IonizationPotentials:2 and :3 are the second and third ionization energies.\n")
    for z in sorted(rows):
        values = rows[z]
        found = {}
        for prop, field, source, zeroUnknown in PROPERTIES:
            if prop not in values:
                continue
            text = figure(values[prop])
            if not text or (zeroUnknown and float(text.split("(")[0]) == 0):
                continue
            found[field] = (text, source)
        found["IsotopeMassNumbers"] = (natural[z], "bodr-isotopes") if z in natural else ("none", "bodr-isotopes")
        if z in solid:
            found["Density"] = solid[z]
        for field, value in more.get(z, {}).items():
            if field in ("MeltingPoint", "BoilingPoint"):
                found[f"{field} {value[1]}"] = value
            else:
                found[field] = value
        for (ez, field), value in EXTRA.items():
            if ez == z:
                found[field] = value
        for key in FIELD_ORDER:
            if key in found:
                text, source = found[key]
                out.write(f"{z}\t{key.split(' ')[0]}\t{text}\t{source}\n")


main()
