#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A seeded storm of random user events against the real program: clicks anywhere, element buttons, keys of a keyboard
# user (Greek letters too), the Help menu and its items, OK buttons and close boxes, resizing, minimizing and restoring
# the table, moving the detail window. Afterwards the program runs, holds at most one detail and one information
# window, the storm did what a storm should, the user closes what is open and silver still opens rightly and in front,
# resident memory has grown by less than 10 MiB, and File › Έξοδος ends the program cleanly.
#   monkey.py x11 PROGRAM [HELPER_DIR]
# MONKEY_EVENTS sets the storm's length (default 1000), MONKEY_SEED its seed. CTest gives fixed seeds, so that a red
# run replays exactly: every random draw is made whatever the screen shows at the time. Without one (an exploratory
# run, such as the benchmark's) the seed comes from the clock. The seed is printed first, and again with any failure.
import os
import random
import subprocess
import sys
import time
from collections import defaultdict

from common import WAIT_SCALE, holds_for
from driver import VALUE_GREEN, Failure, run_test
from steps import INFORMATION, TABLE, TEXT_BLACK, click_table

AUTHOR = "Ποιος το δημιούργησε"
HELP = "Βοήθεια"
# Keys of a keyboard user: Tab, Space, Return, Escape, the arrows, Home and End, and letters and digits typed to find
# an element, Latin and Greek.
KEYS = ("Tab", "Tab", "space", "Return", "Escape", "Left", "Right", "Up", "Down", "Home", "End", "a", "g", "4", "7",
        "Greek_sigma", "Greek_iota")
SILVER_TITLE = " Άργυρος    (Ag)"
# The storm asks the window manager to resize, minimize and move windows for the user, which a client may do on X11
# only; a Wayland compositor takes such requests from its own user interface alone.
WINDOW_MANAGER_REASON = "the storm resizes, minimizes and moves windows through the window manager, as X11 lets a " \
                        "client do"


def settings():
    events = os.environ.get("MONKEY_EVENTS", "1000")
    seed = os.environ.get("MONKEY_SEED") or str(time.time_ns() % 1000000)
    if not seed.isdigit():
        print(f"FAIL: MONKEY_SEED '{seed}' is not a number: the storm would not replay", file=sys.stderr)
        sys.exit(1)
    if not events.isdigit():
        print(f"FAIL: MONKEY_EVENTS '{events}' is not a number", file=sys.stderr)
        sys.exit(1)
    return int(seed), int(events)


SEED, EVENTS = settings()


def is_detail(listed):
    """A detail window, titled by an element (« Άργυρος    (Ag)») or by an undiscovered place; the table's and the
    information window's titles hold a "(" too."""
    title = listed["title"]
    return (TABLE not in title and INFORMATION not in title) and ("(" in title or "Δεν έχει" in title)


def is_information(listed):
    return INFORMATION in listed["title"]


