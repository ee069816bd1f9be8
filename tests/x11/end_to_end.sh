#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program on a real screen, used only through the mouse, the keyboard and the window manager, and checked
# through what the screen shows: every element in the one detail window, the colours, tooltips, the keyboard, the
# Help texts, OK buttons and close boxes.
source "$(dirname "$0")/session.sh"
PROGRAM=$1
DUMP_TABLE=$2

titles=()
while IFS= read -r line; do
    titles+=("$(sed -n 's/.*"WindowTitle": "\([^"]*\)".*/\1/p' <<<"$line")")
done < <("$DUMP_TABLE")
[ ${#titles[@]} -eq 118 ] || fail "the dump tool gave ${#titles[@]} titles"

start_on_periodic_table
shot=$(mktemp --suffix=.png)

# Colours as the screen shows them, before any other window opens.
screenshot "$shot"
declare -A category
for n in 1 2 6 7 8 9 10 15 16 17 18 34 35 36 53 54 86 118; do category[$n]=ffff00; done
for n in 5 14 32 33 51 52 84 85 116; do category[$n]=c0ffff; done
category[115]=00ff00
category[117]=00ff00
for n in $(seq 1 118); do
    control_rect Form1 "Command$n"
    # Just inside the face's lower-left corner, clear of the caption.
    colour=$(pixel_of "$shot" $((GRID_X + CL + 3)) $((GRID_Y + CT + CH - 4)))
    [ "$colour" = "${category[$n]:-ff00ff}" ] || fail "button $n's face shows #$colour"
done
[ "$(pixel_of "$shot" $((GRID_X + 640)) $((GRID_Y + 500)))" = 00ff7d ] || fail "the window colour is not RGB(0,255,125)"
# The legend's boxes, just inside their left edges, below their text.
declare -A legend=([Label26]=ff00ff [Label27]=ffff00 [Label28]=c0ffff)
for name in "${!legend[@]}"; do
    control_rect Form1 "$name"
    colour=$(pixel_of "$shot" $((GRID_X + CL + 2)) $((GRID_Y + CT + CH - 2)))
    [ "$colour" = "${legend[$name]}" ] || fail "legend box $name shows #$colour"
done
control_rect Form1 Label1
region_holds_colour "$shot" "$CW" "$CH" $((GRID_X + CL)) $((GRID_Y + CT)) ff6400 || fail "the heading is not orange"

# Tooltips: an element shows its name; the undiscovered places show none.
for n in 8 115 117; do
    element_point "$n"
    xdotool mousemove "$PX" "$PY"
    if [ "$n" = 8 ]; then
        wait_for 5 popup_window >/dev/null || fail "no tooltip on element $n"
    else
        sleep 1.5
        ! popup_window >/dev/null || fail "a tooltip shows on the undiscovered place $n"
    fi
    xdotool mousemove $((GRID_X + 640)) $((GRID_Y + 500))
    wait_for 5 eval '! popup_window >/dev/null' || fail "the tooltip did not go"
done

# Keyboard: Space on the first focus opens hydrogen; Tab moves on; Tab from 118 returns to 1.
# An empty part of the table, clear of the grid and of the detail window beside it.
focus_table() {
    click_in "$MAIN" 1000 100
    wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "a click did not make the table active"
}
focus_table
xdotool key space
detail=$(window_named 'Υδρογόνο')
# The user puts the detail window beside the table, where it stays for every later element.
xdotool windowmove --sync "$detail" 660 560
focus_table
xdotool key Tab space
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = '${titles[1]}' ]" || fail "Tab then Space did not open helium"
focus_table
xdotool key --delay 5 $(printf 'Tab %.0s' $(seq 1 116)) space
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = '${titles[117]}' ]" || fail "Tab to 118 did not open element 118"
focus_table
xdotool key Tab space
wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = '${titles[0]}' ]" || fail "Tab from 118 did not return to hydrogen"

# Every element, one after the other, in the one detail window, which stays where the user put it.
read -r left top <<<"$(frame_top_left "$detail")"
for n in $(seq 1 118); do
    click_element "$n"
    expected=${titles[$((n - 1))]}
    wait_for 5 bash -c "[ \"\$(xdotool getwindowname $detail)\" = \"\$0\" ]" "$expected" ||
        fail "button $n shows '$(xdotool getwindowname "$detail")', not '$expected'"
done
[ "$(frame_top_left "$detail")" = "$left $top" ] || fail "the detail window moved"
[ "$(detail_windows | viewable | wc -l)" = 1 ] || fail "$(detail_windows | viewable | wc -l) detail windows show, not one"
# Each click on the table brings the table forward, and each element the detail window back over it.
in_front_of "$detail" "$MAIN" || fail "the detail window is behind the table"
screenshot "$shot"
client_geometry "$detail"
region_holds_colour "$shot" 600 380 "$X" "$Y" 008200 || fail "the values are not green"

# The detail window's close box unloads it; the next element opens it again at the screen's top-left.
close_window "$detail"
wait_for 5 bash -c "! xwininfo -id $detail 2>/dev/null | grep -q IsViewable" || fail "the close box did not close the detail window"
click_element 26
detail=$(window_named 'Σίδηρος')
[ "$(frame_top_left "$detail")" = "0 0" ] || fail "reopened detail window at $(frame_top_left "$detail")"
xdotool windowmove --sync "$detail" 660 560

# Help: the About text, then the author note, in one information window; OK closes it; the close box too.
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
choose_menu_item Βοήθεια "Ποιος το δημιούργησε"
[ "$(window_named 'Πληροφορίες για το πρόγραμμα')" = "$info" ] || fail "the author note opened a second window"
in_front_of "$info" "$MAIN" || fail "the information window is behind the table"
click_control "$info" Form02 Command1
wait_for 5 bash -c "! xwininfo -id $info 2>/dev/null | grep -q IsViewable" || fail "OK did not close the information window"
choose_menu_item Βοήθεια "Ποιος το δημιούργησε"
info=$(window_named 'Πληροφορίες για το πρόγραμμα')
close_window "$info"
wait_for 5 bash -c "! xwininfo -id $info 2>/dev/null | grep -q IsViewable" || fail "the close box did not close the information window"

# Exit with every window open.
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
window_named 'Πληροφορίες για το πρόγραμμα' >/dev/null
choose_menu_item Αρχείο Έξοδος
wait_for 10 program_ended || fail "Exit did not end the program"
wait "$app_pid" || fail "the program exited with status $?"
rm -f "$shot"
echo "PASS: end_to_end"
