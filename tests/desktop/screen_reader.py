#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it, over AT-SPI alone: the reader finds silver's button by its accessible
# name, presses it through its action, and reads the detail window's values under their captions. Then, listening as
# a reader does, it presses gold's button and checks what it is told of the rewritten window, which does not take the
# focus. Nothing of this writes to the program's standard error.
#   screen_reader.py DESKTOP PROGRAM [HELPER_DIR]
import time

from gi.repository import GLib

from common import WAIT_SCALE
from driver import Failure, run_test

# pyatspi is imported where it is used: it reaches the accessibility bus of the session bus it finds when it is first
# imported, which the driver starts.

TABLE = "ΠΕΡΙΟΔΙΚΟΣ"
SILVER = "Άργυρος, 47, μέταλλο"
# What the reader must hear for silver: the atomic number, and the configuration with its raised digits as digits.
EXPECTED = {
    "Ατομικός Αριθμός  (Ζ)": "47",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες": "Kr  4d10  5s1",
}
GOLD = "Χρυσός, 79, μέταλλο"
# The values silver and gold share; each of the others is told as changed, gold's conductivity read as a power.
SHARED = {"Έτος ανακάλυψης", "Φυσική κατάσταση", "Ομοιοπολική  ακτίνα  (A)"}
CONDUCTIVITY = "Ηλεκτρική αγωγιμότητα (1/Ω*cm)"


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def caption_of(accessible):
    """The name of the caption that labels a value, or None for a label that is no value."""
    import pyatspi
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def labelled_values(window):
    """The window's values, each with the caption that labels it, in the window's order. Each value is named by its
    caption and itself together, as a reader says them."""
    import pyatspi
    values = []
    for child in window:
        if child is None or child.getRole() != pyatspi.ROLE_LABEL:
            continue
        caption = caption_of(child)
        if caption is not None:
            value = text_of(child)
            said = " ".join(caption.split()) + (f" {value}" if value else "")
            if child.name != said:
                raise Failure(f"the value under '{caption}' is named '{child.name}', not '{said}'")
            values.append((caption, value))
    return values


class Listener:
    """The events a screen reader listens to, as (type, role, name, detail1, data), from the program only."""

    TYPES = ["object:state-changed:showing", "object:text-changed", "object:property-change:accessible-name"]

    def __init__(self, pid):
        import pyatspi
        self.pid = pid
        self.heard = []
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self.hear, event_type)

    def close(self):
        import pyatspi
        for event_type in self.TYPES:
            pyatspi.Registry.deregisterEventListener(self.hear, event_type)

    def hear(self, event):
        if event.host_application is None or event.host_application.get_process_id() != self.pid:
            return
        data = event.any_data if isinstance(event.any_data, str) else ""
        # A value is told by its caption, which stays while the value changes.
        name = caption_of(event.source) or event.source.name
        self.heard.append((event.type, event.source.getRoleName(), name, event.detail1, data))

    def wait_for(self, seconds, what, found):
        """Lets the events come in until found(heard) holds, for up to `seconds`."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds * WAIT_SCALE
        while not found(self.heard):
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {seconds} s; heard {len(self.heard)} events, the last: {self.heard[-6:]}")
            if not context.iteration(False):
                time.sleep(0.02)


def shown_notification(name):
    """Whether a notification with this name showed: what Orca speaks, by role and name, wherever its focus is."""
    return lambda heard: ("object:state-changed:showing", "notification", name, 1, "") in heard


def press(d, name):
    """Presses the table's push button of this name through its action, as a screen reader's user does."""
    import pyatspi
    table = d.window(TABLE)
    if table is None:
        raise Failure(f"no periodic table to press '{name}' in")
    button = pyatspi.findDescendant(
        table.accessible, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
    if button is None:
        raise Failure(f"no button named '{name}'")
    print(f"button: {button.name} ({button.getRoleName()}, {button.description})")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"the button's actions are {names}")
    action.doAction(names.index("Press"))


def read_silver(d, listener):
    """Presses silver's button and reads its window's values, each under its caption; returns them."""
    press(d, SILVER)
    d.expect(10, lambda: d.window("Άργυρος") is not None, "silver's detail window did not show within 10 s")
    detail = d.window("Άργυρος").accessible
    print(f"window: {detail.name.strip()} ({detail.getRoleName()})")
    values = labelled_values(detail)
    for caption, value in values:
        print(f"  {caption}: {value}")
    if len(values) != 21:
        raise Failure(f"{len(values)} labelled values, not 21")
    read = dict(values)
    for caption, value in EXPECTED.items():
        if read.get(caption) != value:
            raise Failure(f"'{caption}' reads {read.get(caption)!r}, not {value!r}")
    listener.wait_for(10, "no notification of silver", shown_notification("Άργυρος (Ag)"))
    print("notification: Άργυρος (Ag)")
    return values


def hear_gold(d, listener, silver_values):
    """Presses gold's button with silver's window open: the reader is told the new title, each value that changed
    once, and a notification of gold, last, after the title and the values."""
    listener.heard.clear()
    press(d, GOLD)
    listener.wait_for(10, "no notification of gold", shown_notification("Χρυσός (Au)"))
    for heard in listener.heard:
        print(f"  heard: {heard}")
    if not any(t == "object:property-change:accessible-name" and role == "dialog" and "Χρυσός" in name
               for t, role, name, _, _ in listener.heard):
        raise Failure("the window's new title was not told")
    told = {"insert": {}, "delete": {}}
    for t, role, name, _, data in listener.heard:
        change = t.removeprefix("object:text-changed:")
        if change in told and role == "label":
            told[change].setdefault(name, []).append(data)
    changed = {caption for caption, _ in silver_values} - SHARED
    for change, texts in told.items():
        if set(texts) != changed or any(len(t) != 1 for t in texts.values()):
            raise Failure(f"{change} told for {texts}; one for each of {sorted(changed)} expected")
    conductivity = (told["delete"][CONDUCTIVITY], told["insert"][CONDUCTIVITY])
    if conductivity != (["630*10 εις την 3"], ["452*10 εις την 3"]):
        raise Failure(f"the conductivity went from {conductivity[0]} to {conductivity[1]}")


def read_silver_hear_gold(d):
    """What a screen reader reads of silver and hears of gold, once the program runs."""
    listener = Listener(d.app.pid)
    try:
        hear_gold(d, listener, read_silver(d, listener))
    finally:
        listener.close()


def main(d, desktop):
    d.start_program()
    read_silver_hear_gold(d)
    if d.standard_error():
        raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")


if __name__ == "__main__":
    run_test("screen_reader", main)
