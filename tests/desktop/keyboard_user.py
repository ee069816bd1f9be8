#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user, and a mouse user's tooltips, on a real screen: the pointer resting on an element shows its name
# beside it, and none on an undiscovered place; Tab and Shift+Tab show an element's name beside its button as the
# pointer does, until Escape, and none on an undiscovered place; F10, or Alt and then the arrows, open the menus under
# their titles, and Alt, Right, Down, Return shows the About text.
#   keyboard_user.py DESKTOP PROGRAM [HELPER_DIR]
import pyatspi

from driver import Failure, run_test
from steps import INFORMATION, TABLE, click_table

UNDISCOVERED = "Δεν έχει ανακαλυφθεί ακόμα"
ABOUT_START = "Περνώντας το ποντίκι πανω από το σύμβολο κάθε στοιχείου"
# Seconds a wrong tip would need at most to show: Qt wakes tooltips 700 ms after the pointer rests; the keyboard's
# tip is queued after the focus moves.
TIP_SECONDS = 3
# Seen on mutter, KWin and sway alike, with Qt 6.4: Right in an open menu closes it and opens no next one.
MENU_TO_MENU_REASON = "Qt 6.4 on Wayland closes an open menu on Right without opening the next one"
# KWin 5.27, as its wire shows: when a menu's pop-up goes, the keyboard leaves it, and no enter gives it back to the
# window, which KWin still counts active (an activation asked for it changes nothing); Qt's window stays inactive, and
# neither Alt nor F6 acts.
MENU_CLOSED_ON_KWIN = "once a menu has closed, KWin gives the keyboard back to no window, and Alt and F6 do nothing"


def element_rects(d):
    """The screen rectangle of each element button of the table, by atomic number."""
    table = d.window(TABLE)
    rects = {int(b.name.split(", ")[1]): d.control_rect(table, b) for b in d.element_buttons(table)}
    if len(rects) != 118:
        raise Failure(f"the table shows {len(rects)} element buttons")
    return rects


