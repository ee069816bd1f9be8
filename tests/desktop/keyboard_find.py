#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user finds elements on a real screen: the arrows move through the table as it is drawn, typing a number,
# a symbol or a Greek name goes to that element, each move shows the element's name beside its button and is heard by
# a screen reader, keys typed into an open menu stay there, and Space opens the element the keys reached.
#   keyboard_find.py DESKTOP PROGRAM [HELPER_DIR]
import os
import subprocess
import sys
import time

from detail_window import shows
from common import wait_for
from driver import Failure, run_test
from steps import TABLE, click_table
from keyboard_user import element_rects, focused_on, tip_of

# A screen reader's ear: every element button of the program that takes the focus, by the name the reader speaks,
# one a line. It says it listens, on a line of its own, once the accessibility registry has its listener.
EAR = """
import sys

import pyatspi

pid, log = int(sys.argv[1]), sys.argv[2]


def focused(event):
    if event.detail1 == 1 and event.source.get_process_id() == pid:
        with open(log, "a") as f:
            print(event.source.name, file=f)


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
print("listening", flush=True)
pyatspi.Registry.start()
"""

# Why typing on the Greek layout is checked on X11 only.
NO_GREEK_REASONS = {
    "gnome": "a bare mutter takes its keyboard layout from GNOME Shell's input sources, which do not run here",
    "kde": "KWin's fake input sends key codes through the layout KWin was started with, and no way to change it "
           "while it runs is set up here",
    "wlroots": "the test's virtual keyboard brings its own keymap, of named keys only, with no Greek layout",
}
# Keys a Greek user presses, by the letters they give: the keys of σ, the dead accent, ι, δ; and of χρυσος.
GREEK_KEYS = {"σ": "Greek_sigma", "ι": "Greek_iota", "δ": "Greek_delta", "χ": "Greek_chi", "ρ": "Greek_rho",
              "υ": "Greek_upsilon", "ο": "Greek_omicron", "ς": "Greek_finalsmallsigma", "γ": "Greek_gamma"}