class Storm:
    def __init__(self, d, table_id):
        self.d = d
        self.random = random.Random(SEED)
        self.table_id = table_id
        self.table = d.window(TABLE)
        self.buttons = {int(b.name.split(", ")[1]): b for b in d.element_buttons(self.table)}
        if len(self.buttons) != 118:
            raise Failure(f"the table shows {len(self.buttons)} element buttons")
        self.help = d.control(self.table, HELP)
        screen = d.screen()
        self.width, self.height = screen.width, screen.height
        # What the storm did, counted, so that a storm whose events came to nothing fails: commands that went through
        # and that failed, clicks held back from a forbidden place, menus that opened, and the detail and information
        # windows that opened and closed (each a window of its own id).
        self.sent = self.failed = self.skipped = self.menus = self.opened = self.closed = 0
        self.open_ids = set()
        self.seconds = defaultdict(float)
        self.listed = []
        self.last_event = "none yet"
        self.look()

    # Looking.

    def look(self):
        """The windows the window manager lists now; counts those that opened and closed since the last look."""
        started = time.monotonic()
        self.listed = self.d.backend.windows()
        now = {w["id"] for w in self.listed if is_detail(w) or is_information(w)}
        self.opened += len(now - self.open_ids)
        self.closed += len(self.open_ids - now)
        self.open_ids = now
        self.seconds["looking"] += time.monotonic() - started

    def table_place(self):
        listed = [w for w in self.listed if w["id"] == self.table_id]
        if not listed:
            raise Failure("the table's window is gone")
        return listed[0]

    def table_minimized(self):
        return self.table_place()["minimized"]

    def first(self, kind):
        return next((w for w in self.listed if kind(w)), None)

    def forbidden(self):
        """The places a random click must not reach, as they end the program: the table's title bar (its close box)
        and the File menu's title (its only item that acts at once is Exit). Worked out afresh at every look: the
        window manager applies the storm's requests in its own time."""
        table = self.table_place()
        # Minimized, the table has no title bar to hit.
        if table["minimized"]:
            return []
        x, y, width = table["x"], table["y"], table["width"]
        # The title bar above the client area, with a margin for the frame's border, whose width openbox changes
        # when it maximizes the window.
        return [(x - 10, y - 40, x + width + 10, y), (x, y, x + 70, y + 40)]

    def point_in_table(self, accessible):
        """The screen point at the middle of a control of the table, where the table stands at the last look."""
        import pyatspi
        table = self.table_place()
        component = accessible.queryComponent()
        x, y = component.getPosition(pyatspi.WINDOW_COORDS)
        width, height = component.getSize()
        return table["x"] + x + width // 2, table["y"] + y + height // 2

    # Acting: each command counted.

    def click(self, x, y):
        """Clicks at a screen point unless it is forbidden."""
        if any(left <= x <= right and top <= y <= bottom for left, top, right, bottom in self.forbidden()):
            self.skipped += 1
            return
        self.d.click_at(x, y)
        self.sent += 1

    def key(self, name):
        self.d.keys(name)
        self.sent += 1

    def ask(self, request, *args):
        """A request to the window manager; it fails where the window went meanwhile."""
        if request(*args):
            self.sent += 1
        else:
            self.failed += 1

    def activated(self, window_id):
        self.ask(self.d.backend.activate, window_id)
        return any(w["id"] == window_id and w["active"] for w in self.d.backend.windows())

    def menu_open(self, menus=((HELP, INFORMATION),)):
        """Whether the Help menu shows, or any of the menus given by their title and an item."""
        table = self.d.window(TABLE)
        return table is not None and any(self.d.control(table, title, item) is not None for title, item in menus)

    # The events. Every draw is made first, whatever the screen shows, so that the seed alone decides the storm.

    def event(self, number):
        draw = self.random
        roll = draw.randrange(100)
        started = time.monotonic()
        if roll < 40:
            kind = "clicks anywhere"
            x, y = draw.randrange(self.width), draw.randrange(self.height)
            self.last_event = f"{number}: click at {x},{y}"
            self.click(x, y)
        elif roll < 55:
            kind = "element buttons"
            element = draw.randrange(118) + 1
            self.last_event = f"{number}: click on element {element}"
            if not self.table_minimized():
                self.click(*self.point_in_table(self.buttons[element]))
        elif roll < 67:
            kind = "keys"
            name = draw.choice(KEYS)
            self.last_event = f"{number}: key {name}"
            self.key(name)
        elif roll < 73:
            kind = "the Help menu"
            escape, item = draw.randrange(3) == 0, (INFORMATION, AUTHOR)[draw.randrange(2)]
            self.last_event = f"{number}: Help menu, then {'Escape' if escape else item}"
            if not self.table_minimized():
                self.click(*self.point_in_table(self.help))
                # The menu opens unless the click closed one that was open already, or another window covered the
                # title.
                deadline = time.monotonic() + WAIT_SCALE
                while not self.menu_open() and time.monotonic() < deadline:
                    time.sleep(0.05)
                if self.menu_open():
                    self.menus += 1
                    if escape:
                        self.key("Escape")
                    else:
                        self.click(*self.point_in_table(self.d.control(self.d.window(TABLE), HELP, item)))
        elif roll < 82:
            kind = "OK buttons"
            information = roll >= 78
            self.last_event = f"{number}: OK of the {'information' if information else 'detail'} window"
            window = self.first(is_information if information else is_detail)
            if window is not None and self.activated(window["id"]):
                shown = self.d.window(window["title"])
                ok = shown and self.d.control(shown, "ΟΚ" if information else "OK")
                if ok:
                    x, y, w, h = self.d.control_rect(shown, ok)
                    self.click(x + w // 2, y + h // 2)
        elif roll < 86:
            kind = "close boxes"
            information = draw.randrange(2) == 1
            self.last_event = f"{number}: close box of the {'information' if information else 'detail'} window"
            window = self.first(is_information if information else is_detail)
            if window is not None:
                # A menu left open would take the keys. The desktop's close (Alt+F4) closes the active window as
                # its close box does.
                self.key("Escape")
                if self.activated(window["id"]):
                    self.d.close_active()
                    self.sent += 1
        elif roll < 90:
            kind = "resizing the table"
            width, height = 400 + draw.randrange(880), 300 + draw.randrange(700)
            self.last_event = f"{number}: resize the table to {width}x{height}"
            self.ask(self.d.backend.resize, self.table_id, width, height)
        elif roll < 93:
            kind = "minimizing the table"
            self.last_event = f"{number}: minimize the table"
            self.ask(self.d.backend.minimize, self.table_id)
        elif roll < 97:
            kind = "restoring the table"
            self.last_event = f"{number}: restore the table"
            self.ask(self.d.backend.activate, self.table_id)
        else:
            kind = "moving the detail window"
            x, y = draw.randrange(700), draw.randrange(600)
            self.last_event = f"{number}: move the detail window to {x},{y}"
            window = self.first(is_detail)
            if window is not None:
                self.ask(self.d.backend.move_window, window["id"], x, y)
        self.seconds[kind] += time.monotonic() - started
        self.look()


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


def close_by_desktop(d, listed, what):
    """Activates the window, then closes it as its close box does, each once: the close goes once the window shows in
    front, active."""
    if not d.backend.activate(listed["id"]):
        raise Failure(f"{what} could not be activated")
    d.expect(5, lambda: any(w["id"] == listed["id"] and w["active"] for w in d.backend.windows()),
             f"{what} did not become active")
    colour = TEXT_BLACK if is_information(listed) else VALUE_GREEN
    d.expect(5, lambda: d.window(listed["title"]) is not None and d.in_front(d.window(listed["title"]), colour),
             f"{what} does not show in front")
    if not d.backend.close_window(listed["id"]):
        raise Failure(f"openbox was not asked to close {what}")
    d.expect(10, lambda: all(w["id"] != listed["id"] for w in d.backend.windows()), f"{what} did not close")


def main(d, desktop):
    if desktop != "x11":
        raise Failure(f"no storm on {desktop}: {WINDOW_MANAGER_REASON}")
    d.start_program()
    table_id = next(w["id"] for w in d.backend.windows() if TABLE in w["title"])

    # Warm up: the first detail and information windows, then closed, before the first memory reading.
    d.click_control(TABLE, "Άνθρακας, 6, ")
    d.expect(10, lambda: any("Άνθρακας" in w["title"] for w in d.backend.windows()), "carbon's values did not show")
    close_by_desktop(d, next(w for w in d.backend.windows() if "Άνθρακας" in w["title"]), "carbon's window")
    d.choose_menu_item(HELP, INFORMATION)
    d.expect(10, lambda: any(map(is_information, d.backend.windows())), "the information window did not open")
    close_by_desktop(d, next(filter(is_information, d.backend.windows())), "the information window")
    d.expect(5, lambda: [w["id"] for w in d.backend.windows()] == [table_id], "the warm-up windows did not close")
    rss_before = resident_kib(d.app.pid)

    storm = Storm(d, table_id)
    try:
        started = time.monotonic()
        for number in range(1, EVENTS + 1):
            if d.program_ended():
                raise Failure(f"the program ended at event {number}")
            storm.event(number)
        took = time.monotonic() - started
        print(f"monkey: the storm took {took:.0f} s: " + ", ".join(
            f"{kind} {seconds:.0f} s" for kind, seconds in sorted(storm.seconds.items(), key=lambda k: -k[1])))
        d.expect_held(0.5, lambda: not d.program_ended(), "the program ended during the storm")
        storm.look()
        details = sum(map(is_detail, storm.listed))
        infos = sum(map(is_information, storm.listed))
        if details > 1:
            raise Failure(f"{details} detail windows exist")
        if infos > 1:
            raise Failure(f"{infos} information windows exist")

        # A storm that did little proves little: most of its commands went through, and it opened and closed windows
        # and menus many times.
        print(f"monkey: {storm.sent} commands sent, {storm.failed} failed, {storm.skipped} clicks held back; "
              f"{storm.menus} menus opened; {storm.opened} windows opened, {storm.closed} closed")
        for wrong, message in (
                (storm.failed > storm.sent // 20, f"{storm.failed} of the storm's commands failed"),
                (storm.sent < EVENTS * 3 // 4, f"only {storm.sent} commands were sent for {EVENTS} events"),
                (storm.opened < EVENTS // 50, f"only {storm.opened} windows opened in {EVENTS} events"),
                (storm.closed < EVENTS // 100, f"only {storm.closed} windows closed in {EVENTS} events"),
                (storm.menus < EVENTS // 100, f"only {storm.menus} menus opened in {EVENTS} events")):
            if wrong:
                raise Failure(message)

        # The user closes what is open, brings the table back and clicks silver; each step once, once the program
        # is ready for it. A menu the storm left open goes first: a click outside an open menu only closes the menu,
        # as on every desktop.
        # The arrow keys move from the Help menu to the File menu.
        menus = ((HELP, INFORMATION), ("Αρχείο", "Έξοδος"))
        if storm.menu_open(menus):
            d.keys("Escape")
            d.expect(5, lambda: not storm.menu_open(menus), "Escape did not close the menu the storm left open")
        for listed in [w for w in d.backend.windows() if is_detail(w) or is_information(w)]:
            close_by_desktop(d, listed, "the information window" if is_information(listed) else "the detail window")
        if not d.backend.activate(table_id):
            raise Failure("the table could not be activated")
        d.expect(5, lambda: d.window(TABLE) is not None and d.window(TABLE).active, "the table could not be activated")
        if not d.backend.maximized(table_id):
            # A double click on its title bar, both clicks from one command: two commands may come further apart
            # than openbox's double-click time on a loaded machine. It waits until the table stands still: openbox
            # brings a window that reaches past the screen's edge back onto it when it activates it.
            places = []
            d.expect(10, lambda: places.append(d.area(TABLE)) or holds_for(0.5, lambda: d.area(TABLE) == places[-1]),
                     "the table did not stand still")
            x, y, w, h = places[-1]
            d.backend.double_click(x + w // 3, y - 10)
        d.expect(5, lambda: d.backend.maximized(table_id), "the table could not be maximized again")
        table = d.window(TABLE)
        hydrogen = d.control(table, "Υδρογόνο, 1, ")
        d.expect(5, lambda: d.screen().count("ffff00", d.control_rect(d.window(TABLE), hydrogen)) > 0,
                 "the table's buttons do not show")
        d.click_control(TABLE, "Άργυρος, 47, ")
        d.expect(10, lambda: d.window("Άργυρος") is not None, "silver's window did not open")
        if d.window("Άργυρος").title != SILVER_TITLE:
            raise Failure(f"silver opened as '{d.window('Άργυρος').title}'")
        d.expect(5, lambda: d.in_front(d.window("Άργυρος"), VALUE_GREEN), "silver's window opened behind the table")

        rss_after = resident_kib(d.app.pid)
        growth = rss_after - rss_before
        print(f"monkey: resident memory {rss_before} KiB before, {rss_after} KiB after (+{growth} KiB)")
        # Under AddressSanitizer the resident size is mostly its quarantine of freed memory; there, leaks are
        # LeakSanitizer's to report when the program exits below.
        if "libasan" in subprocess.run(["ldd", d.program], capture_output=True, text=True).stdout:
            d.not_checked("the resident memory's growth", "under AddressSanitizer the resident size is its quarantine")
        elif growth >= 10240:
            raise Failure(f"resident memory grew by {growth} KiB")

        # File › Έξοδος still ends it cleanly (in a sanitizer build, with no leak reported).
        click_table(d, d.area("Άργυρος"))
        d.exit_from_menu()
    except Failure as failure:
        failure.args = (f"{failure} (last event: {storm.last_event}; replay with MONKEY_SEED={SEED} "
                        f"MONKEY_EVENTS={EVENTS})",)
        raise


if __name__ == "__main__":
    print(f"monkey: {EVENTS} events, seed {SEED}", flush=True)
    run_test("monkey", main)