def middle(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def tip_of(d, rect):
    """Whether the pop-up that shows is the tip of the button at rect: Qt puts a tip just below and right of the
    point it is shown for, the button's middle for the keyboard, where the pointer's tip rests for the mouse. It is
    2 px to the right and a pointer's height below: 16 px in Qt 6.4, the platform's cursor size (24 px by default)
    in Qt 6.8."""
    popup = d.popup()
    if popup is None:
        return False
    x, y = middle(rect)
    return 0 <= popup[0] - x <= 4 and 14 <= popup[1] - y <= 26


def focused_on(d, number):
    name = d.focused_name(d.window(TABLE)) or ""
    return name.split(", ")[1:2] == [str(number)]


# Each menu of the bar by its title, and its first item.
FIRST_ITEMS = {"Αρχείο": "Εκτύπωση…", "Βοήθεια": "Πληροφορίες για το πρόγραμμα"}


def menu_under(d, title):
    """Whether the menu hangs under its title in the menu bar: its first item starts at the title's left edge and
    just below its foot. Read from the accessibility tree, which holds the menus of the bar."""
    table = d.window(TABLE)
    item = d.control(table, title, FIRST_ITEMS[title])
    if item is None:
        return False
    x, y, w, h = d.control_rect(table, d.control(table, title))
    item_x, item_y, _, _ = d.control_rect(table, item)
    return 0 <= item_x - x <= 6 and 0 <= item_y - (y + h) <= 6


def window_texts(d, title):
    """The texts of the labels of the program's window whose title holds `title`, as a screen reader reads them."""
    window = d.window(title)
    texts = []
    for child in window.accessible if window else []:
        if child is not None and child.getRole() == pyatspi.ROLE_LABEL:
            text = child.queryText()
            texts.append(text.getText(0, text.characterCount).replace("\n", " "))
    return texts


def pointer_tips(d, rects, rest):
    """The pointer resting on oxygen shows its name; on the undiscovered places none shows. Each time the pointer
    comes from oxygen, whose tip going away tells that the program has seen it arrive."""
    d.backend.move(*middle(rects[8]))
    d.expect(5, lambda: tip_of(d, rects[8]), "no tooltip on element 8 beside the pointer")
    d.backend.move(*rest)
    d.expect(5, lambda: d.popup() is None, "the tooltip did not go when the pointer left element 8")
    for n in (115, 117):
        d.backend.move(*middle(rects[8]))
        d.expect(5, lambda: tip_of(d, rects[8]), "no tooltip on element 8 beside the pointer")
        d.backend.move(*middle(rects[n]))
        d.expect(5, lambda: not tip_of(d, rects[8]), f"the tooltip did not go when the pointer left element 8 for {n}")
        d.expect_held(TIP_SECONDS, lambda: d.popup() is None, f"a tooltip shows on the undiscovered place {n}")
        d.backend.move(*rest)


def tab_tips(d, rects):
    """Tab and Shift+Tab show the name of the element reached beside its button; the undiscovered place 115 none."""
    cases = [([("Tab",)], 2, "Tab to helium"), ([("Shift_L", "Tab")], 1, "Shift+Tab back to hydrogen"),
             ([("Tab",)] * 113, 114, "Tab to element 114")]
    for chords, n, what in cases:
        for chord in chords:
            d.keys(*chord)
        d.expect(5, lambda: focused_on(d, n) and tip_of(d, rects[n]), f"{what} showed no name beside it")
    d.keys("Tab")
    # The name is queued once the focus has come: from then on, no tip may show for the time one would take.
    d.expect(5, lambda: focused_on(d, 115), "Tab from element 114 did not reach the undiscovered place 115")
    d.expect_held(TIP_SECONDS, lambda: d.popup() is None, "the undiscovered place 115 shows a tip, or 114's stayed")
    d.keys("Tab")
    d.expect(5, lambda: focused_on(d, 116) and tip_of(d, rects[116]), "Tab on to element 116 showed no name beside it")
    d.keys("Escape")
    d.expect(5, lambda: d.popup() is None, "Escape did not put the name away")


def menus(d):
    """F10, or Alt and then the arrows: each menu opens under its title, File at the left, Help beside it. Each key
    waits for what the last one did to show: a compositor may lose a key sent while a pop-up closes."""
    def focused(title):
        """Whether the menu bar's title has the keyboard (the menu bar holds a focused object of no name too)."""
        def look():
            control = d.control(d.window(TABLE), title)
            return control is not None and control.getState().contains(pyatspi.STATE_FOCUSED)
        return look

    def close_menu(title):
        d.keys("Escape")
        # The keyboard comes back to the menu's title as its pop-up goes: the next key waits for it.
        d.expect(5, lambda: d.popup() is None and d.control(d.window(TABLE), title, FIRST_ITEMS[title]) is None
                 and d.window(TABLE).active and focused(title)(), "Escape did not close the menu for its title")
        # The second Escape leaves the menu bar for the element the keyboard was on.
        d.keys("Escape")
        d.expect(5, lambda: focused_on(d, 116), "Escape did not take the keyboard back from the menu bar")

    if d.backend_name == "kde":
        # One menu a session: the last, which shows the About text.
        d.not_checked("F10, and Alt, Down, opening the menus (Alt, Right, Down is checked)", MENU_CLOSED_ON_KWIN)
    else:
        d.keys("F10")
        d.expect(5, lambda: menu_under(d, "Αρχείο"), "F10 did not open the File menu")
        opened = "Αρχείο"
        if d.backend_name == "x11":
            d.keys("Right")
            d.expect(5, lambda: menu_under(d, "Βοήθεια"), "Right did not move on to the Help menu")
            opened = "Βοήθεια"
        else:
            d.not_checked("Right moving on to the Help menu", MENU_TO_MENU_REASON)
        close_menu(opened)
        d.keys("Alt_L")
        d.expect(5, focused("Αρχείο"), "Alt did not take the keyboard to the menu bar")
        d.keys("Down")
        d.expect(5, lambda: menu_under(d, "Αρχείο"), "Alt, then Down did not open the File menu")
        close_menu("Αρχείο")
    d.keys("Alt_L")
    d.expect(5, focused("Αρχείο"), "Alt did not take the keyboard to the menu bar")
    d.keys("Right")
    d.expect(5, focused("Βοήθεια"), "Alt, then Right did not move on to the Help menu's title")
    d.keys("Down")
    d.expect(5, lambda: menu_under(d, "Βοήθεια"), "Alt, then Right and Down did not open the Help menu")
    # Opened so, the menu lights its first item: Return chooses it, and the window shows the About text, not the
    # author note (both windows have the same title).
    d.keys("Return")
    d.expect(10, lambda: d.window(INFORMATION) is not None, "Return on the Help menu opened no information window")
    d.expect(5, lambda: window_texts(d, INFORMATION), "the information window's text could not be read")
    shown = window_texts(d, INFORMATION)[0]
    if not shown.startswith(ABOUT_START):
        raise Failure(f"Alt, Right, Down, Return did not show the About text but: {shown[:60]}")


def main(d, desktop):
    d.start_program()
    rects = element_rects(d)
    table = d.area(TABLE)
    rest = (table[0] + table[2] - 20, table[1] + table[3] - 20)
    hidden = d.backend.pointer_hides_popups_reason
    if hidden:
        d.not_checked("the pointer's tooltips", hidden)
    else:
        pointer_tips(d, rects, rest)
    # A click on the table's empty area makes it active; the focus stays on hydrogen's button.
    click_table(d, (0, 0, 0, 0))
    d.expect(5, lambda: focused_on(d, 1), "the table's keyboard focus is not on hydrogen")
    tab_tips(d, rects)
    menus(d)
    if d.standard_error():
        raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")


if __name__ == "__main__":
    run_test("keyboard_user", main)
