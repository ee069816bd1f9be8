#!/usr/bin/env bash
# Restored from maximized, the periodic table's area below the menu bar is 9810 x 7710 twips (654 x 514 pixels),
# and the window stands centred on the screen.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table
# A double click on the title bar is openbox's restore.
xdotool mousemove 640 8 click --repeat 2 --delay 100 1
wait_for 10 bash -c "! xprop -id $MAIN _NET_WM_STATE | grep -q MAXIMIZED" || fail "the window did not restore"
sleep 0.5
find_grid "$MAIN"
client_geometry "$MAIN"
[ "$WIDTH" -eq 654 ] || fail "restored client width is $WIDTH"
[ $((Y + HEIGHT - GRID_Y)) -eq 514 ] || fail "restored height below the menu bar is $((Y + HEIGHT - GRID_Y))"
read -r frame_left frame_top <<<"$(frame_top_left "$MAIN")"
extents=$(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r left right top bottom <<<"$extents"
centre_x=$((frame_left + (left + WIDTH + right) / 2))
centre_y=$((frame_top + (top + HEIGHT + bottom) / 2))
# The screen is 1280 x 1024; the window manager may round by its frame's size.
[ $((centre_x - 640)) -le $((left + right)) ] && [ $((640 - centre_x)) -le $((left + right)) ] ||
    fail "restored window's centre x is $centre_x"
[ $((centre_y - 512)) -le $((top + bottom)) ] && [ $((512 - centre_y)) -le $((top + bottom)) ] ||
    fail "restored window's centre y is $centre_y"
# Every control is at its place: hydrogen still opens.
click_element 1
window_named 'Υδρογόνο' >/dev/null
echo "PASS: restore_centred"
