#!/usr/bin/python3
# Reads the running program over AT-SPI as a screen reader does: finds silver's button by its accessible name,
# presses it through its action, then reads the detail window's values under their captions and prints them.
import sys
import time

import pyatspi

SILVER = "Άργυρος, 47"
# What the reader must hear for silver: the atomic number, and the configuration with its raised digits as digits.
EXPECTED = {
    "Ατομικός Αριθμός  (Ζ)": "47",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες": "Kr  4d10  5s1",
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(seconds, what, find):
    """Polls find() until it returns something, for up to `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds} s")
        time.sleep(0.1)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_titled(app, words):
    for window in app:
        if window is not None and words in window.name:
            return window
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def labelled_values(window):
    """The window's values, each with the caption that labels it, in the window's order."""
    values = []
    for child in window:
        if child is None or child.getRole() != pyatspi.ROLE_LABEL:
            continue
        if any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in child.getRelationSet()):
            values.append((child.name, text_of(child)))
    return values


def main():
    pid = int(sys.argv[1])
    app = wait_for(30, "the program on the accessibility bus", lambda: application(pid))
    table = wait_for(10, "the periodic table's window", lambda: window_titled(app, "ΠΕΡΙΟΔΙΚΟΣ"))
    button = pyatspi.findDescendant(
        table, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == SILVER)
    if button is None:
        fail(f"no button named '{SILVER}'")
    print(f"button: {button.name} ({button.getRoleName()}, {button.description})")

    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"the button's actions are {names}")
    action.doAction(names.index("Press"))

    detail = wait_for(10, "silver's detail window", lambda: window_titled(app, "Άργυρος"))
    print(f"window: {detail.name.strip()} ({detail.getRoleName()})")
    values = labelled_values(detail)
    for caption, value in values:
        print(f"  {caption}: {value}")
    if len(values) != 21:
        fail(f"{len(values)} labelled values, not 21")
    read = dict(values)
    for caption, value in EXPECTED.items():
        if read.get(caption) != value:
            fail(f"'{caption}' reads {read.get(caption)!r}, not {value!r}")
    print("PASS: screen reader")


main()
