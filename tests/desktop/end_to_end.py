#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program on a real screen, used only through the pointer, the keyboard and the desktop, and checked
# through what the screen shows: the colours, the keyboard, every element in the one detail window, which stays where
# the user put it, its close, the Help texts in one information window, OK and the close, and File › Έξοδος with
# every window open.
#   end_to_end.py DESKTOP PROGRAM [HELPER_DIR]
# The windows' titles come from tools/dump_table: the one DUMP_TABLE names, else the one built beside the program
# (<build>/tools/dump_table for <build>/app/periodic-table).
import json
import os
import subprocess

from common import holds_for, wait_for
from driver import TABLE_GREEN, VALUE_GREEN, Failure, looked_at, run_test
from steps import INFORMATION, TABLE, TEXT_BLACK, click_into, click_table

AUTHOR = "Ποιος το δημιούργησε"
# The colour of each class's faces; the element numbers of each class but the metals, the rest.
NONMETALS = {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 86, 118}
METALLOIDS = {5, 14, 32, 33, 51, 52, 84, 85, 116}
UNDISCOVERED = {115, 117}
LEGEND = {"Μέταλλα": "ff00ff", "Αμέταλλα": "ffff00", "Επαμφοτερίζοντα": "c0ffff"}
HEADING_ORANGE = "ff6400"
# Where the user puts the detail window: the table's empty lower right, clear of the grid.
BESIDE = (660, 560)


def face_colour(number):
    if number in NONMETALS:
        return "ffff00"
    if number in METALLOIDS:
        return "c0ffff"
    if number in UNDISCOVERED:
        return "00ff00"
    return "ff00ff"


def element_titles(program):
    tool = os.environ.get("DUMP_TABLE") or os.path.join(os.path.dirname(os.path.abspath(program)), "..", "tools",
                                                        "dump_table")
    try:
        dumped = subprocess.run([tool], capture_output=True, text=True, timeout=30)
    except OSError as error:
        raise Failure(f"cannot run {tool}: {error}")
    if dumped.returncode != 0:
        raise Failure(f"{tool} ended with status {dumped.returncode}: {dumped.stderr.strip()}")
    titles = [json.loads(line)["WindowTitle"] for line in dumped.stdout.splitlines() if line.strip()]
    if len(titles) != 118:
        raise Failure(f"the dump tool gave {len(titles)} titles")
    return titles


def pixel(screen, x, y):
    return screen.row(y)[3 * x:3 * x + 3].hex()


def label(window, start):
    """The window's label whose text starts so."""
    import pyatspi
    found = pyatspi.findDescendant(window.accessible, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL
                                   and a.name.startswith(start))
    if found is None:
        raise Failure(f"the window '{window.title}' shows no label '{start}'")
    return found


def detail_titles(d, titles):
    """The titles of the detail windows that show."""
    return [w.title for w in d.windows() if w.title in titles]


def one_detail_window(d, titles):
    """One detail window shows, and no other comes up beside it for a second."""
    if not holds_for(1, looked_at(lambda: len(detail_titles(d, titles)) == 1)):
        raise Failure(f"{len(detail_titles(d, titles))} detail windows show, not one")


def shows_in_front(d, title):
    """The window shows whole, over the table: none of the table's green where it stands, whatever its own colours."""
    window = d.window(title)
    area = window and d.client_area(window)
    return bool(area) and d.screen().count(TABLE_GREEN, area) == 0


def expect_title(d, titles, expected, message):
    if not wait_for(5, looked_at(lambda: expected in detail_titles(d, titles))):
        raise Failure(f"{message}: the detail window shows {detail_titles(d, titles)}, not '{expected}'")


def put_beside(d, title):
    """The user puts the detail window on the table's empty lower right: on X11 by asking the window manager, as a
    tool for frames does; on Wayland, where only the compositor moves windows, by dragging its title bar."""
    d.expect(5, lambda: shows_in_front(d, title), f"the window '{title}' does not show in front")
    x, y, w, h = d.area(title)
    if d.backend_name == "x11":
        listed = [w for w in d.backend.windows() if w["title"] == title]
        if not listed or not d.backend.move_window(listed[-1]["id"], *BESIDE):
            raise Failure(f"openbox could not move the window '{title}'")
        d.expect(5, lambda: (area := d.client_area(d.window(title))) is not None and area[:2] != (x, y),
                 f"the window '{title}' did not move from ({x}, {y})")
    else:
        # The window active and the pointer in it first: a press whose pointer enters the window with it may be lost.
        click_into(d, title, f"a click on the window '{title}' did not activate it")
        d.drag_window(d.window(title), BESIDE[0] - x, BESIDE[1] - y)
    return d.area(title)


