#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user moves between the table and the values: Space opens silver with the keyboard still in the table; F6
# takes it into silver's window, in front, where Shift+F10 opens the context menu; F6 again brings it back to the
# table, on silver, though the arrows had moved on before, so that Right and Space then open cadmium.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

no_popup() {
    ! popup_window >/dev/null
}

start_on_periodic_table
click_in "$MAIN" 1000 100
wait_for 5 active_is "$MAIN" || fail "a click did not make the table active"

xdotool type 47
xdotool key space
detail=$(window_named 'Άργυρος')
holds_for 1 active_is "$MAIN" || fail "opening silver took the keyboard from the table"
xdotool key Right Right
xdotool key F6
wait_for 5 active_is "$detail" || fail "F6 did not take the keyboard into silver's window"
wait_for 5 in_front_of "$detail" "$MAIN" || fail "silver's window did not come in front with F6"

xdotool key shift+F10
wait_for 5 popup_window >/dev/null || fail "Shift+F10 opened no context menu in silver's window"
xdotool key Escape
wait_for 5 no_popup || fail "Escape did not close the context menu"

xdotool key F6
wait_for 5 active_is "$MAIN" || fail "F6 did not bring the keyboard back to the table"
wait_for 5 table_in_front || fail "the table did not come in front with F6"
xdotool key Right space
wait_for 5 bash -c "xdotool getwindowname $detail | grep -q Κάδμιο" ||
    fail "Right and Space after F6 opened '$(xdotool getwindowname "$detail")', not cadmium: F6 did not come back on silver"
program_running || fail "the program ended"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: window_key"
