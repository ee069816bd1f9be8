#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The windows that open centred stand with their whole frame, title bar included, centred on the screen, from the
# moment they show: the periodic table when it is restored from maximized, and the information window. Restored,
# the table's area below the menu bar is 9810 x 7710 twips (654 x 514 pixels).
source "$(dirname "$0")/session.sh"
PROGRAM=$1

# The frame's centre, less the screen's (1280 x 1024): "dx dy", in whole pixels, rounded down.
frame_off_centre() {
    local frame_left frame_top left right top bottom
    read -r frame_left frame_top <<<"$(frame_top_left "$1")"
    client_geometry "$1"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    echo "$(((2 * frame_left + left + WIDTH + right - 1280) / 2)) $(((2 * frame_top + top + HEIGHT + bottom - 1024) / 2))"
}

# An odd frame size cannot stand exactly centred: half a pixel either way is as near as it gets.
centred() {
    local dx dy
    read -r dx dy <<<"$(frame_off_centre "$1")"
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

start_on_periodic_table
# A double click on the title bar is openbox's restore.
xdotool mousemove 640 8 click --repeat 2 --delay 100 1
wait_for 10 bash -c "! xprop -id $MAIN _NET_WM_STATE | grep -q MAXIMIZED" || fail "the window did not restore"
wait_for 10 grid_shown "$MAIN" || fail "the restored table's buttons do not show"
find_grid "$MAIN"
client_geometry "$MAIN"
[ "$WIDTH" -eq 654 ] || fail "restored client width is $WIDTH"
[ $((Y + HEIGHT - GRID_Y)) -eq 514 ] || fail "restored height below the menu bar is $((Y + HEIGHT - GRID_Y))"
centred "$MAIN" || fail "the restored table's frame stands $(frame_off_centre "$MAIN") off the screen's centre"
# Every control is at its place: hydrogen still opens.
click_element 1
window_named 'Υδρογόνο' >/dev/null

# The information window: centred where it first shows, and still there once everything has settled. A window put
# right after it showed would have been seen in two places.
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
first=$(frame_top_left "$info")
centred "$info" || fail "the information window's frame stands $(frame_off_centre "$info") off the screen's centre"
sleep 0.5
[ "$(frame_top_left "$info")" = "$first" ] || fail "the information window moved from $first to $(frame_top_left "$info")"
echo "PASS: centred_frames"
