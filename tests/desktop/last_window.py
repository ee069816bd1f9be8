#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The detail window does not belong to the table: minimized with the compositor's own key, the table leaves it open,
# in front and usable, and F6 from it brings the table back; closed with the compositor's own key, the table leaves it
# open, and the program ends, cleanly, when that last window closes.
#   last_window.py DESKTOP PROGRAM [HELPER_DIR]

from driver import TABLE_GREEN, VALUE_GREEN, Failure, run_test
from steps import TABLE, click_into, click_table, open_element



def main(d, desktop):
    d.start_program()
    table_area = d.area(TABLE)
    iron = open_element(d, "Σίδηρος, 26, ")
    iron_area = d.area(iron.title)
    # The table's place right of iron's window, where nothing else of the program shows: its green is the
    # table's.
    beside = (iron_area[0] + iron_area[2] + 20, table_area[1],
              table_area[0] + table_area[2] - iron_area[0] - iron_area[2] - 20, table_area[3])

    if d.backend.minimize_keys:
        # The table minimized: iron's window stays in front, and takes the keyboard back with a click.
        click_table(d, iron_area)
        if not d.backend.floats_above_reason:
            # The table may have been active already: the key waits for what the click did, the table over iron.
            d.expect(5, lambda: d.screen().count(VALUE_GREEN, iron_area) == 0,
                     "a click on the table did not bring it in front of iron's window")
        d.keys(*d.backend.minimize_keys)
        d.expect(5, lambda: d.screen().count(TABLE_GREEN, beside) == 0,
                 f"{'+'.join(d.backend.minimize_keys)} did not minimize the table")
        d.expect_held(1, lambda: d.window("Σίδηρος") is not None and d.in_front(d.window("Σίδηρος"), VALUE_GREEN),
                      "minimizing the table took iron's window with it")
        click_into(d, "Σίδηρος", "a click on iron's window did not activate it")
        d.keys("F6")
        d.expect(5, lambda: d.screen().count(TABLE_GREEN, beside) > 0 and d.window(TABLE).active,
                 "F6 did not bring the minimized table back")
    else:
        d.not_checked("the table minimized while the detail window stays", d.backend.no_minimize_reason)
        click_table(d, iron_area)

    # The table closed: the program goes on with iron's window, and ends when its OK closes it.
    if d.backend.close_keys:
        d.keys(*d.backend.close_keys)
    else:
        d.backend.close_active()
    d.expect_closed(TABLE, "the compositor's close did not close the table")
    d.expect_held(1, lambda: not d.program_ended() and d.window("Σίδηρος") is not None,
                  "closing the table ended the program or closed iron's window")
    d.expect(5, lambda: d.in_front(d.window("Σίδηρος"), VALUE_GREEN), "iron's window does not show")
    if d.window("Σίδηρος").title != iron.title:
        raise Failure(f"iron's window changed its title to '{d.window('Σίδηρος').title}'")
    # Still usable: the user moves it by its title bar.
    before = d.area("Σίδηρος")
    d.drag_window(d.window("Σίδηρος"), 80, 60)
    d.expect(5, lambda: (d.client_area(d.window("Σίδηρος")) or before)[:2] == (before[0] + 80, before[1] + 60),
             f"iron's window did not move by its title bar from {before[:2]}: "
             f"{d.client_area(d.window('Σίδηρος'))}")
    d.click_control("Σίδηρος", "OK")
    d.expect_clean_end("closing the last window")


if __name__ == "__main__":
    run_test("last_window", main)
