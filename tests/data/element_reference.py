#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes element_reference.tsv, the reference figures the element table is checked against, from three Debian packages
# of element data: the Blue Obelisk Data Repository (bodr), periodictable (python3-periodictable) and pymatgen
# (python3-pymatgen), plus the figures written out below: the few named in EXTRA, and the handbook's enthalpies of
# fusion and vaporization, heat capacities and densities in HANDBOOK. Only the packages' data files are read: BODR's
# XML, periodictable's density table, pymatgen's periodic_table.json. docs/DATA.md names the publication behind each.
#   python3 tests/data/element_reference.py > tests/data/element_reference.tsv
# Run as root on a machine without the packages, it installs them first; the build and the tests never need them.
import json
import os
from decimal import Decimal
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

# The CRC Handbook of Chemistry and Physics, 95th ed. (W. M. Haynes ed., CRC Press 2014), as the data files of the
# thermodynamics library chemicals 1.5.2 (Caleb Bell, github.com/CalebBell/chemicals, commit 82faef9) hold its figures
# for the elements; no registry reachable from a Debian 12 machine carries that library, so they are written out here.
#   crc-hfus: section 6, Enthalpy of Fusion, at the melting point; "Phase Change/CRC Handbook Heat of Fusion.tsv",
#             Hfus.
#   crc-hvap: section 6, Enthalpy of Vaporization, at the normal boiling point; "Phase Change/CRC Handbook Heat of
#             Vaporization.tsv", HvapTb.
#   crc-cp:   section 5, Standard Thermodynamic Properties of Chemical Substances, Cp at 298.15 K of the element's
#             reference state (the phase whose enthalpy of formation is 0); "Heat Capacity/CRC Standard Thermodynamic
#             Properties of Chemical Substances.tsv", Cps, Cpl or Cpg.
#   crc-mp, crc-bp, crc-rho: section 4, Physical Constants of Inorganic Compounds, melting and boiling points in K
#             (chemicals adds 273.15 to the handbook's °C), densities of the solids and liquids; "Misc/Physical
#             Constants of Inorganic Compounds.csv", Tm, Tb, rho. Not references: they name the source of the table's
#             own figure where that differs from BODR's or pt-density's. Gases' densities are left out: the handbook
#             gives them at 25 °C.
# Each figure is per mole of the formula before it: the molecule for the seven diatomic elements, else the atom. The
# enthalpies are in J/mol, the heat capacities in J/(mol K), the densities in kg/m3, the temperatures in K. The forms
# the handbook names: fusion of graphite, red phosphorus, monoclinic sulfur, grey arsenic, selenium and antimony, white
# tin; vaporization of white phosphorus, rhombic sulfur, alpha selenium; heat capacity of graphite, white phosphorus,
# rhombic sulfur, grey arsenic and selenium; density of graphite (its diamond is left out), white phosphorus and tin,
# monoclinic sulfur, grey arsenic, selenium and antimony, beta berkelium; melting and boiling points of the same forms
# as the densities. Its heat-capacity row of tin is grey tin, not the reference state, and is left out.
HANDBOOK = {
    "FusionEnthalpy crc-hfus": """
        H2:120 Li:3000 Be:7895 B:50200 C:117400 N2:710 O2:440 F2:510 Ne:328 Na:2600 Mg:8480 Al:10710 Si:50210
        P:18540 S:1721 Cl2:6400 Ar:1180 K:2335 Ca:8540 Sc:14100 Ti:14150 V:21500 Cr:21000 Mn:12910 Fe:13810 Co:16200
        Ni:17480 Cu:13260 Zn:7068 Ga:5585 Ge:36940 As:24440 Se:6690 Br2:10570 Kr:1640 Rb:2190 Sr:7430 Y:11390
        Zr:21000 Nb:30000 Mo:37480 Tc:33290 Ru:38590 Rh:26590 Pd:16740 Ag:11300 Cd:6210 In:3291 Sn:7150 Sb:19790
        Te:17380 I2:15520 Xe:2270 Cs:2090 Ba:7120 La:6200 Ce:5460 Pr:6890 Nd:7140 Sm:8620 Eu:9210 Gd:9670 Tb:10150
        Dy:11350 Ho:11760 Er:19900 Tm:16840 Yb:7660 Lu:18650 Hf:27200 Ta:36570 W:52310 Re:34080 Os:57850 Ir:41120
        Pt:22175 Au:12550 Hg:2295 Tl:4142 Pb:4774 Bi:11106 Po:10000 Ra:7700 Ac:12000 Th:13810 Pa:12340 U:9140
        Np:3200 Pu:2824 Am:14390 Cm:14640 Es:9410""",
    "VaporizationEnthalpy crc-hvap": """
        H2:900 He:80 B:480000 N2:5570 O2:6820 F2:6620 Ne:1710 Al:294000 P:12400 S:45000 Cl2:20410 Ar:6430 Ga:254000
        Ge:334000 Se:95480 Br2:29960 Kr:9080 Cd:99870 Te:114100 I2:41570 Xe:12570 Ba:140000 Au:324000 Hg:59110
        Pb:179500 Bi:151000""",
    "SpecificHeat crc-cp": """
        H2:28.8 He:20.8 Li:24.8 Be:16.4 B:11.1 C:8.5 N2:29.1 O2:29.4 F2:31.3 Ne:20.8 Na:28.2 Mg:24.9 Al:24.2 Si:20
        P:23.8 S:22.6 Cl2:33.9 Ar:20.8 K:29.6 Ca:25.9 Sc:25.5 Ti:25 V:24.9 Cr:23.4 Mn:26.3 Fe:25.1 Co:24.8 Ni:26.1
        Cu:24.4 Zn:25.4 Ga:26.1 Ge:23.3 As:24.6 Se:25.4 Br2:75.7 Kr:20.8 Rb:31.1 Sr:26.8 Y:26.5 Zr:25.4 Nb:24.6
        Mo:24.1 Ru:24.1 Rh:25 Pd:26 Ag:25.4 Cd:26 In:26.7 Sb:25.2 Te:25.7 I2:54.4 Xe:20.8 Cs:32.2 Ba:28.1 La:27.1
        Ce:26.9 Pr:27.2 Nd:27.5 Sm:29.5 Eu:27.7 Gd:37 Tb:28.9 Dy:27.7 Ho:27.2 Er:28.1 Tm:27 Yb:26.7 Lu:26.9 Hf:25.7
        Ta:25.4 W:24.3 Re:25.5 Os:24.7 Ir:25.1 Pt:25.9 Au:25.4 Hg:28 Tl:26.3 Pb:26.4 Bi:25.5 Rn:20.8 Ac:27.2 Th:27.3
        U:27.7""",
    "MeltingPoint crc-mp": """
        H2:13.99 Li:453.65 Be:1560.15 B:2350.15 N2:63.15 O2:54.36 F2:53.48 Ne:24.56 Na:370.944 Mg:923.15 Al:933.473
        Si:1687.15 P:317.3 S:388.36 Cl2:171.65 Ar:83.81 K:336.65 Ca:1115.15 Sc:1814.15 Ti:1943.15 V:2183.15
        Cr:2180.15 Mn:1519.15 Fe:1811.15 Co:1768.15 Ni:1728.15 Cu:1357.77 Zn:692.677 Ga:302.9146 Ge:1211.4
        As:1090.15 Se:493.95 Br2:265.95 Kr:115.78 Rb:312.45 Sr:1050.15 Y:1795.15 Zr:2127.15 Nb:2750.15 Mo:2895.15
        Tc:2430.15 Ru:2606.15 Rh:2236.15 Pd:1827.95 Ag:1234.93 Cd:594.219 In:429.75 Sn:505.078 Sb:903.778 Te:722.66
        I2:386.85 Xe:161.4 Cs:301.65 Ba:1000.15 La:1193.15 Ce:1072.15 Pr:1204.15 Nd:1289.15 Pm:1315.15 Sm:1345.15
        Eu:1095.15 Gd:1586.15 Tb:1632.15 Dy:1685.15 Ho:1745.15 Er:1802.15 Tm:1818.15 Yb:1097.15 Lu:1936.15
        Hf:2506.15 Ta:3290.15 W:3687.15 Re:3458.15 Os:3306.15 Ir:2719.15 Pt:2041.35 Au:1337.33 Hg:234.321 Tl:577.15
        Pb:600.612 Bi:544.556 Po:527.15 At:575.15 Rn:202.15 Fr:294.15 Ra:969.15 Ac:1323.15 Th:2023.15 Pa:1845.15
        U:1408.15 Np:917.15 Pu:913.15 Am:1449.15 Cm:1618.15 Bk:1259.15 Cf:1173.15 Es:1133.15 Fm:1800.15 Md:1100.15
        No:1100.15 Lr:1900.15""",
    "BoilingPoint crc-bp": """
        H2:20.271 He:4.222 Li:1615.15 Be:2741.15 B:4273.15 N2:77.355 O2:90.188 F2:85.04 Ne:27.104 Na:1156.09
        Mg:1363.15 Al:2792.15 Si:3538.15 P:553.65 S:717.76 Cl2:239.11 Ar:87.302 K:1032.15 Ca:1757.15 Sc:3109.15
        Ti:3560.15 V:3680.15 Cr:2944.15 Mn:2334.15 Fe:3134.15 Co:3200.15 Ni:3186.15 Cu:2833.15 Zn:1180.15 Ga:2502.15
        Ge:3106.15 Se:958.15 Br2:331.95 Kr:119.735 Rb:961.15 Sr:1650.15 Y:3618.15 Zr:4679.15 Nb:5014.15 Mo:4912.15
        Tc:4535.15 Ru:4420.15 Rh:3968.15 Pd:3236.15 Ag:2435.15 Cd:1040.15 In:2300.15 Sn:2859.15 Sb:1860.15
        Te:1261.15 I2:457.55 Xe:165.051 Cs:944.15 Ba:2118.15 La:3737.15 Ce:3716.15 Pr:3793.15 Nd:3347.15 Pm:3273.15
        Sm:2067.15 Eu:1802.15 Gd:3546.15 Tb:3503.15 Dy:2840.15 Ho:2973.15 Er:3141.15 Tm:2223.15 Yb:1469.15
        Lu:3675.15 Hf:4873.15 Ta:5728.15 W:5828.15 Re:5863.15 Os:5281.15 Ir:4701.15 Pt:4098.15 Au:3109.15 Hg:629.769
        Tl:1746.15 Pb:2022.15 Bi:1837.15 Po:1235.15 Rn:211.45 Ac:3473.15 Th:5058.15 U:4404.15 Np:4175.15 Pu:3501.15
        Am:2284.15""",
    "Density crc-rho": """
        Li:534 Be:1850 B:2340 C:2200 Na:970 Mg:1740 Al:2700 Si:2329.6 P:1823 S:2000 K:890 Ca:1540 Sc:2990 Ti:4506
        V:6000 Cr:7150 Mn:7300 Fe:7870 Co:8860 Ni:8900 Cu:8960 Zn:7134 Ga:5910 Ge:5323.4 As:5750 Se:4809 Br2:3102.8
        Rb:1530 Sr:2640 Y:4470 Zr:6520 Nb:8570 Mo:10200 Tc:11000 Ru:12100 Rh:12400 Pd:12000 Ag:10500 Cd:8690 In:7310
        Sn:7287 Sb:6680 Te:6232 I2:4933 Cs:1873 Ba:3620 La:6150 Ce:6770 Pr:6770 Nd:7010 Pm:7260 Sm:7520 Eu:5240
        Gd:7900 Tb:8230 Dy:8550 Ho:8800 Er:9070 Tm:9320 Yb:6900 Lu:9840 Hf:13300 Ta:16400 W:19300 Re:20800
        Os:22587.2 Ir:22562.2 Pt:21500 Au:19300 Hg:13533.6 Tl:11800 Pb:11300 Bi:9790 Po:9200 Ra:5000 Ac:10000
        Th:11700 Pa:15400 U:19100 Np:20200 Pu:19700 Am:12000 Cm:13510 Bk:13250 Cf:15100""",
}
# The elements whose molecule the table's enthalpies are halved for: the handbook's figure must be per that molecule.
DIATOMIC = {"H", "N", "O", "F", "Cl", "Br", "I"}


