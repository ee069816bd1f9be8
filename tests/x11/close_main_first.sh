#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Closing the periodic table from its title bar leaves the open detail window usable; the program ends when that
# last window is closed.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
click_element 79
detail=$(window_named 'Χρυσός')
close_window "$MAIN"
wait_for 5 bash -c "! xwininfo -id $MAIN 2>/dev/null | grep -q IsViewable" || fail "the periodic table did not close"
# Nothing to wait for: the program must simply still be there a moment later.
sleep 0.5
program_running || fail "the program ended with the detail window still open"
[ "$(window_title "$detail")" = " Χρυσός    (Au)" ] || fail "the detail window changed: '$(window_title "$detail")'"
# Still usable: the user moves it and closes it with its own OK button.
xdotool windowmove --sync "$detail" 200 150
click_control "$detail" Form2 Command1
wait_for 10 program_ended || fail "the program did not end when its last window closed"
wait "$app_pid" || fail "the program exited with status $?"
echo "PASS: close_main_first"
