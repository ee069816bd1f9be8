#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A run in the Debian 13 root killed outright, as CTest kills a test past its time: nothing it started and no mount it
# made may be left. The mounts live in the run's own mount namespace, which goes with its last process; none may show
# in this one at any time. Argument: tools/debian13.sh.
set -uo pipefail
debian13=$1
root=${DEBIAN13_ROOT:-/var/cache/periodic-table/debian13}
tag="periodic-killed-entry-$$"

leaked_mounts() {
    grep -e "^$tag " -e " $root/" /proc/mounts
}

# A process in the root, named by the tag, with a mount of its own there, as a desktop test makes them.
setsid "$debian13" run /bin/bash -c "mount -t tmpfs $tag /mnt && exec -a $tag sleep 600" &
entry=$!
inside=""
for _ in $(seq 100); do
    inside=$(pgrep -f "^$tag 600" | head -n 1)
    [ -n "$inside" ] && grep -q "^$tag " "/proc/$inside/mounts" 2>/dev/null && break
    inside=""
    sleep 0.1
done
[ -n "$inside" ] || { echo "FAIL: the run in the root did not start its process and mount"; kill -9 "$entry"; exit 1; }
[ "$(readlink "/proc/$inside/root")" = "$(readlink -f "$root")" ] ||
    { echo "FAIL: the run's process is not in the root"; kill -9 "$entry"; exit 1; }
! leaked_mounts || { echo "FAIL: the run's mounts show outside it"; kill -9 "$entry"; exit 1; }

kill -9 "$entry"
wait "$entry" 2>/dev/null
for _ in $(seq 50); do
    pgrep -f "^$tag 600" >/dev/null || break
    sleep 0.1
done
if pgrep -af "^$tag 600" || leaked_mounts; then
    echo "FAIL: the killed run left the above behind"
    exit 1
fi
echo "PASS: a killed run in the root left no process and no mount"
