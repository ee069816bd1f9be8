#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A user copies from the detail window: Ctrl+C in silver's window puts its title and values on the clipboard, as
# plain text and as HTML; a value dragged over with the mouse shows highlighted, and Ctrl+C then copies it alone.
#   copy_values.py DESKTOP PROGRAM [HELPER_DIR]
import difflib
import subprocess

from common import Failure, wait_for
from driver import run_test
from steps import TABLE, click_table

# Typed in from the table: the captions without their placing blanks, a tab, the values as stored, blanks included,
# the raised digits as Unicode superscripts.
SILVER = "\n".join([
    "Άργυρος (Ag)",
    "Έτος ανακάλυψης\t αρχαιότητα",
    "Φυσική κατάσταση\tΣτερεό ",
    "Σχετική ατομική μάζα (u)\t 107.8682",
    "Ατομικός Αριθμός (Ζ)\t 47",
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων\t 107,109",
    "Κατανομή ηλεκτρονίων σε στοιβάδες\t K:2,L:8,M:18,N:18,O:1",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες\t Kr  4d¹⁰  5s¹",
    "Σημείο τήξης (C)\t 961.78",
    "Σημείο βρασμού (C)\t 2162",
    "Πυκνότητα (g/mL)\t 10.5",
    "Ατομική ακτίνα (A)\t 1.75",
    "Ενθαλπία εξαέρωσης (kJ/mol)\t 250.58",
    "Ενθαλπία Τήξης (kJ/mol)\t 11.28",
    "Δυναμικό ιονισμού (1, 2, 3) (eV)\t 7.576 , 21.49 , 34.83",
    "Ηλεκτραρνητικότητα κατά Pauling\t 1.93",
    "Ειδική θερμότητα (J/g*K)\t 0.235",
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm)\t 630*10³",
    "Θερμική αγωγιμότητα (W/cm*K)\t 4.29",
    "Αριθμοί οξείδωσης\t +1",
    "Ομοιοπολική ακτίνα (A)\t 1.34",
    "Ηλεκτρονιοσυγγένια (kJ/mol)\t 125.6",
])
CONDUCTIVITY = "Ηλεκτρική αγωγιμότητα (1/Ω*cm)"
HIGHLIGHT = "308cc6"  # the highlight of Qt's own palette, with no desktop theme

# How another program reads the clipboard: on X11 from its owner; on Wayland through wl-clipboard's wl-paste, which
# sway and KWin let read it with their data-control protocol. mutter offers none and lets only the focused client
# read it: wl-paste would map a window of its own to take the keyboard from the program while it may still be
# handling the Ctrl+C just pressed. There the desktop's remote-desktop session reads it (read_clipboard).
READERS = {
    "xcb": (["xclip", "-o", "-selection", "clipboard", "-t"], {"text": "UTF8_STRING", "html": "text/html"}),
    "wayland": (["wl-paste", "--no-newline", "--type"], {"text": "text/plain;charset=utf-8", "html": "text/html"}),
}


def clipboard(d, kind):
    """What the clipboard holds as plain text or HTML; None while no program offers it so."""
    command, types = READERS[d.backend.qt_platform]
    if d.backend.read_clipboard:
        return d.backend.read_clipboard(types[kind])
    try:
        done = subprocess.run([*command, types[kind]], capture_output=True, timeout=3)
    except FileNotFoundError:
        raise Failure(f"no {command[0]} to read the clipboard with (wl-paste comes in Debian's wl-clipboard)")
    except subprocess.TimeoutExpired:
        # Under KWin, wl-paste waits on while the clipboard is empty.
        return None
    return done.stdout.decode(errors="replace") if done.returncode == 0 else None


def silver_active(d):
    window = d.window("Άργυρος")
    return window is not None and window.active


def main(d, desktop):
    d.start_program()
    d.click_control(TABLE, "Άργυρος, 47, ")
    d.expect(10, lambda: d.window("Άργυρος") is not None, "silver's values did not show")
    # The detail window may open without the keyboard; a click in it gives it the keyboard, as a user does.
    x, y, w, h = d.area("Άργυρος")
    d.click_at(x + 4, y + h - 4)
    d.expect(10, lambda: silver_active(d), "a click in the detail window did not activate it")

    d.keys("Control_L", "c")
    if not wait_for(10, lambda: clipboard(d, "text") == SILVER):
        diff = difflib.unified_diff(SILVER.splitlines(), (clipboard(d, "text") or "").splitlines(), lineterm="")
        raise Failure("Ctrl+C put on the clipboard: " + "\n".join(list(diff)[2:12]))
    html = clipboard(d, "html") or ""
    if "<tr><td>Ηλεκτρική αγωγιμότητα (1/Ω*cm)</td><td> 630*10<sup>3</sup></td></tr>" not in html:
        raise Failure(f"the HTML on the clipboard is: {html[:300]}")

    # Over the conductivity, from its value's left edge to the window's right edge, the value running on beyond it.
    silver = d.window("Άργυρος")
    value = next((a for a in silver.accessible if a is not None and a.name.startswith(CONDUCTIVITY + " 630")), None)
    if value is None:
        raise Failure("silver's window shows no conductivity")
    vx, vy, vw, vh = d.control_rect(silver, value)
    x, y, w, h = d.area("Άργυρος")
    region = (vx, vy, x + w - vx, vh)
    row = vy + vh // 2
    d.expect_held(1, lambda: d.screen().count(HIGHLIGHT, region) == 0,
                  "the conductivity shows highlighted before it is selected")
    d.backend.press(vx + 1, row)
    try:
        for step in range(1, 5):
            d.backend.move(vx + 1 + (x + w - 3 - vx) * step // 4, row)
    finally:
        d.backend.release()
    d.expect(5, lambda: d.screen().count(HIGHLIGHT, region) > 0, "the selected conductivity does not show highlighted")

    d.expect(5, lambda: silver_active(d), "the detail window lost the keyboard to the drag")
    d.keys("Control_L", "c")
    if not wait_for(10, lambda: clipboard(d, "text") == " 630*10³"):
        raise Failure(f"Ctrl+C over the selection put on the clipboard: '{(clipboard(d, 'text') or '')[:300]}'")
    html = clipboard(d, "html")
    if html != '<html><head><meta charset="utf-8"></head><body> 630*10<sup>3</sup></body></html>':
        raise Failure(f"the selection's HTML on the clipboard is: {html}")
    # Nothing on standard error, and a clean end.
    click_table(d, d.area("Άργυρος"))
    d.exit_from_menu()


if __name__ == "__main__":
    run_test("copy_values", main)
