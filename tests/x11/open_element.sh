#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A user starts the program, clicks an element, reads it at the screen's top-left, closes it with OK, clicks again,
# and ends the program by closing its windows.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
main=$MAIN

click_element 24
detail=$(window_named 'Χρώμιο')
[ "$(window_title "$detail")" = " Χρώμιο    (Cr)" ] || fail "title is '$(window_title "$detail")'"
[ "$(frame_top_left "$detail")" = "0 0" ] || fail "detail window's frame at $(frame_top_left "$detail")"
client_geometry "$detail"
[ "$WIDTH $HEIGHT" = "608 386" ] || fail "detail window's client area is ${WIDTH}x$HEIGHT"

click_control "$detail" Form2 Command1
wait_for 5 bash -c "! xdotool search --all --onlyvisible --pid $app_pid --name 'Χρώμιο' | grep -q ." ||
    fail "OK did not close the detail window"

click_element 1
detail=$(window_named 'Υδρογόνο')
[ "$(frame_top_left "$detail")" = "0 0" ] || fail "reopened detail window's frame at $(frame_top_left "$detail")"

close_window "$main"
wait_for 5 bash -c "! xwininfo -id $main 2>/dev/null | grep -q IsViewable" || fail "the periodic table did not close"
program_running || fail "closing the periodic table ended the program while the detail window was open"
close_window "$detail"
wait_for 10 program_ended || fail "the program did not end when its last window closed"
wait "$app_pid" || fail "the program exited with status $?"
echo "PASS: open_element"
