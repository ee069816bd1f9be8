#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a Wayland compositor, where a program cannot raise its own windows: every element click and every Help item
# shows its window in front of the table, also after a click on the table, and filling the open detail window leaves
# the keyboard in the table; a detail window the compositor minimized comes back; the information window comes in
# front with the keyboard; File › Έξοδος ends the program.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

# The detail window's values are the one place of this green on the screen; the information window's text is black.
VALUE_GREEN=008200
TEXT_BLACK=000000

not_in_front() {
    ! in_front "$@"
}

no_values_showing() {
    [ "$(drive count $VALUE_GREEN 0 0 100000 100000)" = 0 ]
}

start_on_periodic_table
no_values_showing || fail "the table alone shows the detail window's green"

click_element 24
wait_for 10 window_open Χρώμιο || fail "chromium's detail window did not open"
window_size Χρώμιο
detail_width=$WIDTH detail_height=$HEIGHT
wait_for 5 in_front "$detail_width" "$detail_height" $VALUE_GREEN || fail "the detail window opened behind the table"

# The user clicks the table, which comes in front unless the compositor keeps the detail window above it; the next
# element must show its values over the table, and the keyboard stays in the table.
click_table
click_element 1
wait_for 5 window_open Υδρογόνο || fail "hydrogen was not shown"
wait_for 5 in_front "$detail_width" "$detail_height" $VALUE_GREEN ||
    fail "the open detail window stayed behind the table"
read -r DETAIL_X DETAIL_Y <<<"$(drive frame "$detail_width" "$detail_height")"
holds_for 1 window_active ΠΕΡΙΟΔΙΚΟΣ || fail "filling the open detail window took the keyboard from the table"

# The user minimizes the detail window with the compositor's own key (Super+H on GNOME), which the program is not told
# of; the next element brings it back with its values.
click_at $((DETAIL_X + 4)) $((DETAIL_Y + detail_height - 4))
wait_for 5 window_active Υδρογόνο || fail "a click on the detail window did not activate it"
drive keys Super_L h >/dev/null
wait_for 5 not_in_front "$detail_width" "$detail_height" $VALUE_GREEN || fail "Super+H did not minimize the detail window"
click_table
click_element 2
wait_for 5 window_open Ήλιο || fail "helium was not shown"
wait_for 5 in_front "$detail_width" "$detail_height" $VALUE_GREEN || fail "the minimized detail window did not come back"

# Help: the information window opens in front; after a click on the table, the next Help item shows it in front.
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
wait_for 10 window_open 'Πληροφορίες για το πρόγραμμα' ||
    fail "the information window did not open"
window_size 'Πληροφορίες για το πρόγραμμα'
info_width=$WIDTH info_height=$HEIGHT
wait_for 5 in_front "$info_width" "$info_height" $TEXT_BLACK || fail "the information window opened behind the table"
click_table
choose_menu_item Βοήθεια "Ποιος το δημιούργησε"
wait_for 5 in_front "$info_width" "$info_height" $TEXT_BLACK || fail "the information window stayed behind the table"
wait_for 5 window_active 'Πληροφορίες για το πρόγραμμα' || fail "the information window came in front without the keyboard"

choose_menu_item Αρχείο Έξοδος
wait_for 10 program_ended || fail "File › Έξοδος did not end the program"
wait "$app_pid" || fail "the program exited with status $?"
echo "PASS: in_front (wayland)"
