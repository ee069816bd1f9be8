#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every element click and every Help item shows its window in front of the table, restored if the user minimized it,
# where and as large as the user left it, while the keyboard stays where the user works. A click queued right after
# OK or a close box, before the program has had time to discard the closed window, still opens a visible window.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

active_window() {
    xdotool getactivewindow 2>/dev/null
}

table_active() {
    [ "$(active_window)" = "$MAIN" ]
}

is_minimized() {
    xprop -id "$1" _NET_WM_STATE | grep -q HIDDEN
}

# What the screen shows over a window's client area holds its own colour and none of the table's.
shows_over_table() {
    local shot colour=$2
    shot=$(mktemp --suffix=.png)
    screenshot "$shot"
    client_geometry "$1"
    region_holds_colour "$shot" "$WIDTH" "$HEIGHT" "$X" "$Y" "$colour" &&
        ! region_holds_colour "$shot" "$WIDTH" "$HEIGHT" "$X" "$Y" 00ff7d
    local result=$?
    rm -f "$shot"
    return $result
}

# An empty part of the table, clear of the grid and of the windows at the screen's top-left.
click_table() {
    click_in "$MAIN" 1000 700
    wait_for 5 in_front_of "$MAIN" "$1" || fail "a click on the table did not bring it to the front"
}

start_on_periodic_table

# A mouse user: the detail window opens in front, its green values on the screen, and the table keeps the keyboard.
click_element 24
detail=$(window_named 'Χρώμιο')
wait_for 5 in_front_of "$detail" "$MAIN" || fail "the detail window opened behind the table"
wait_for 5 shows_over_table "$detail" 008200 || fail "the screen does not show the detail window's values"
# The window manager may hand the keyboard over a little after the window shows: the table must keep it for good.
holds_for 1 table_active || fail "the detail window took the keyboard from the table"

# The table in front again; the next element brings the open window back over it, where the user left it.
xdotool windowmove --sync "$detail" 40 300
moved=$(frame_top_left "$detail")
click_table "$detail"
click_element 1
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = ' Υδρογόνο   (H)' ]" || fail "hydrogen was not shown"
wait_for 5 in_front_of "$detail" "$MAIN" || fail "the open detail window stayed behind the table"
wait_for 5 shows_over_table "$detail" 008200 || fail "the screen does not show hydrogen's values"
[ "$(frame_top_left "$detail")" = "$moved" ] || fail "the detail window moved from $moved to $(frame_top_left "$detail")"

# A keyboard user: Tab and Space in the table open element after element; the focus never leaves the table.
xdotool key Tab space
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = ' Ήλιο   (He)' ]" || fail "Tab, Space did not open helium"
xdotool key Tab space
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = ' Λίθιο   (Li)' ]" || fail "a second Tab, Space did not open lithium"
holds_for 1 table_active || fail "the keyboard left the table"
in_front_of "$detail" "$MAIN" || fail "the detail window is behind the table"

# Minimized by the user, the window comes back for the next element, still in front and at its place.
xdotool windowminimize --sync "$detail"
wait_for 5 is_minimized "$detail" || fail "the detail window did not minimize"
click_element 6
wait_for 5 bash -c "! xprop -id $detail _NET_WM_STATE | grep -q HIDDEN" || fail "the minimized detail window stayed minimized"
wait_for 5 bash -c "xwininfo -id $detail | grep -q IsViewable" || fail "the restored detail window was not mapped"
wait_for 5 in_front_of "$detail" "$MAIN" || fail "the restored detail window is behind the table"
[ "$(window_title "$detail")" = " Άνθρακας   (C)" ] || fail "carbon was not shown: '$(window_title "$detail")'"
[ "$(frame_top_left "$detail")" = "$moved" ] || fail "the restored detail window moved to $(frame_top_left "$detail")"
# Once mapped, the window manager activates a restored window; the program hands the keyboard back to the table.
wait_for 5 table_active && holds_for 1 table_active || fail "the restored detail window kept the keyboard"

# Maximized by the user, then minimized: it comes back maximized.
client_geometry "$detail"
read -r frame_left frame_top <<<"$(frame_top_left "$detail")"
xdotool mousemove $((X + WIDTH / 2)) $(((frame_top + Y) / 2)) click --repeat 2 --delay 100 1
wait_for 5 is_maximized "$detail" || fail "the detail window did not maximize"
xdotool windowminimize --sync "$detail"
wait_for 5 is_minimized "$detail" || fail "the maximized detail window did not minimize"
click_table "$detail"
click_element 1
wait_for 5 bash -c "! xprop -id $detail _NET_WM_STATE | grep -q HIDDEN" || fail "the detail window stayed minimized"
is_maximized "$detail" || fail "the detail window came back not maximized"
wait_for 5 in_front_of "$detail" "$MAIN" || fail "the maximized detail window is behind the table"
close_window "$detail"
wait_for 5 bash -c "! xwininfo -id $detail 2>/dev/null | grep -q IsViewable" || fail "the detail window did not close"

# Help: the information window opens in front and active; behind the table, the next Help item brings it back.
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
wait_for 5 in_front_of "$info" "$MAIN" || fail "the information window opened behind the table"
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $info ]" || fail "the information window did not take the keyboard"
click_table "$info"
choose_menu_item Βοήθεια "Ποιος το δημιούργησε"
[ "$(window_named 'Πληροφορίες για το πρόγραμμα')" = "$info" ] || fail "the author note opened a second window"
wait_for 5 in_front_of "$info" "$MAIN" || fail "the information window stayed behind the table"
wait_for 5 shows_over_table "$info" 000000 || fail "the screen does not show the information window's text"
# It has the keyboard: Return presses its OK.
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $info ]" || fail "the information window did not take the keyboard"
xdotool key Return
wait_for 5 bash -c "! xwininfo -id $info 2>/dev/null | grep -q IsViewable" || fail "Return did not press the information window's OK"

# The race: the program is held still while the user closes a window and at once asks for it again; when it goes
# on, both arrive together, and the second must open a visible window, not refill the closed one.
hold() { kill -STOP "$app_pid"; }
release() { kill -CONT "$app_pid"; }

click_element 26
detail=$(window_named 'Σίδηρος')
xdotool windowmove --sync "$detail" 660 560
hold
click_control "$detail" Form2 Command1
click_element 47
release
silver=$(window_named 'Άργυρος')
wait_for 5 in_front_of "$silver" "$MAIN" || fail "after OK and a click at once, silver's window is behind the table"
[ "$(frame_top_left "$silver")" = "0 0" ] || fail "after OK, silver's window did not open afresh at the top-left"

xdotool windowmove --sync "$silver" 660 560
hold
close_window "$silver"
click_element 79
release
window_named 'Χρυσός' >/dev/null

choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
hold
close_window "$info"
# Back in the table, Alt, Right, Down and Return: the keyboard's way to the first item of the Help menu.
xdotool windowactivate --sync "$MAIN"
xdotool key alt Right Down Return
release
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
wait_for 5 in_front_of "$info" "$MAIN" || fail "after its close box and a Help item at once, the information window is behind"

[ "$(windows_named 'Πληροφορίες για το πρόγραμμα' | wc -l)" = 1 ] || fail "more than one information window shows"
[ "$(detail_windows | viewable | wc -l)" = 1 ] || fail "$(detail_windows | viewable | wc -l) detail windows show, not one"
program_running || fail "the program ended"
echo "PASS: in_front"
