#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The detail window as the user left it: moved, it shows the next element where it stands; minimized, it comes back
# there; maximized and minimized, it comes back maximized. A keyboard user opens element after element with Tab and
# Space. The information window takes the keyboard, so Return presses its OK. And a user faster than the program: a
# click queued right after OK or a close box, before the program has had time to discard the closed window, still
# opens a window that shows, one of its kind.
#   detail_window.py DESKTOP PROGRAM [HELPER_DIR]

from driver import VALUE_GREEN, Failure, run_test
from steps import INFORMATION, TABLE, TEXT_BLACK, click_table, element_name, keyboard_after_opening, open_element

DESIGN_SIZE = (608, 386)


def shows(d, title, colour=VALUE_GREEN):
    window = d.window(title)
    return window is not None and d.in_front(window, colour)


def minimized(d, title):
    """Whether the window has gone from the screen whole: no value of it shows anywhere."""
    return not shows(d, title) and d.screen().count(VALUE_GREEN, (0, 0, 1 << 16, 1 << 16)) == 0


def minimize_window(d, title, failure):
    """The window minimized with the desktop's keys, and the screen at rest: a compositor that animates the minimizing
    (mutter 48) shows the window shrinking for a while after none of its values shows, and gives it the clicks
    meanwhile."""
    d.minimize_with_keys(title, lambda: minimized(d, title), failure)
    d.wait_until_still()


def place(d, title):
    area = d.client_area(d.window(title))
    return area and area[:2]


def open_by_keyboard(d):
    """Tab to the next element, then Space: its values show. Returns its name."""
    focused = d.focused_name(d.window(TABLE))
    d.keys("Tab")
    d.expect(5, lambda: d.focused_name(d.window(TABLE)) not in (None, focused), f"Tab did not move on from {focused}")
    title = element_name(d.focused_name(d.window(TABLE)))
    d.keys("space")
    d.expect(5, lambda: shows(d, title), f"Tab, Space did not show {title}")
    return title


def into_detail_window(d, title):
    """F6 from the table: the detail window in front, with the keyboard."""
    d.keys("F6")
    d.expect(5, lambda: d.window(title) is not None and d.window(title).active and shows(d, title),
             "F6 did not take the keyboard into the detail window")


def move_off_the_grid(d, title):
    """Drags the window to the table's empty lower right, where it covers no element the test clicks next."""
    d.expect(5, lambda: place(d, title) is not None, f"the window '{title}' does not show whole")
    x, y, w, h = d.area(title)
    d.drag_window(d.window(title), 660 - x, 560 - y)
    d.expect(5, lambda: place(d, title) == (660, 560), f"the window '{title}' did not move to (660, 560)")


