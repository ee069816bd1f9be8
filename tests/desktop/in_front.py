#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The next element is one click away, wherever the detail window stands: a click on the table brings the table in
# front of it, a click on an element it covered shows that element's values in front, a Help item shows the
# information window in front, and a detail window minimized with the compositor's own key comes back when its element
# is clicked again. The keyboard stays in the table or, where the compositor gives it to the window it brings in front,
# F6 takes it back there, on the element shown, and the arrows move on from it. F10 opens the File menu, and
# File › Έξοδος ends the program cleanly.
#   in_front.py DESKTOP PROGRAM [HELPER_DIR]
from driver import VALUE_GREEN, Failure, run_test
from steps import (INFORMATION, TABLE, TEXT_BLACK, click_into, click_table, element_name, inside,
                   keyboard_back_in_table, main_colour, open_element)

def main(d, desktop):
    d.start_program()
    table = d.window(TABLE)
    buttons = [(b.name, d.control_rect(table, b)) for b in d.element_buttons(table)]
    if len(buttons) != 118:
        raise Failure(f"the table shows {len(buttons)} element buttons")
    table_alone = d.screen()

    iron = open_element(d, "Σίδηρος, 26, ")
    iron_area = d.area(iron.title)
    covered = [(name, rect) for name, rect in buttons
               if inside(rect, iron_area) and not name.startswith("Σίδηρος, ")]
    if not covered:
        raise Failure(f"iron's window, at {iron_area}, covers no element: nothing to reach under it")
    print(f"{desktop}: iron's window at {iron_area} covers {len(covered)} elements")

    above = d.backend.floats_above_reason
    if above:
        # The table cannot come over the detail window: the next element is one that shows beside it.
        d.not_checked("a click on an element the detail window covered", above)
        target = next(name for name, rect in buttons
                      if not inside(rect, (iron_area[0] - 40, iron_area[1] - 40, iron_area[2] + 80,
                                           iron_area[3] + 80)) and not name.startswith("Σίδηρος, "))
    else:
        # The table comes in front where iron's window was: its buttons' colours show there again.
        click_table(d, iron_area)

        def table_shows_there():
            screen = d.screen()
            return screen.count(VALUE_GREEN, iron_area) == 0 and all(
                main_colour(screen, rect) == main_colour(table_alone, rect) for _, rect in covered)

        d.expect(5, table_shows_there, "the table did not come in front of the detail window")
        # An element the detail window covered: its values show in front.
        target = covered[len(covered) // 2][0]
    shown = element_name(target)
    open_element(d, target)
    shown_area = d.area(shown)
    keyboard_back_in_table(d, shown)

    # The detail window minimized with the compositor's own key comes back when its element is clicked again.
    minimize = d.backend.minimize_keys
    if minimize:
        # The element's own button may be under its window: the table comes in front first.
        click_table(d, shown_area)
        open_element(d, target)
        click_into(d, shown, "a click on the detail window did not activate it")
        d.minimize_with_keys(shown, lambda: d.window(shown) is None or not d.in_front(d.window(shown), VALUE_GREEN),
                             f"{'+'.join(minimize)} did not minimize the detail window")
        d.wait_until_still()
        d.click_control(TABLE, target)
        d.expect(5, lambda: d.window(shown) is not None and d.in_front(d.window(shown), VALUE_GREEN),
                 "the minimized detail window did not come back")
    else:
        d.not_checked("the minimized detail window restored by its element", d.backend.no_minimize_reason)

    # Help: the information window comes in front, also after a click on the table.
    click_table(d, d.area(shown))
    d.choose_menu_item("Βοήθεια", INFORMATION)
    d.expect(10, lambda: d.window(INFORMATION) is not None, "the information window did not open")
    d.expect(5, lambda: d.in_front(d.window(INFORMATION), TEXT_BLACK),
             "the information window opened behind the table")
    click_table(d, d.area(INFORMATION))
    d.choose_menu_item("Βοήθεια", "Ποιος το δημιούργησε")
    d.expect(5, lambda: d.in_front(d.window(INFORMATION), TEXT_BLACK),
             "the information window stayed behind the table")
    marks = d.backend.activation_marks_reason
    if marks:
        d.not_checked("the information window given the keyboard by Help", marks)
    else:
        d.expect(5, lambda: d.window(INFORMATION).active,
                 "the information window came in front without the keyboard")

    # F10 opens the File menu from the table.
    click_table(d, d.area(INFORMATION))
    d.keys("F10")
    d.expect(5, lambda: d.control(d.window(TABLE), "Αρχείο", "Έξοδος") is not None, "F10 opened no File menu")
    d.keys("Escape")
    d.expect(5, lambda: d.control(d.window(TABLE), "Αρχείο", "Έξοδος") is None and d.popup() is None,
             "Escape did not close the File menu")

    d.exit_from_menu()


if __name__ == "__main__":
    run_test("in_front", main)
