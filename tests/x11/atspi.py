#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the running program tells a screen reader over AT-SPI, for the real-window tests to act on:
#   atspi.py extents PID NAME...   the screen rectangle "x y width height" of the showing control reached by following
#                                  accessible names down the tree (a menu's title, then one of its items), once it shows
#   atspi.py texts PID TITLE       the texts of the labels of the window whose title holds TITLE, one a line
#   atspi.py press PID NAME...     does the "Press" action of the control reached by following accessible names down
#                                  the tree, showing or not (an item of a closed menu), as a screen reader's user does
# It waits up to 10 s for what it looks for and fails, saying what it missed, if it does not come.
import sys
import time

import pyatspi

WAIT_SECONDS = 10


def fail(message):
    print(f"atspi.py: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} within {WAIT_SECONDS} s")
        time.sleep(0.05)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def descendant_named(root, name, on_screen):
    """The descendant of root with this name; if on_screen, only one that shows and has a size on the screen."""
    def wanted(a):
        if a is None or a.name != name:
            return False
        return not on_screen or (showing(a) and extents(a)[2] > 0 and extents(a)[3] > 0)
    return pyatspi.findDescendant(root, wanted)


def find_path(app, names, on_screen=True):
    found = app
    for name in names:
        found = descendant_named(found, name, on_screen)
        if found is None:
            return None
    return found


def main():
    if len(sys.argv) < 4:
        fail("usage: atspi.py extents PID NAME... | atspi.py texts PID TITLE | atspi.py press PID NAME...")
    command, pid, args = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    app = wait_for("program on the accessibility bus", lambda: application(pid))
    if command == "extents":
        control = wait_for(" › ".join(args) + " showing", lambda: find_path(app, args))
        print(*extents(control))
    elif command == "texts":
        title = args[0]
        window = wait_for(f"window titled like '{title}'",
                          lambda: next((w for w in app if w is not None and title in w.name), None))
        for child in window:
            if child is not None and child.getRole() == pyatspi.ROLE_LABEL:
                text = child.queryText()
                print(text.getText(0, text.characterCount).replace("\n", " "))
    elif command == "press":
        control = wait_for(" › ".join(args), lambda: find_path(app, args, on_screen=False))
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            fail(f"the actions of {' › '.join(args)} are {names}")
        action.doAction(names.index("Press"))
    else:
        fail(f"unknown command {command}")


main()
