#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A user copies from the detail window: Ctrl+C in silver's window puts its title and values on the clipboard, as
# plain text and as HTML; a value dragged over with the mouse shows highlighted, and Ctrl+C then copies it alone.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

# Typed in from the table: the captions without their placing blanks, a tab, the values as stored, blanks included,
# the raised digits as Unicode superscripts.
lines=(
    "Άργυρος (Ag)"
    "Έτος ανακάλυψης\t αρχαιότητα"
    "Φυσική κατάσταση\tΣτερεό "
    "Σχετική ατομική μάζα (u)\t 107.8682"
    "Ατομικός Αριθμός (Ζ)\t 47"
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων\t 107,109"
    "Κατανομή ηλεκτρονίων σε στοιβάδες\t K:2,L:8,M:18,N:18,O:1"
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες\t Kr  4d¹⁰  5s¹"
    "Σημείο τήξης (C)\t 961.78"
    "Σημείο βρασμού (C)\t 2162"
    "Πυκνότητα (g/mL)\t 10.5"
    "Ατομική ακτίνα (A)\t 1.75"
    "Ενθαλπία εξαέρωσης (kJ/mol)\t 250.58"
    "Ενθαλπία Τήξης (kJ/mol)\t 11.28"
    "Δυναμικό ιονισμού (1, 2, 3) (eV)\t 7.576 , 21.49 , 34.83"
    "Ηλεκτραρνητικότητα κατά Pauling\t 1.93"
    "Ειδική θερμότητα (J/g*K)\t 0.235"
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm)\t 630*10³"
    "Θερμική αγωγιμότητα (W/cm*K)\t 4.29"
    "Αριθμοί οξείδωσης\t +1"
    "Ομοιοπολική ακτίνα (A)\t 1.34"
    "Ηλεκτρονιοσυγγένια (kJ/mol)\t 125.6"
)
printf -v silver '%b\n' "${lines[@]}"
silver=${silver%$'\n'}

# What the X clipboard holds in a format; nothing while no program owns it.
clipboard() {
    xclip -o -selection clipboard -t "$1" 2>/dev/null
}

clipboard_holds() {
    [ "$(clipboard "$1")" = "$2" ]
}

detail_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$detail" ]
}

start_on_periodic_table
click_element 47
detail=$(window_named 'Άργυρος')
# The detail window opens without the focus; a click on a caption gives it the focus, as a user does.
click_control "$detail" Form2 Label22
wait_for 10 detail_active || fail "a click in the detail window did not activate it"

xdotool key --clearmodifiers ctrl+c
wait_for 10 clipboard_holds UTF8_STRING "$silver" ||
    fail "Ctrl+C put on the clipboard: $(clipboard UTF8_STRING | diff <(echo "$silver") - | head -n 10)"
grep -qF '<tr><td>Ηλεκτρική αγωγιμότητα (1/Ω*cm)</td><td> 630*10<sup>3</sup></td></tr>' <<<"$(clipboard text/html)" ||
    fail "the HTML on the clipboard is: $(clipboard text/html | head -c 300)"

# Over the conductivity, from its label's left edge to the window's right edge, the label running on beyond it.
client_geometry "$detail"
control_rect Form2 Label17
row=$((Y + CT + CH / 2))
highlight=308cc6 # the highlight of Qt's own palette, with no desktop theme
screenshot "${TMPDIR:-/tmp}/copy-before-$$.png"
! region_holds_colour "${TMPDIR:-/tmp}/copy-before-$$.png" $((WIDTH - CL)) "$CH" $((X + CL)) $((Y + CT)) "$highlight" ||
    fail "the conductivity shows highlighted before it is selected"
xdotool mousemove $((X + CL + 1)) "$row" mousedown 1 mousemove $((X + WIDTH - 2)) "$row" mouseup 1
screenshot "${TMPDIR:-/tmp}/copy-after-$$.png"
region_holds_colour "${TMPDIR:-/tmp}/copy-after-$$.png" $((WIDTH - CL)) "$CH" $((X + CL)) $((Y + CT)) "$highlight" ||
    fail "the selected conductivity does not show highlighted"
rm -f "${TMPDIR:-/tmp}/copy-before-$$.png" "${TMPDIR:-/tmp}/copy-after-$$.png"

xdotool key --clearmodifiers ctrl+c
wait_for 10 clipboard_holds UTF8_STRING " 630*10³" ||
    fail "Ctrl+C over the selection put on the clipboard: '$(clipboard UTF8_STRING | head -c 300)'"
[ "$(clipboard text/html)" = '<html><head><meta charset="utf-8"></head><body> 630*10<sup>3</sup></body></html>' ] ||
    fail "the selection's HTML on the clipboard is: $(clipboard text/html)"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: copy_values"
