#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The windows that open centred stand with their whole frame, title bar included, centred on the screen, from the
# moment they show: the periodic table when it is restored from maximized, and the information window. Restored,
# the table's area below the menu bar is 9810 x 7710 twips (654 x 514 pixels).
#   centred_frames.py x11 PROGRAM [HELPER_DIR]
# X11 only: only there does a program place its own window, and the frame it centres is the window manager's, whose
# extents only X11 tells (_NET_FRAME_EXTENTS).

import pyatspi

from driver import TABLE_GREEN, Failure, run_test
from steps import INFORMATION, TABLE, click_table, open_element

RESTORED_WIDTH, RESTORED_BELOW_MENU = 654, 514


def off_centre(d, title):
    """How far the frame's centre stands from the screen's, (dx, dy) in whole pixels rounded toward zero."""
    x, y, w, h = d.backend.frame_rect(title)
    screen = d.screen()
    return int((2 * x + w - screen.width) / 2), int((2 * y + h - screen.height) / 2)


def centred(d, title):
    # An odd frame size cannot stand exactly centred: half a pixel either way is as near as it gets.
    dx, dy = off_centre(d, title)
    return abs(dx) <= 1 and abs(dy) <= 1


def menu_bar_height(d, window):
    """Where the area below the menu bar starts in the client area: the menu bar's lower edge."""
    bar = pyatspi.findDescendant(window.accessible, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        raise Failure("the table shows no menu bar")
    component = bar.queryComponent()
    return component.getPosition(pyatspi.WINDOW_COORDS)[1] + component.getSize()[1]


def main(d, desktop):
    if desktop != "x11":
        raise Failure(f"{desktop}: only X11 lets a program centre its window's frame; run this on x11")
    d.start_program()
    screen = d.screen()
    d.expect(10, lambda: d.window(TABLE).width == screen.width, "the periodic table did not open maximized")

    # A double click on the title bar is openbox's restore.
    x, y, w, h = d.area(TABLE)
    d.backend.double_click(x + w // 2, y - 10)
    d.expect(10, lambda: d.window(TABLE).width < screen.width, "the window did not restore")
    d.expect(10, lambda: d.control(d.window(TABLE), "Υδρογόνο, 1, ") is not None
             and d.screen().count(TABLE_GREEN, d.area(TABLE)) > 0, "the restored table's buttons do not show")
    table = d.window(TABLE)
    if table.width != RESTORED_WIDTH:
        raise Failure(f"restored client width is {table.width}")
    below_menu = table.height - menu_bar_height(d, table)
    if below_menu != RESTORED_BELOW_MENU:
        raise Failure(f"restored height below the menu bar is {below_menu}")
    if not centred(d, TABLE):
        raise Failure("the restored table's frame stands {} {} off the screen's centre".format(*off_centre(d, TABLE)))
    # Every control is at its place: hydrogen still opens.
    open_element(d, "Υδρογόνο, 1, ")

    # The information window: centred where it first shows, and still there once everything has settled. A window put
    # right after it showed would have been seen in two places. Hydrogen's window stands over the table's menu bar.
    click_table(d, d.area("Υδρογόνο"))
    d.choose_menu_item("Βοήθεια", INFORMATION)
    d.expect(10, lambda: d.window(INFORMATION) is not None and d.backend.frame_rect(INFORMATION) is not None,
             "the information window did not show")
    first = d.backend.frame_rect(INFORMATION)[:2]
    if not centred(d, INFORMATION):
        raise Failure("the information window's frame stands {} {} off the screen's centre"
                      .format(*off_centre(d, INFORMATION)))
    seen = [first]
    try:
        d.expect_held(1, lambda: seen.append((d.backend.frame_rect(INFORMATION) or (None, None))[:2])
                      or seen[-1] == first, "the information window moved")
    except Failure:
        raise Failure(f"the information window moved from {first} to {seen[-1]}")


if __name__ == "__main__":
    run_test("centred_frames", main)
