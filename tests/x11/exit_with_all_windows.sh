#!/usr/bin/env bash
# With the detail and information windows both open, File > Exit ends the program and every window goes.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
click_element 26
window_named 'Σίδηρος' >/dev/null
choose_menu_item "$MAIN" 2 1 2
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
choose_menu_item "$MAIN" 1 1 1
wait_for 10 program_ended || fail "Exit did not end the program"
wait "$app_pid" || fail "the program exited with status $?"
[ -z "$(xdotool search --all --onlyvisible --pid "$app_pid" --name '.*' 2>/dev/null)" ] || fail "a window outlived the program"
echo "PASS: exit_with_all_windows"