def handbook_figure(field, text):
    """The handbook's figure as it prints it. The data files drop the trailing zeros the handbook prints (25.0 J/(mol K)
    stored as 25, 3.00 kJ/mol as 3000 J/mol, 6.00 g/cm3 as 6000 kg/m3): enthalpies are written in kJ/mol and densities
    in g/cm3 with two decimals at least, heat capacities with one, as the handbook's tables give them, and with more
    wherever the stored figure has more."""
    if field in ("MeltingPoint", "BoilingPoint"):  # kelvins to the hundredth or beyond: compared as they stand
        return text
    figure = Decimal(text) if field == "SpecificHeat" else Decimal(text).scaleb(-3)
    whole, _, fraction = f"{figure:f}".partition(".")
    return f"{whole}.{fraction.rstrip('0').ljust(1 if field == 'SpecificHeat' else 2, '0')}"


def handbook_rows(symbols):
    """Per atomic number, "field source" → (figure, source) from HANDBOOK; symbols maps a symbol to its number."""
    rows = {}
    for name, table in HANDBOOK.items():
        field, source = name.split(" ")
        for item in table.split():
            formula, text = item.split(":")
            symbol, count = re.fullmatch(r"([A-Z][a-z]?)(\d*)", formula).groups()
            if (count == "2") != (symbol in DIATOMIC) or count not in ("", "2"):
                sys.exit(f"element_reference.py: {formula} is not the formula the table's {field} is per")
            rows.setdefault(symbols[symbol], {})[name] = (handbook_figure(field, text), source)
    return rows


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
    "MeltingPoint crc-mp",
    "BoilingPoint",
    "BoilingPoint pmg-bp",
    "BoilingPoint crc-bp",
    "Density",
    "Density crc-rho",
    "AtomicRadius",
    "VaporizationEnthalpy crc-hvap",
    "FusionEnthalpy crc-hfus",
    "IonizationPotentials",
    "IonizationPotentials:2",
    "IonizationPotentials:3",
    "Electronegativity",
    "SpecificHeat crc-cp",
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
    gaseous = {
        z for z, values in rows.items() if "boilingpoint" in values and 0 < float(values["boilingpoint"].text) < 298.15
    }
    solid = densities(gaseous)
    more = pymatgen_rows()
    handbook = handbook_rows({values["symbol"].get("value"): z for z, values in rows.items()})
    out = sys.stdout
    out.write("# Reference figures for the element table, one a line: row (atomic number), field, figure, source.\n")
    out.write("# Generated by element_reference.py from " + ", ".join(f"{p} {v}" for p, v in versions.items()) + "\n")
    out.write("# (Debian 12); docs/DATA.md names each source. Figures are the sources' own, in their units (K, eV,\n")
    out.write("# per cent, g/cm3, 10^-8 ohm m, W/(m K)); n(u) gives the uncertainty u in the last digits, a..b an\n")
    out.write("# interval. Isotopes: mass number:abundance, most abundant first, or none. Oxidation states: signed.\n")
    out.write("# IonizationPotentials:2 and :3 are the second and third ionization energies. The handbook's\n")
    out.write("# enthalpies (kJ/mol) and heat capacities (J/(mol K)) are per mole of H2, N2, O2, F2, Cl2, Br2, I2,\n")
    out.write("# else of atoms.\n")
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
        found.update(handbook.get(z, {}))
        for (ez, field), value in EXTRA.items():
            if ez == z:
                found[field] = value
        for key in FIELD_ORDER:
            if key in found:
                text, source = found[key]
                out.write(f"{z}\t{key.split(' ')[0]}\t{text}\t{source}\n")


main()
