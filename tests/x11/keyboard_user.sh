#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user on a real screen: Tab and Shift+Tab show an element's name beside its button as the pointer does,
# until Escape, and none on an undiscovered place; F10, or Alt and then the arrows, open the menus, with Qt's own style on X11.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
# A click on the table's empty area makes it active; the focus stays on hydrogen's button.
click_in "$MAIN" 1000 100
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "a click did not make the table active"

no_popup() {
    ! popup_window >/dev/null
}

xdotool key Tab
wait_for 5 tip_of 2 || fail "Tab to helium showed no name beside it"
xdotool key shift+Tab
wait_for 5 tip_of 1 || fail "Shift+Tab back to hydrogen showed no name beside it"
xdotool key --delay 5 $(printf 'Tab %.0s' $(seq 1 113))
wait_for 5 tip_of 114 || fail "Tab to element 114 showed no name beside it"
xdotool key Tab
wait_for 5 no_popup || fail "the undiscovered place 115 shows a tip, or 114's stayed"
xdotool key Tab
wait_for 5 tip_of 116 || fail "Tab on to element 116 showed no name beside it"

# The menus: each opens under its title, File at the left of the menu bar, Help to its right.
menu_under() { # first or second title
    local popup
    popup=$(popup_window) || return 1
    client_geometry "$popup"
    local left=$X
    client_geometry "$MAIN"
    if [ "$1" = first ]; then [ $((left - X)) -lt 20 ]; else [ $((left - X)) -ge 20 ]; fi
}
xdotool key Escape
wait_for 5 no_popup || fail "Escape did not put the name away"
xdotool key F10
wait_for 5 menu_under first || fail "F10 did not open the File menu"
xdotool key Right
wait_for 5 menu_under second || fail "Right did not move on to the Help menu"
xdotool key Escape Escape
wait_for 5 no_popup || fail "Escape did not close the menu"
xdotool key alt
xdotool key Down
wait_for 5 menu_under first || fail "Alt, then Down did not open the File menu"
xdotool key Escape Escape
wait_for 5 no_popup || fail "Escape did not close the menu"
xdotool key alt
xdotool key Right Down
wait_for 5 menu_under second || fail "Alt, then Right and Down did not open the Help menu"
# Opened so, the menu lights its first item: Return chooses it, and the window shows the About text, not the author
# note (both windows have the same title).
xdotool key Return
window_named 'Πληροφορίες για το πρόγραμμα' >/dev/null
shown=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" texts "$app_pid" 'Πληροφορίες για το πρόγραμμα') ||
    fail "the information window's text could not be read"
[[ $shown == "Περνώντας το ποντίκι πανω από το σύμβολο κάθε στοιχείου"* ]] ||
    fail "Alt, Right, Down, Return did not show the About text but: ${shown:0:60}"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: keyboard_user"
