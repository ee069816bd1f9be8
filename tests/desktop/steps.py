# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The steps of a user that several real-window tests take, beside the driver: the program's window titles, opening an
# element from the table, clicking into a window or onto the table's empty side, and where the keyboard goes once an
# element opened.
from collections import Counter

from driver import VALUE_GREEN, Failure

TABLE = "ΠΕΡΙΟΔΙΚΟΣ"
INFORMATION = "Πληροφορίες για το πρόγραμμα"
TEXT_BLACK = "000000"


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def main_colour(screen, rect):
    """The colour most of the rectangle's pixels have: a button's face."""
    x, y, w, h = screen.clip(*rect)
    colours = Counter()
    for row in range(y, y + h):
        line = screen.row(row)
        for column in range(x, x + w):
            colours[line[3 * column:3 * column + 3]] += 1
    return colours.most_common(1)[0][0].hex()


def element_name(button_name):
    return button_name.split(", ")[0]


def open_element(d, button_name):
    d.click_control(TABLE, button_name)
    title = element_name(button_name)
    d.expect(10, lambda: d.window(title) is not None, f"{title}'s values did not show")
    d.expect(5, lambda: d.in_front(d.window(title), VALUE_GREEN), f"{title}'s values did not show in front")
    return d.window(title)


def empty_spot(d, covered_area):
    """A point of the table's empty right-hand side, outside the given area: a click there meets no control."""
    x, y, w, h = d.area(TABLE)
    for spot in ((x + w - 20, y + h - 20), (x + w - 20, y + h // 2), (x + 20, y + h - 20)):
        cx, cy, cw, ch = covered_area
        if not (cx <= spot[0] < cx + cw and cy <= spot[1] < cy + ch):
            return spot
    raise Failure("the detail window covers every empty spot of the table")


def click_table(d, covered_area):
    d.click_at(*empty_spot(d, covered_area))
    d.expect(5, lambda: d.window(TABLE).active, "a click on the table did not activate it")


def keyboard_back_in_table(d, shown):
    """After an element opened: the keyboard is in the table, or F6 takes it there, on the element shown; then an
    arrow moves on from it."""
    marks = d.backend.activation_marks_reason
    if not d.window(TABLE).active and marks:
        # F6 asks the compositor to activate the table, which this one answers by marking it: the user clicks it.
        d.not_checked("F6 taking the keyboard back to the table",
                      f"a newly mapped window takes the keyboard, and {marks}; a click takes it back")
        click_table(d, d.area(shown))
    elif not d.window(TABLE).active:
        print(f"{d.backend_name}: the window brought in front took the keyboard; F6 takes it back")
        d.keys("F6")
        d.expect(5, lambda: d.window(TABLE).active, "F6 did not take the keyboard back to the table")
    d.expect(5, lambda: (d.focused_name(d.window(TABLE)) or "").startswith(shown + ", "),
             f"the keyboard is not on {shown} in the table but on {d.focused_name(d.window(TABLE))}")
    d.keys("Right")
    d.expect(5, lambda: not (d.focused_name(d.window(TABLE)) or "").startswith(shown + ", "),
             "the arrow key did not move in the table")


def click_into(d, title, failure):
    """A click just inside the lower left corner of the window's client area, where no control stands: the window
    takes the keyboard."""
    x, y, w, h = d.area(title)
    d.click_at(x + 4, y + h - 4)
    d.expect(5, lambda: d.window(title).active, failure)


def keyboard_after_opening(d, shown):
    """Where the desktop lets a program raise a window without activating it, the table keeps the keyboard for good;
    elsewhere F6 takes it back there."""
    if d.backend.keeps_keyboard_in_table:
        d.expect_held(1, lambda: d.window(TABLE).active, "the detail window took the keyboard from the table")
    keyboard_back_in_table(d, shown)
