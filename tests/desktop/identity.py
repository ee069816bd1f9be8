#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The running program is the one its menu entry names: the desktop knows each of its windows by the entry, so that it
# shows the entry's icon and name for them and groups them with it. On X11 a window's class is the entry's
# StartupWMClass; on Wayland its app id is the entry's id. Read as the desktop itself reports it: openbox's window
# properties, the desktop file KWin matched, sway's tree. mutter tells no other client anything of its windows.
#   identity.py DESKTOP PROGRAM HELPER_DIR MENU_ENTRY
import os
import re
import sys

from driver import Failure, run_test
from steps import TABLE, open_element


def expected_id(desktop, entry):
    if desktop != "x11":
        return os.path.basename(entry).removesuffix(".desktop")
    with open(entry) as text:
        found = re.search(r"^StartupWMClass=(.*)$", text.read(), re.M)
    if not found:
        raise Failure(f"{os.path.basename(entry)} names no StartupWMClass")
    return found.group(1)


def main(d, desktop):
    expected = expected_id(desktop, sys.argv[4])
    d.start_program()
    silver = open_element(d, "Άργυρος, 47, ")
    for title in (d.window(TABLE).title, silver.title):
        listed = [w for w in d.backend.windows() if " ".join(w["title"].split()) == " ".join(title.split())]
        if not listed:
            raise Failure(f"the desktop lists no window titled '{title}'")
        if listed[-1]["app_id"] != expected:
            raise Failure(f"the desktop knows the window '{title.strip()}' as '{listed[-1]['app_id']}', "
                          f"the menu entry names '{expected}'")
    print(f"{desktop}: both windows known as '{expected}'")


if __name__ == "__main__":
    run_test("identity", main)
