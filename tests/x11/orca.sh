#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind student with the screen reader Orca, and what Orca says: the table's title and hydrogen; silver, typed as 47
# and said once; Space, which announces silver and leaves the keyboard in the table; F6 into silver's window, whose
# title and 21 captions with their values Orca reads in the window's order, down the left column, then the right, and
# whose values its flat review reads line by line, each with its caption; F6
# back to silver in the table; then californium, whose window holds empty values and a dash; F10, the File menu.
# Orca runs with a home of the test's own and a debug log, whose SPEECH OUTPUT lines are what it says; speech goes to
# speech-dispatcher's dummy module, on ALSA's null device. Orca refuses to start while another Orca runs as the same
# user: CTest runs this test alone (a resource lock), and it fails, saying why, where another one runs.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

# What Orca must say in silver's and in californium's window, the captions without their placing blanks, the raised
# digits as digits, in the window's order; typed in from the table.
silver=(
    "Ατομικός Αριθμός (Ζ) 47"
    "Έτος ανακάλυψης αρχαιότητα"
    "Φυσική κατάσταση Στερεό"
    "Σχετική ατομική μάζα (u) 107.8682"
    "Σημείο τήξης (C) 961.78"
    "Σημείο βρασμού (C) 2162"
    "Πυκνότητα (g/mL) 10.5"
    "Ατομική ακτίνα (A) 1.75"
    "Ομοιοπολική ακτίνα (A) 1.34"
    "Ενθαλπία Τήξης (kJ/mol) 11.28"
    "Ενθαλπία εξαέρωσης (kJ/mol) 250.58"
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων 107,109"
    "Αριθμοί οξείδωσης +1"
    "Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:18,O:1"
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Kr  4d10  5s1"
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 7.576 , 21.49 , 34.83"
    "Ηλεκτρονιοσυγγένια (kJ/mol) 125.6"
    "Ηλεκτραρνητικότητα κατά Pauling 1.93"
    "Θερμική αγωγιμότητα (W/cm*K) 4.29"
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm) 630*10 εις την 3"
    "Ειδική θερμότητα (J/g*K) 0.235"
)
californium=(
    "Ατομικός Αριθμός (Ζ) 98"
    "Έτος ανακάλυψης 1950"
    "Φυσική κατάσταση Στερεό"
    "Σχετική ατομική μάζα (u) 251"
    "Σημείο τήξης (C)"
    "Σημείο βρασμού (C)"
    "Πυκνότητα (g/mL)"
    "Ατομική ακτίνα (A)"
    "Ομοιοπολική ακτίνα (A)"
    "Ενθαλπία Τήξης (kJ/mol)"
    "Ενθαλπία εξαέρωσης (kJ/mol)"
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων τεχνητό ραδιενεργό"
    "Αριθμοί οξείδωσης +3"
    "Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:32,O:28,P:8,Q:2"
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Rn 5f10 7s2"
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 6.30"
    "Ηλεκτρονιοσυγγένια (kJ/mol)"
    "Ηλεκτραρνητικότητα κατά Pauling"
    "Θερμική αγωγιμότητα (W/cm*K) 0.1"
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm) -"
    "Ειδική θερμότητα (J/g*K)"
)

# Silver's window in Orca's flat review, line by line from the top, each value with its caption, a row's two values
# on one line: as the window shows them.
silver_lines=(
    "Ατομικός Αριθμός (Ζ) 47 Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων 107,109"
    "Έτος ανακάλυψης αρχαιότητα Αριθμοί οξείδωσης +1"
    "Φυσική κατάσταση Στερεό Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:18,O:1"
    "Σχετική ατομική μάζα (u) 107.8682"
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Kr  4d10  5s1"
    "Σημείο τήξης (C) 961.78"
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 7.576 , 21.49 , 34.83"
    "Σημείο βρασμού (C) 2162"
    "Ηλεκτρονιοσυγγένια (kJ/mol) 125.6"
    "Πυκνότητα (g/mL) 10.5"
    "OK Ηλεκτραρνητικότητα κατά Pauling 1.93"
    "Ατομική ακτίνα (A) 1.75"
    "Θερμική αγωγιμότητα (W/cm*K) 4.29"
    "Ομοιοπολική ακτίνα (A) 1.34"
    "Ενθαλπία Τήξης (kJ/mol) 11.28 Ηλεκτρική αγωγιμότητα (1/Ω*cm) 630*10 εις την 3"
    "Ενθαλπία εξαέρωσης (kJ/mol) 250.58"
    "Ειδική θερμότητα (J/g*K) 0.235"
)

