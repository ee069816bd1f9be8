#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a compositor that offers no way to activate a window (weston 10, headless, without xdg-activation): the program
# starts as a native Wayland client, a screen reader opens silver and then gold and reads their values, both Help
# items open the information window, File › Έξοδος ends the program, and nothing of this writes to its standard
# error. The controls are pressed through the accessibility tree: weston's headless backend has no input to send.
source "$(dirname "$0")/session.sh"
PROGRAM=$1
atspi=$(dirname "$0")/../x11/atspi.py

start_weston

start_program
/usr/bin/python3 "$(dirname "$0")/../x11/screen_reader.py" "$app_pid" ||
    fail "the screen reader did not read silver or hear gold"
# Both items show the same window, titled alike: each is known by its text, the About text or the author note.
information_shows() {
    [[ $(/usr/bin/python3 "$atspi" texts "$app_pid" "Πληροφορίες για το πρόγραμμα") == *"$1"* ]]
}
/usr/bin/python3 "$atspi" press "$app_pid" Βοήθεια "Πληροφορίες για το πρόγραμμα" || fail "no Help item About to press"
wait_for 10 information_shows "Περνώντας το ποντίκι" || fail "Help › About showed no About text"
/usr/bin/python3 "$atspi" press "$app_pid" Βοήθεια "Ποιος το δημιούργησε" || fail "no Help item for the author to press"
wait_for 10 information_shows "Με λένε Πλαστόνιο" || fail "the open information window did not show the author note: $(/usr/bin/python3 "$atspi" texts "$app_pid" "Πληροφορίες για το πρόγραμμα" | head -c 300)"
/usr/bin/python3 "$atspi" press "$app_pid" Αρχείο Έξοδος || fail "no File › Έξοδος to press"
wait_for 10 program_ended || fail "File › Έξοδος did not end the program"
wait "$app_pid" || fail "the program exited with status $?"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: no_activation (weston)"
