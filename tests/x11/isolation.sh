#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A short session of the real program under strace: it writes no file, reads no settings of its own and talks to no
# other program. Allowed, as the platform's and not the program's: the X display connection; the D-Bus session bus
# that Qt's accessibility bridge looks up (the test's own, as a desktop has one); fontconfig's cache and
# configuration; Qt's own qt.conf and logging rules (qtlogging.ini).
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_desktop
log=$(mktemp)
home=$(mktemp -d)
HOME=$home XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=xcb \
    strace -f -qq -o "$log" -e trace=%file,%network,execve "$PROGRAM" >/dev/null 2>&1 &
tracer=$!
x11_pids+=("$tracer")
wait_for 10 pgrep -P "$tracer" >/dev/null || fail "the program did not start under strace"
app_pid=$(pgrep -P "$tracer")
wait_for_periodic_table
click_element 29
window_named 'Χαλκός' >/dev/null
# The menus from the keyboard: the accessibility bus, which names them to the mouse's helper, is no part of this run.
choose_with_keys Right Return
window_named 'Πληροφορίες' >/dev/null
choose_with_keys Up Return
wait_for 10 bash -c "! kill -0 $tracer 2>/dev/null" || fail "the program did not end"

problems=$(awk -v home="$home" '
    # Files opened for writing, but for the null device and fontconfig cache.
    /open/ && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ && !/"\/dev\/null"/ && !/fontconfig/ { print "writes: " $0 }
    /^[0-9]+ +(creat|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat|rmdir|link|linkat|symlink|symlinkat|truncate)\(/ \
        && !/fontconfig/ && !/= -1/ { print "changes a file: " $0 }
    # Settings: anything read from a configuration directory that is not fontconfig or Qt logging.
    /\/(\.config|etc\/xdg)\// && !/fontconfig/ && !/QtProject\/qtlogging\.ini/ { print "settings: " $0 }
    /"\/[^"]*\.(conf|ini)"/ && !/fontconfig|\/etc\/fonts\/|\.fonts\.conf"|qtlogging\.ini|\/qt6?\.conf"/ { print "settings: " $0 }
    # Other programs: any program but this one.
    /execve\(/ && NR > 1 { print "runs: " $0 }
    # Sockets: only the local kind, connected only to the display or to D-Bus.
    /socket\(/ && !/AF_UNIX/ && !/= -1/ { print "network socket: " $0 }
    /connect\(/ && !/= -1/ && !/X11-unix/ && !/[Dd][Bb]us|\/bus"/ { print "talks to: " $0 }
' "$log")
if [ -n "$problems" ]; then
    echo "$problems" | head -n 20 >&2
    fail "the program reached outside itself"
fi
grep -q 'connect(.*X11-unix' "$log" || fail "the trace shows no display connection: strace saw nothing"
rm -rf "$log" "$home"
echo "PASS: isolation"
