#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# With the detail and information windows both open, File > Exit ends the program at once, cleanly: its status is 0
# and, in a sanitizer build, nothing it made is left behind (LeakSanitizer writes any leak to standard error). That
# its windows go with it is the X server's doing once the program has ended, so that is not checked here.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
click_element 26
window_named 'Σίδηρος' >/dev/null
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
choose_menu_item Αρχείο Έξοδος
wait_for 10 program_ended || fail "Exit did not end the program"
wait "$app_pid" || fail "the program exited with status $?"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 20 "$program_err")"
echo "PASS: exit_with_all_windows"