other=$(pgrep -u "$(id -u)" -x orca | head -n 1 || true)
[ -z "$other" ] || fail "another Orca runs as this user (process $other): Orca refuses to start beside it"

# A home, settings, runtime folder and sound device of the test's own, for speech-dispatcher and Orca alike; the tag
# finds whatever they started when the test ends.
reader=$(mktemp -d)
export HOME=$reader/home XDG_CONFIG_HOME=$reader/config XDG_DATA_HOME=$reader/data XDG_CACHE_HOME=$reader/cache \
    XDG_RUNTIME_DIR=$reader/run GSETTINGS_BACKEND=memory ORCA_TEST_TAG=$reader
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$reader/log"
chmod 0700 "$XDG_RUNTIME_DIR"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
LogLevel 3
LogDir "default"
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Timeout 0
CONF
log=$reader/log/orca.log

end_reader() {
    cleanup
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] || continue
        # A process may end between the look and the kill.
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "ORCA_TEST_TAG=$reader" && kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$reader"
}
trap end_reader EXIT

start_desktop
start_accessibility_bus
# In the foreground, as the test's own child: a daemon would outlive the test.
speech-dispatcher --run-single --timeout 0 --log-dir "$reader/log" >"$reader/log/speechd.out" 2>&1 &
x11_pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(tail -n 5 "$reader/log/speechd.out")"
spd-say --wait test || fail "speech-dispatcher cannot speak to its dummy module"
/usr/bin/python3 "$(dirname "$0")/orca_logged.py" --debug-file="$log" >"$reader/log/orca.out" 2>&1 &
orca_pid=$!
x11_pids+=("$orca_pid")
orca_ready() {
    grep -q 'ORCA: Starting ATSPI registry' "$log" 2>/dev/null || ! kill -0 "$orca_pid" 2>/dev/null
}
wait_for 30 orca_ready && kill -0 "$orca_pid" 2>/dev/null || fail "Orca did not start: $(tail -n 5 "$reader/log/orca.out")"
grep -q 'Using speech server factory: speechdispatcherfactory' "$log" || fail "Orca found no speech server"

# What Orca has said, one utterance a line, without its voice settings; and what it said since a mark.
# Orca logs an utterance as '…' followed by its voice, '…'{…} or '…'[{…}].
said() {
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \?\[\?{.*}\]\?$/\1/p" "$log"
}
export log
export -f said
mark() {
    said | wc -l
}
said_since() { # mark
    said | tail -n +$(($1 + 1))
}
# Waits for an utterance since the mark that matches a pattern (grep -E); fails with what Orca said instead.
hears() { # mark pattern what
    wait_for 10 bash -c "said | tail -n +$(($1 + 1)) | grep -qE -- \"\$0\"" "$2" ||
        fail "$3: Orca said: $(said_since "$1" | tr '\n' '|')"
}
# The dialog's reading since the mark, after its title and role: its values, one a line (Orca ends it with a full
# stop of its own where it says more after it).
dialog_read() { # mark title
    said_since "$1" | grep -F -- "$2 dialog " | tail -n 1 | sed "s/^.*dialog //; s/\\.\$//; s/\\. /\\n/g"
}
# Flat review, a line a key (KP_Home the line above, KP_Page_Up the line below, in Orca's desktop layout): each key must
# bring the next line expected.
reviews() { # key what lines...
    local key=$1 what=$2 line from
    shift 2
    for line in "$@"; do
        from=$(mark)
        xdotool key "$key"
        wait_for 10 bash -c "said | tail -n +$((from + 1)) | grep -qFx -- \"\$0\"" "$line" ||
            fail "$what: $key brought $(said_since "$from" | tr '\n' '|'), not '$line'"
    done
}