def main(d, desktop):
    titles = element_titles(d.program)
    d.start_program()
    table = d.window(TABLE)
    buttons = {}
    for button in d.element_buttons(table):
        buttons[int(button.name.split(", ")[1])] = d.control_rect(table, button)
    if sorted(buttons) != list(range(1, 119)):
        raise Failure(f"the table shows {len(buttons)} element buttons, not 1 to 118")

    # Colours as the screen shows them, before any other window opens.
    screen = d.screen()
    for number, (x, y, w, h) in sorted(buttons.items()):
        # Just inside the face's lower-left corner, clear of the caption.
        colour = pixel(screen, x + 3, y + h - 4)
        if colour != face_colour(number):
            raise Failure(f"button {number}'s face shows #{colour}")
        # A raised button's bevel: inside its light outer line, a line of the face's own colour.
        inner = pixel(screen, x + 1, y + h // 2)
        if inner != face_colour(number):
            raise Failure(f"button {number}'s bevel shows #{inner} inside its light edge, not the face's colour")
    area = d.area(TABLE)
    if screen.count(TABLE_GREEN, area) < area[2] * area[3] // 2:
        raise Failure("the window colour is not RGB(0,255,125)")
    for name, expected in LEGEND.items():
        # Just inside the box's left edge, below its text.
        x, y, w, h = d.control_rect(table, label(table, name))
        colour = pixel(screen, x + 2, y + h - 2)
        if colour != expected:
            raise Failure(f"legend box {name} shows #{colour}")
    if screen.count(HEADING_ORANGE, d.control_rect(table, label(table, "ΠΕΡΙΟΔΙΚΟΣ"))) == 0:
        raise Failure("the heading is not orange")

    # Keyboard: Space on the first focus opens hydrogen; Tab moves on; Tab from 118 returns to 1.
    click_table(d, (0, 0, 0, 0))
    d.keys("space")
    expect_title(d, titles, titles[0], "Space on the first focus did not open hydrogen")
    placed = put_beside(d, titles[0])
    steps = ((1, "Tab then Space did not open helium"), (116, "Tab to 118 did not open element 118"),
             (1, "Tab from 118 did not return to hydrogen"))
    for (tabs, message), expected in zip(steps, (titles[1], titles[117], titles[0])):
        click_table(d, placed)
        for _ in range(tabs):
            d.keys("Tab")
        d.keys("space")
        expect_title(d, titles, expected, message)
        one_detail_window(d, titles)

    # Every element, one after the other, in the one detail window, which stays where the user put it. Each click on
    # the table brings the table forward, and each element the detail window back over it; the next click waits for
    # that, as a user who reads each element's values.
    above = d.backend.floats_above_reason
    if above:
        d.not_checked("the table brought over the detail window by a click", above)
    for number in range(1, 119):
        # Another element's values change the picture there: a picture that did not change was taken before the
        # click (mutter's screen cast may still hand one out), and no table green in it would prove nothing. Hydrogen
        # shows already before the first click.
        before = d.screen().pixels_in(placed) if number > 1 else None
        d.click_rect(buttons[number])
        expect_title(d, titles, titles[number - 1], f"button {number}")

        def values_in_front():
            shot = d.screen()
            return shot.count(TABLE_GREEN, placed) == 0 and shot.pixels_in(placed) != before
        d.expect(5, values_in_front, f"the detail window is behind the table after button {number}")
    if d.area(titles[117])[:2] != placed[:2]:
        raise Failure(f"the detail window moved from {placed[:2]} to {d.area(titles[117])[:2]}")
    one_detail_window(d, titles)
    if d.screen().count(VALUE_GREEN, placed) == 0:
        raise Failure("the values are not green")

    # The desktop's close unloads the detail window; the next element opens it again.
    click_into(d, titles[117], "a click on the detail window did not activate it")
    d.close_active()
    d.expect_closed(titles[117], "the close box did not close the detail window")
    d.click_rect(buttons[26])
    expect_title(d, titles, titles[25], "after the close, iron's button")
    iron = d.window(titles[25])
    if desktop == "x11":
        # Only X11 lets a program place its window: there it opens a detail window afresh at the screen's top-left.
        if d.backend.frame_top_left(iron) != (0, 0):
            raise Failure(f"reopened detail window at {d.backend.frame_top_left(iron)}")
        # Out of the way of the menu bar again.
        placed = put_beside(d, titles[25])
    else:
        d.not_checked("the reopened detail window at the screen's top-left",
                      "the compositor, not the program, places a window; it stays where it opens")
        d.expect(5, lambda: shows_in_front(d, titles[25]), "iron's window did not show in front")
        placed = d.area(titles[25])

    # Help: the About text, then the author note, in one information window; OK closes it; the close box too.
    click_table(d, placed)
    d.choose_menu_item("Βοήθεια", INFORMATION)
    d.expect(10, lambda: d.window(INFORMATION) is not None, "the information window did not open")
    about = label(d.window(INFORMATION), "").name
    click_table(d, d.area(INFORMATION))
    d.choose_menu_item("Βοήθεια", AUTHOR)
    d.expect(5, lambda: label(d.window(INFORMATION), "").name != about,
             "the author note did not show in the information window")
    d.expect_held(1, lambda: d.windows_titled(INFORMATION) == 1, "the author note opened a second window")
    d.expect(5, lambda: d.in_front(d.window(INFORMATION), TEXT_BLACK), "the information window is behind the table")
    d.click_control(INFORMATION, "ΟΚ")
    d.expect_closed(INFORMATION, "OK did not close the information window")
    click_table(d, placed)
    d.choose_menu_item("Βοήθεια", AUTHOR)
    d.expect(10, lambda: d.window(INFORMATION) is not None, "the author note did not open the information window")
    x, y, w, h = d.area(INFORMATION)
    d.click_at(x + 4, y + 4)
    d.expect(5, lambda: d.window(INFORMATION).active, "a click on the information window did not activate it")
    d.close_active()
    d.expect_closed(INFORMATION, "the close box did not close the information window")

    # File › Έξοδος with every window open.
    click_table(d, placed)
    d.choose_menu_item("Βοήθεια", INFORMATION)
    d.expect(10, lambda: d.window(INFORMATION) is not None, "the information window did not open")
    if detail_titles(d, titles) != [titles[25]]:
        raise Failure(f"iron's window is not open before the exit: {detail_titles(d, titles)}")
    click_table(d, d.area(INFORMATION))
    d.exit_from_menu("File › Έξοδος with every window open")


if __name__ == "__main__":
    run_test("end_to_end", main)