def main(d, desktop):
    d.start_program()
    # Placed by the program where the window manager lets it: the screen's top-left.
    chromium = open_element(d, "Χρώμιο, 24, ")
    if (chromium.width, chromium.height) != DESIGN_SIZE:
        raise Failure(f"the detail window's client area is {chromium.width}x{chromium.height}")
    first_place = place(d, "Χρώμιο")
    at_top_left = d.backend.frame_top_left
    if at_top_left and at_top_left(chromium) != (0, 0):
        raise Failure(f"the detail window's frame is at {at_top_left(chromium)}, not the top-left")

    if d.backend.keeps_keyboard_in_table:
        d.expect_held(1, lambda: d.window(TABLE).active, "the detail window took the keyboard from the table")

    # Moved by the user by its title bar, which gives it the keyboard, the window shows the next element where
    # it stands.
    d.drag_window(d.window("Χρώμιο"), 120, 150)
    moved = (first_place[0] + 120, first_place[1] + 150)
    d.expect(5, lambda: place(d, "Χρώμιο") == moved, f"the detail window did not move to {moved}")
    click_table(d, (*moved, *DESIGN_SIZE))
    open_element(d, "Υδρογόνο, 1, ")
    if place(d, "Υδρογόνο") != moved:
        raise Failure(f"the detail window moved from {moved} to {place(d, 'Υδρογόνο')}")
    keyboard_after_opening(d, "Υδρογόνο")

    # A keyboard user: Tab and Space open element after element.
    for _ in range(2):
        last = open_by_keyboard(d)
        if place(d, last) != moved:
            raise Failure(f"the detail window moved from {moved} to {place(d, last)}")
        keyboard_after_opening(d, last)

    minimize = d.backend.minimize_keys
    if minimize:
        # Minimized, it comes back for the next element where the user left it.
        into_detail_window(d, last)
        minimize_window(d, last, "the detail window did not minimize")
        click_table(d, (*moved, *DESIGN_SIZE))
        open_element(d, "Άνθρακας, 6, ")
        if place(d, "Άνθρακας") != moved:
            raise Failure(f"the restored detail window moved to {place(d, 'Άνθρακας')}")
        keyboard_after_opening(d, "Άνθρακας")

        # Maximized, then minimized: it comes back maximized.
        into_detail_window(d, "Άνθρακας")
        d.maximize(d.window("Άνθρακας"))
        screen = d.screen()
        d.expect(5, lambda: d.window("Άνθρακας") and d.window("Άνθρακας").width > screen.width - 20,
                 "the detail window did not maximize")
        minimize_window(d, "Άνθρακας", "the maximized detail window did not minimize")
        click_table(d, (*moved, *DESIGN_SIZE))
        open_element(d, "Υδρογόνο, 1, ")
        if d.window("Υδρογόνο").width <= screen.width - 20:
            raise Failure("the detail window came back not maximized")
        if not d.window("Υδρογόνο").active:
            into_detail_window(d, "Υδρογόνο")
        d.close_active()
        d.expect_closed("Υδρογόνο", "the detail window did not close")
    else:
        d.not_checked("minimizing and maximizing the detail window", d.backend.no_minimize_reason)
        d.click_control(last, "OK")
        d.expect_closed(last, "OK did not close the detail window")

    # Help: the information window takes the keyboard; Return presses its OK.
    d.choose_menu_item("Βοήθεια", INFORMATION)
    d.expect(10, lambda: shows(d, INFORMATION, TEXT_BLACK), "the information window did not show in front")
    d.expect(5, lambda: d.window(INFORMATION).active, "the information window did not take the keyboard")
    d.keys("Return")
    d.expect_closed(INFORMATION, "Return did not press the information window's OK")

    # The program held still while the user closes a window and at once asks for it again: when it goes on, both
    # arrive together, and the second must open a window that shows, not refill the closed one.
    open_element(d, "Σίδηρος, 26, ")
    move_off_the_grid(d, "Σίδηρος")
    iron = d.window("Σίδηρος")
    table = d.window(TABLE)
    silver = d.control_rect(table, d.control(table, "Άργυρος, 47, "))
    ok = d.control_rect(iron, d.control(iron, "OK"))
    d.hold()
    d.click_rect(ok)
    d.click_rect(silver)
    d.release()
    d.expect(5, lambda: shows(d, "Άργυρος"), "after OK and a click at once, silver's window does not show")
    if at_top_left and at_top_left(d.window("Άργυρος")) != (0, 0):
        raise Failure("after OK, silver's window did not open afresh at the top-left")

    lost = d.backend.close_races_lost_reason
    if lost:
        d.not_checked("a close by the desktop's key and a click at once, the program held", lost)
    else:
        # Moved by its title bar, it has the keyboard.
        move_off_the_grid(d, "Άργυρος")
        gold = d.control_rect(table, d.control(table, "Χρυσός, 79, "))
        d.expect(5, lambda: d.window("Άργυρος").active, "the detail window moved by its title bar is not active")
        d.expect(5, lambda: d.active_for_desktop("Άργυρος"),
                 f"{desktop} does not show the detail window moved by its title bar active")
        d.hold()
        d.close_active()
        d.click_rect(gold)
        d.release()
        d.expect(5, lambda: shows(d, "Χρυσός"), "after its close and a click at once, gold's window does not show")

        d.expect(5, lambda: place(d, "Χρυσός") is not None, "gold's window does not show whole")
        click_table(d, d.area("Χρυσός"))
        d.choose_menu_item("Βοήθεια", INFORMATION)
        d.expect(10, lambda: shows(d, INFORMATION, TEXT_BLACK), "the information window did not show in front")
        d.expect(5, lambda: d.window(INFORMATION).active, "the information window did not take the keyboard")
        d.expect(5, lambda: d.active_for_desktop(INFORMATION), f"{desktop} does not show the information window active")
        spot = d.area(TABLE)
        d.hold()
        d.close_active()
        # Back in the table, Alt, Right, Down and Return: the keyboard's way to the first item of the Help menu.
        d.click_at(spot[0] + spot[2] - 20, spot[1] + spot[3] - 20)
        for key in ("Alt_L", "Right", "Down", "Return"):
            d.keys(key)
        d.release()
        d.expect(10, lambda: shows(d, INFORMATION, TEXT_BLACK),
                 "after its close and a Help item at once, the information window does not show")
        # Held: a second window would come late, after the held program has caught up.
        d.expect_held(1, lambda: d.windows_titled(INFORMATION) == 1,
                      lambda: f"{d.windows_titled(INFORMATION)} information windows show, not one")
        def detail_windows():
            return sum(d.windows_titled(f" ({symbol})") for symbol in ("Au", "Ag", "Fe"))
        d.expect_held(1, lambda: detail_windows() == 1, lambda: f"{detail_windows()} detail windows show, not one")

    d.exit_from_menu()


if __name__ == "__main__":
    run_test("detail_window", main)
