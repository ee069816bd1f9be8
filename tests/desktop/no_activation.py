#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a compositor that offers no way to activate a window (weston 10, headless, without xdg-activation): the program
# starts as a native Wayland client, a screen reader opens silver and then gold and reads their values, both Help
# items open the information window, File › Έξοδος ends the program, and nothing of this writes to its standard
# error. The controls are pressed through the accessibility tree: weston's headless backend has no input to send.
#   no_activation.py weston PROGRAM [HELPER_DIR]
import os
import re
import shutil
import subprocess

from common import wait_for
from driver import Failure, looked_at, run_test
from screen_reader import TABLE, read_silver_hear_gold

INFORMATION = "Πληροφορίες για το πρόγραμμα"
ABOUT_TEXT = "Περνώντας το ποντίκι"
AUTHOR_NOTE = "Με λένε Πλαστόνιο"


def press_item(d, *names):
    """Presses the control reached from the table by following accessible names down the tree, showing or not (an
    item of a closed menu), through its action, as a screen reader's user does. False where there is none (or no
    table)."""
    import pyatspi
    table = d.window(TABLE)
    if table is None:
        return False
    found = table.accessible
    for name in names:
        found = pyatspi.findDescendant(found, lambda a, name=name: a is not None and a.name == name)
        if found is None:
            return False
    action = found.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in actions:
        raise Failure(f"the actions of {' › '.join(names)} are {actions}")
    action.doAction(actions.index("Press"))
    return True


def information_text(d):
    """The texts of the information window's labels, one after another; "" where it does not show."""
    import pyatspi
    window = d.window(INFORMATION)
    if window is None:
        return ""
    labels = [child for child in window.accessible if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
    texts = []
    for label in labels:
        text = label.queryText()
        texts.append(text.getText(0, text.characterCount).replace("\n", " "))
    return "\n".join(texts)


def offered_globals():
    """The interfaces the compositor offers its clients, as wayland-info lists them (weston-info, its forerunner,
    went with weston 14)."""
    tool = shutil.which("wayland-info") or shutil.which("weston-info")
    if tool is None:
        raise Failure("neither wayland-info nor weston-info is installed, to list what the compositor offers")
    listed = subprocess.run([tool], capture_output=True, text=True, timeout=20)
    if listed.returncode != 0:
        raise Failure(f"{os.path.basename(tool)} failed: {listed.stderr.strip()}")
    return set(re.findall(r"interface: '(\w+)'", listed.stdout))


def main(d, desktop):
    # What this test stands for: a compositor that offers no window activation, and no seat to take input from.
    offered = offered_globals() & {"xdg_activation_v1", "wl_seat"}
    if offered:
        raise Failure(f"{desktop} offers {', '.join(sorted(offered))}: not the compositor this test is for")
    d.start_program()
    try:
        read_silver_hear_gold(d)
    except Failure as failure:
        raise Failure(f"the screen reader did not read silver or hear gold: {failure}")

    # Both items show the same window, titled alike: each is known by its text, the About text or the author note.
    if not press_item(d, "Βοήθεια", INFORMATION):
        raise Failure("no Help item About to press")
    d.expect(10, lambda: ABOUT_TEXT in information_text(d), "Help › About showed no About text")
    if not press_item(d, "Βοήθεια", "Ποιος το δημιούργησε"):
        raise Failure("no Help item for the author to press")
    if not wait_for(10, looked_at(lambda: AUTHOR_NOTE in information_text(d))):
        raise Failure(f"the open information window did not show the author note: {information_text(d)[:300]}")
    if not press_item(d, "Αρχείο", "Έξοδος"):
        raise Failure("no File › Έξοδος to press")
    d.expect_clean_end("File › Έξοδος")


if __name__ == "__main__":
    run_test("no_activation", main)
