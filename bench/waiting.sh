# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Waiting on a condition, for the benchmark's runs: time is counted on the clock, in fractions of a second, never in
# whole seconds. Source it.

# Polls a command until it succeeds, for up to $1 seconds (a fraction allowed: 0.5), counted on the clock, not in
# whole seconds; it tries at least once.
wait_for() {
    local limit=$1
    shift
    local deadline
    deadline=$(micros_after "$limit")
    until "$@"; do
        [ "$(micros_after 0)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Microseconds since the epoch, $1 seconds from now.
micros_after() {
    local now=${EPOCHREALTIME/./} whole=${1%.*} fraction=
    [[ $1 == *.* ]] && fraction=${1#*.}
    fraction=${fraction}000000
    echo $((now + ${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

# Whether a command succeeds at every look for $1 seconds: the state it checks has settled and holds.
holds_for() {
    local seconds=$1
    shift
    local deadline
    deadline=$(micros_after "$seconds")
    while [ "$(micros_after 0)" -lt "$deadline" ]; do
        "$@" || return 1
        sleep 0.05
    done
}
