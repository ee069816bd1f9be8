#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user moves between the table and the values: Space opens silver with the keyboard still in the table
# (where the desktop lets a window open without taking it); F6 takes it into silver's window, in front, where
# Shift+F10 opens the context menu and Escape closes it; F6 again brings it back to the table, on silver, though the
# arrows had moved on before, so that Right and Space then open cadmium.
#   window_key.py DESKTOP PROGRAM [HELPER_DIR]
from detail_window import shows
from driver import VALUE_GREEN, Failure, run_test
from steps import TABLE, click_into, click_table
from keyboard_user import MENU_CLOSED_ON_KWIN, focused_on

# The detail windows by their titles' symbols: the tip beside a button is a window named by the element too.
SILVER = "(Ag)"
# The highlight of Qt's own palette, with no desktop theme: a lit menu item.
HIGHLIGHT = "308cc6"


def inside(point, area):
    x, y, w, h = area
    return x <= point[0] < x + w and y <= point[1] < y + h


def main(d, desktop):
    d.start_program()
    click_table(d, (0, 0, 0, 0))
    for key in ("4", "7"):
        d.keys(key)
    d.expect(5, lambda: focused_on(d, 47), "typing 47 did not reach silver")
    d.keys("space")
    d.expect(10, lambda: shows(d, SILVER), "Space on silver did not show its values")
    # Where silver's window stands, read while it shows in front: F6 back to the table may cover it.
    silver = d.area(SILVER)
    marks = d.backend.activation_marks_reason
    if d.backend.keeps_keyboard_in_table:
        d.expect_held(1, lambda: d.window(TABLE).active, "opening silver took the keyboard from the table")
    elif marks:
        # F6 asks the compositor to activate the table, which this one answers by marking it: the user clicks it.
        d.not_checked("F6 taking the keyboard back to the table after silver opened",
                      f"a newly mapped window takes the keyboard, and {marks}; a click takes it back")
        click_table(d, d.area(SILVER))
    else:
        print(f"{desktop}: a newly mapped window takes the keyboard here; F6 takes it back to the table")
        d.expect(5, lambda: d.window(SILVER).active, "silver's window opened without the keyboard or the table's")
        d.keys("F6")
        d.expect(5, lambda: d.window(TABLE).active, "F6 did not bring the keyboard back to the table")
    # The arrows move on from silver before F6.
    d.keys("Right")
    d.keys("Right")
    d.expect(5, lambda: focused_on(d, 49), "Right, Right from silver did not reach indium")

    if marks:
        d.not_checked("F6 into silver's window", f"{marks}; a click takes the keyboard there")
        click_into(d, SILVER, "a click did not take the keyboard into silver's window")
    else:
        d.keys("F6")
        d.expect(5, lambda: d.window(SILVER).active, "F6 did not take the keyboard into silver's window")
        d.expect(5, lambda: shows(d, SILVER), "silver's window did not come in front with F6")

    def context_menu_shows():
        # Opened from the keyboard, the menu lights its first item, over whose highlight no frame of a pop-up can be
        # told where the screen is all there is to go by (mutter, sway): the highlight itself shows it.
        popup = d.popup()
        return (popup is not None and inside(popup[:2], silver)) or d.screen().count(HIGHLIGHT, silver) > 0

    lost = d.backend.keys_after_activation_lost_reason
    if lost:
        d.not_checked("Shift+F10's context menu in silver's window", lost)
    else:
        d.keys("Shift_L", "F10")
        d.expect(5, context_menu_shows, "Shift+F10 opened no context menu in silver's window")
        d.keys("Escape")
        d.expect(5, lambda: not context_menu_shows(), "Escape did not close the context menu")

    if marks:
        d.not_checked("F6 back to the table, on silver", marks)
    elif desktop == "kde":
        # in_front checks F6 back to the table on KWin, with no menu opened before.
        d.not_checked("F6 back to the table after the context menu", MENU_CLOSED_ON_KWIN)
    else:
        d.keys("F6")
        d.expect(5, lambda: d.window(TABLE).active, "F6 did not bring the keyboard back to the table")
        # In front: the table shows where silver's window stood, none of its values.
        d.expect(5, lambda: d.screen().count(VALUE_GREEN, silver) == 0, "the table did not come in front with F6")
        d.keys("Right")
        d.keys("space")
        try:
            d.expect(5, lambda: shows(d, "(Cd)"), "")
        except Failure:
            opened = [w.title for w in d.windows() if TABLE not in w.title]
            raise Failure(f"Right and Space after F6 opened {opened}, not cadmium: F6 did not come back on silver")
    if d.program_ended():
        raise Failure("the program ended")
    if d.standard_error():
        raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")


if __name__ == "__main__":
    run_test("window_key", main)
