#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A teacher prints: Ctrl+P in the table opens the print preview, its Print button the print dialog, whose Print sends
# the job to the desktop's printing system; the job arrives as a PDF with the whole table on it. Silver's values are
# printed from its window the same way, and File › Εκτύπωση… opens the same preview, which printed nothing when
# closed. The printing system is a CUPS server of the test's own, whose one queue writes each job into a folder.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

cups_dir=$(mktemp -d)
jobs_dir=$cups_dir/jobs
# The scheduler runs its backends as lp, which writes the jobs here.
mkdir -m 0777 "$jobs_dir"
chmod 0755 "$cups_dir"
end_cups() {
    cleanup
    rm -rf "$cups_dir"
}
trap end_cups EXIT

# The scheduler's own configuration, state and programs in the test's folder, and a socket there that only this test's
# programs are pointed at (CUPS_SERVER). Its backends are the system's but one: a queue that keeps each job as a file.
start_cups() {
    mkdir -p "$cups_dir"/{spool,cache,state,log,bin/backend}
    ln -s /usr/lib/cups/daemon "$cups_dir/bin/daemon"
    cat >"$cups_dir/bin/backend/keep" <<'BACKEND'
#!/bin/sh
# Keeps the job's document in the folder that the device URI names (keep:/folder); lists no devices.
[ $# -eq 0 ] && exit 0
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"${DEVICE_URI#keep:}/job-$1"
BACKEND
    chmod 0755 "$cups_dir/bin" "$cups_dir/bin/backend" "$cups_dir/bin/backend/keep"
    cat >"$cups_dir/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$cups_dir/cups-files.conf" <<CONF
ServerRoot $cups_dir
ServerBin $cups_dir/bin
DataDir /usr/share/cups
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool
CacheDir $cups_dir/cache
StateDir $cups_dir/state
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
Printcap $cups_dir/printcap
User lp
Group lp
CONF
    /usr/sbin/cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" >"$cups_dir/cupsd.out" 2>&1 &
    x11_pids+=($!)
    export CUPS_SERVER=$cups_dir/cups.sock
    wait_for 10 bash -c "lpstat -r 2>/dev/null | grep -q 'scheduler is running'" || fail "the CUPS server did not start: $(tail -n 5 "$cups_dir/cupsd.out")"
    # A queue without a driver passes the program's PDF on as it is.
    lpadmin -p classroom -E -v "keep:$jobs_dir" -m raw 2>/dev/null || fail "lpadmin could not add the queue"
    lpadmin -d classroom || fail "lpadmin could not make the queue the default"
}

the_job() {
    ls "$jobs_dir"/job-* 2>/dev/null | head -n 1
}

no_job() {
    [ -z "$(the_job)" ]
}

# Clicks the preview's Print button, then presses Return in the print dialog, whose default button is Print, once it
# has the keyboard; waits for the job to arrive and for the preview to close.
print_from_preview() {
    local preview
    preview=$(window_named '^Εκτύπωση$')
    accessible_extents Εκτύπωση Print
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    local dialog
    dialog=$(window_named '^Print$')
    wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $dialog ]" || fail "the print dialog did not take the keyboard"
    xdotool key Return
    wait_for 30 bash -c "ls '$jobs_dir'/job-* >/dev/null 2>&1" || fail "no print job arrived: $(tail -n 5 "$cups_dir/log/error_log")"
    wait_for 10 bash -c "! xwininfo -id $preview >/dev/null 2>&1 || ! xwininfo -id $preview | grep -q IsViewable" ||
        fail "the preview stayed open after printing"
}

# The job is a PDF on one page of the given orientation that holds these words.
check_job() {
    local orientation=$1 job
    shift
    job=$(the_job)
    [ "$(head -c 5 "$job")" = "%PDF-" ] || fail "the job is no PDF: $(head -c 40 "$job" | od -c | head -n 2)"
    local size pages text
    pages=$(pdfinfo "$job" | sed -n 's/^Pages: *//p')
    [ "$pages" = 1 ] || fail "the job has $pages pages"
    size=$(pdfinfo "$job" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
    read -r width height <<<"$size"
    if [ "$orientation" = landscape ]; then
        awk -v w="$width" -v h="$height" 'BEGIN { exit !(w > h) }' || fail "the page is $size, not landscape"
    else
        awk -v w="$width" -v h="$height" 'BEGIN { exit !(w < h) }' || fail "the page is $size, not portrait"
    fi
    text=$(pdftotext "$job" -)
    local word
    for word in "$@"; do
        grep -qF -- "$word" <<<"$text" || fail "the printed page has no '$word'"
    done
    rm -f "$job"
}

start_cups
start_on_periodic_table

# Ctrl+P in the table.
xdotool windowactivate --sync "$MAIN"
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "the table did not take the keyboard"
xdotool key ctrl+p
print_from_preview
check_job landscape ΠΕΡΙΟΔΙΚΟΣ ΠΙΝΑΚΑΣ Λανθανίδες Ακτινίδες Μέταλλα Αμέταλλα Επαμφοτερίζοντα "1 H" "47" "Ag" \
    "118" "Uuo" "57" "La" "103" "Lr"

# Silver's window, with the keyboard in it, then Ctrl+P.
click_element 47
detail=$(window_named 'Άργυρος')
click_control "$detail" Form2 Label22
wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $detail ]" || fail "a click in the detail window did not activate it"
xdotool key ctrl+p
print_from_preview
check_job portrait "Άργυρος" "(Ag)" "Πυκνότητα" "10.5" "K:2,L:8,M:18,N:18,O:1" "961.78"

# File › Εκτύπωση…, closed without printing: no job.
choose_menu_item Αρχείο "Εκτύπωση…"
preview=$(window_named '^Εκτύπωση$')
close_window "$preview"
wait_for 10 bash -c "! xwininfo -id $preview 2>/dev/null | grep -q IsViewable" || fail "the preview did not close"
holds_for 2 no_job || fail "closing the preview printed: $(the_job)"
program_running || fail "the program ended"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
echo "PASS: print_table"
