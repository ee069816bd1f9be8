#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop without a printing system: Ctrl+P still opens the preview, whose print dialog offers what Qt offers then
# (a PDF file) and cancelled writes nothing; File › Αποθήκευση ως PDF… saves the table under the name typed, ".pdf"
# added; nothing hangs and nothing reaches standard error.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

out=$(mktemp -d)
end_test() {
    cleanup
    rm -rf "$out"
}
trap end_test EXIT
# A CUPS socket that does not exist: no server answers.
export CUPS_SERVER=$out/no-cups.sock
start_on_periodic_table

xdotool windowactivate --sync "$MAIN"
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "the table did not take the keyboard"
xdotool key ctrl+p
preview=$(window_named '^Εκτύπωση$')
accessible_extents Εκτύπωση Print
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
dialog=$(window_named '^Print$')
# With no printer, the dialog offers a PDF file, as Qt does.
accessible_extents "Print to File (PDF)"
wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $dialog ]" || fail "the print dialog did not take the keyboard"
xdotool key Escape
wait_for 10 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "Escape did not close the print dialog"
close_window "$preview"
wait_for 10 bash -c "! xwininfo -id $preview 2>/dev/null | grep -q IsViewable" || fail "the preview did not close"
# Qt's PDF printer would have written into the working folder, under the table's title.
no_file_written() {
    [ -z "$(ls -A "$out")" ] && ! compgen -G "$PWD/*plastonios@example.org.pdf" >/dev/null
}
holds_for 1 no_file_written || fail "a cancelled print wrote a file"

choose_menu_item Αρχείο "Αποθήκευση ως PDF…"
save=$(window_named '^Αποθήκευση ως PDF$')
wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $save ]" || fail "the save dialog did not take the keyboard"
# The name field has the keyboard, the offered name selected: typing replaces it.
xdotool key ctrl+a
xdotool type --delay 20 "$out/table"
xdotool key Return
wait_for 10 test -s "$out/table.pdf" || fail "nothing was saved as $out/table.pdf: $(ls -A "$out")"
wait_for 10 bash -c "! xwininfo -id $save 2>/dev/null | grep -q IsViewable" || fail "the save dialog stayed open"
grep -q 'Ag' <<<"$(pdftotext "$out/table.pdf" -)" || fail "the saved PDF does not hold the table"
program_running || fail "the program ended"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: print_without_cups"