reads_values() { # mark title what expected...
    local from=$1 title=$2 what=$3
    shift 3
    local expected
    printf -v expected '%s\n' "$@"
    [ "$(dialog_read "$from" "$title")" = "${expected%$'\n'}" ] ||
        fail "$what: Orca read $(diff <(printf '%s' "$expected") <(dialog_read "$from" "$title") | head -n 12)"
}

at=$(mark)
accessible=1
start_program
MAIN=$(window_named 'ΠΕΡΙΟΔΙΚΟΣ')
xdotool windowactivate --sync "$MAIN"
hears "$at" '^ΠΕΡΙΟΔΙΚΟΣ  ΠΙΝΑΚΑΣ  Πλαστόνιος \(Χημικός\)  plastonios@example\.org frame' "the table's title"
hears "$at" '^Υδρογόνο, 1, αμέταλλο push button' "hydrogen, with its class"

at=$(mark)
xdotool type 47
hears "$at" '^Άργυρος, 47, μέταλλο push button' "typing 47"
at=$(mark)
xdotool key space
hears "$at" '^notification Άργυρος \(Ag\)$' "Space on silver"
[ "$(said_since 0 | grep -c '^Άργυρος, 47')" = 1 ] || fail "silver was said more than once: $(said_since 0 | tr '\n' '|')"
[ "$(xdotool getactivewindow)" = "$MAIN" ] || fail "Space took the keyboard from the table"

at=$(mark)
xdotool key F6
hears "$at" '^OK push button' "F6 into silver's window"
reads_values "$at" " Άργυρος    (Ag)" "F6 into silver's window" "${silver[@]}"

# From OK's line up to the top, then down to the bottom.
reviews KP_Home "flat review up silver's window" \
    "${silver_lines[9]}" "${silver_lines[8]}" "${silver_lines[7]}" "${silver_lines[6]}" "${silver_lines[5]}" \
    "${silver_lines[4]}" "${silver_lines[3]}" "${silver_lines[2]}" "${silver_lines[1]}" "${silver_lines[0]}"
reviews KP_Page_Up "flat review down silver's window" "${silver_lines[@]:1}"

at=$(mark)
xdotool key F6
hears "$at" '^Άργυρος, 47, μέταλλο push button' "F6 back to the table"

# Escape ends the text typed before, whenever it was.
xdotool key Escape
at=$(mark)
xdotool type 98
hears "$at" '^Καλιφόρνιο, 98, μέταλλο push button' "typing 98"
xdotool key space
hears "$at" '^notification Καλιφόρνιο \(Cf\)$' "Space on californium"
at=$(mark)
xdotool key F6
hears "$at" '^OK push button' "F6 into californium's window"
reads_values "$at" " Καλιφόρνιο    (Cf)" "F6 into californium's window" "${californium[@]}"

at=$(mark)
xdotool key F6
hears "$at" '^Καλιφόρνιο, 98, μέταλλο push button' "F6 back to the table"
at=$(mark)
xdotool key F10
hears "$at" '^Αρχείο\.?$' "F10"

program_running || fail "the program ended"
# Qt's accessibility bridge asks the reader about each key before the program takes it, and says so on standard error
# when the answer is late, as while Orca reads out a window; the key then goes to the program all the same.
others=$(grep -v '^QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply"' "$program_err" || true)
[ -z "$others" ] || fail "the program wrote to its standard error: $(head -n 5 <<<"$others")"
echo "PASS: orca"