def main(d, desktop):
    d.start_program()
    rects = element_rects(d)
    heard = os.path.join(d.runtime_dir, "heard")
    open(heard, "w").close()
    ear = d.processes.start("ear", [sys.executable, "-c", EAR, str(d.app.pid), heard], env=os.environ.copy(),
                            stdout=subprocess.PIPE)
    # The program learns over the bus that a reader listens, from the registry, before the registry answers the
    # listener; a call to the program after that is answered once it has read what came before it.
    if ear.stdout.readline().strip() != b"listening":
        raise Failure(f"the screen reader's ear did not start: {d.processes.log_tail(ear)}")

    def last_heard():
        with open(heard) as log:
            lines = log.read().splitlines()
        return lines[-1] if lines else ""

    def reaches(chords, n, name):
        """Keys (chords, one after another), then the element whose name shows beside it and is heard."""
        for chord in chords:
            d.keys(*chord)
        said = " ".join("+".join(chord) for chord in chords)
        d.expect(5, lambda: tip_of(d, rects[n]), f"{said} showed no name beside element {n}")
        if not wait_for(5, lambda: last_heard() == f"{name}, {n}" or last_heard().startswith(f"{name}, {n}, ")):
            raise Failure(f"{said}: the reader last heard '{last_heard()}', not '{name}, {n}'")

    def typed(text):
        return [(char,) for char in text]

    # A click on the table's empty area makes it active; the focus stays on hydrogen's button.
    click_table(d, (0, 0, 0, 0))
    d.expect(5, lambda: focused_on(d, 1), "the table's keyboard focus is not on hydrogen")

    # The arrows: across gaps, down a group, along a row's ends, into the lanthanides and out at their asterisk.
    for keys, n, name in [("Right", 2, "Ήλιο"), ("Down", 10, "Νέο"), ("Home", 3, "Λίθιο"), ("Right", 4, "Βηρύλλιο"),
                          ("Right", 5, "Βόριο"), ("Down", 13, "Αργίλιο"), ("Up", 5, "Βόριο")]:
        reaches([(keys,)], n, name)
    d.keys("Escape")
    reaches(typed("104"), 104, "Ραδερρφόρδιο")
    reaches([("Down",)], 57, "Λανθάνιο")
    reaches([("Left",)], 56, "Βάριο")
    d.keys("space")
    d.expect(10, lambda: shows(d, "(Ba)"), "Space on barium showed no values")
    if d.window("(Ba)").title != " Βάριο   (Ba)":
        raise Failure(f"Space on barium opened '{d.window('(Ba)').title}'")
    d.click_control("(Ba)", "OK")
    d.expect(5, lambda: d.window("(Ba)") is None, "barium's window did not close")

    # Typing on the Latin layout: a symbol, a number; Escape ends each text, as a pause does.
    click_table(d, (0, 0, 0, 0))
    for text, n, name in [("ag", 47, "Άργυρος"), ("118", 118, "Ununoctium")]:
        d.keys("Escape")
        reaches(typed(text), n, name)
    d.keys("Escape")
    # Typed with a pause between, 4 and 7 are two texts: nitrogen, not silver. The pause starts once the program has
    # taken the 4, and is twice the second after which it ends a text.
    reaches([("4",)], 4, "Βηρύλλιο")
    time.sleep(2)
    reaches([("7",)], 7, "Άζωτο")

    # Keys typed into an open menu stay there: the focus is still on nitrogen when the menu has closed. Escape first
    # ends the text typed in the table, so that keys leaking from the menu would start a text of their own.
    # KWin may lose a key sent while a pop-up closes: each key waits for the last one's pop-up to go.
    d.keys("Escape")
    d.expect(5, lambda: d.popup() is None, "Escape did not put nitrogen's name away")
    d.keys("F10")
    d.expect(5, lambda: d.control(d.window(TABLE), "Αρχείο", "Έξοδος") is not None, "F10 did not open the File menu")
    for key in ("a", "g", "Escape"):
        d.keys(key)
    d.expect(5, lambda: d.control(d.window(TABLE), "Αρχείο", "Έξοδος") is None and d.popup() is None,
             "Escape did not close the menu")
    # The second Escape leaves the menu bar.
    d.keys("Escape")
    if not wait_for(5, lambda: focused_on(d, 7)):
        raise Failure(f"the keyboard came back from the menu on '{d.focused_name(d.window(TABLE))}', not on nitrogen")
    reaches([("Right",)], 8, "Οξυγόνο")

    if d.backend.qt_platform != "xcb":
        d.not_checked("typing on the Greek layout", NO_GREEK_REASONS[desktop])
        if d.standard_error():
            raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")
        return
    # On the Greek layout, as a Greek user types: names, with the dead accent key and final sigma, and a symbol by the
    # keys it has on the Latin layout. The X server tells every client of the new layout before any later key.
    done = subprocess.run(["setxkbmap", "-layout", "gr"], capture_output=True, text=True)
    query = subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True).stdout
    if done.returncode != 0 or "layout:     gr" not in query:
        raise Failure(f"setxkbmap could not set the Greek layout: {done.stderr.strip() or query}")
    d.keys("Escape")
    reaches([("Greek_sigma",)], 21, "Σκάνδιο")
    d.keys("Escape")
    reaches([("Greek_sigma",), ("dead_acute",), ("Greek_iota",), ("Greek_delta",)], 26, "Σίδηρος")
    d.keys("Escape")
    reaches([(GREEK_KEYS[char],) for char in "χρυσος"], 79, "Χρυσός")
    d.keys("Escape")
    reaches([("Shift_L", "Greek_alpha"), ("Greek_gamma",)], 47, "Άργυρος")

    # Space opens the element typed.
    d.keys("space")
    d.expect(10, lambda: shows(d, "(Ag)"), "Space on silver showed no values")
    if d.window("(Ag)").title != " Άργυρος    (Ag)":
        raise Failure(f"Space on silver opened '{d.window('(Ag)').title}'")
    if d.standard_error():
        raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")


if __name__ == "__main__":
    run_test("keyboard_find", main)
