#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves the real-window checks against the faults they name. For each row of faults.tsv, a one-line change to the
# program or to the test harness, it builds the program with that fault in a scratch copy of the tree, runs the test
# that should catch it, and expects the test to fail with the check's message. It prints one row a fault:
# "caught" with the message the test gave, or "NOT CAUGHT" (the test passed, or failed with another message), or
# "NOT APPLIED" (the change matched no line: the fault list has drifted from the code).
#
# By hand, after tools/test.sh has set the machine up: tests/faults/drill.sh [extended regex over the rows], for
# example tests/faults/drill.sh in_front. Each fault costs an incremental build and one test run; the whole list
# takes about half an hour. The exit status is 0 when every fault was caught.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
filter=${1:-.}
work=${DRILL_DIR:-${TMPDIR:-/tmp}/fault-drill}
src=$work/src
build=$work/build

# A scratch copy of the tree as it stands, committed or not, without its build folders.
rm -rf "$src"
mkdir -p "$src"
(cd "$top" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -) | tar -xf - -C "$src"
[ -f "$build/build.ninja" ] || cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
build_program() {
    cmake --build "$build" --target periodictable dump_controls dump_table kwin_input >"$work/build.log" 2>&1
}
build_program || { tail -n 20 "$work/build.log"; echo "the unchanged tree does not build" >&2; exit 1; }

proven=0 missed=0
printf '%s\t%s\t%s\t%s\n' result test fault message
while IFS=$'\t' read -r test file change expected; do
    [[ -z $test || $test == \#* ]] && continue
    grep -Eq -- "$filter" <<<"$test $file $change $expected" || continue
    cp "$src/$file" "$work/original"
    sed -i -e "$change" "$src/$file"
    result="" message=""
    if cmp -s "$src/$file" "$work/original"; then
        result="NOT APPLIED"
    elif [ "$(diff "$work/original" "$src/$file" | grep -c '^[<>]')" -gt 2 ]; then
        result="NOT APPLIED" message="the change touched more than one line"
    elif ! build_program; then
        result="NOT APPLIED" message="the faulty program does not build: $(grep -m1 error "$work/build.log")"
    else
        output=$(ctest --test-dir "$build" -R "^${test}\$" --output-on-failure --timeout 600 2>&1) && passed=1 || passed=0
        message=$(grep -m1 -E '^(FAIL: |FAIL!|atspi.py: )' <<<"$output" || true)
        [ "$(grep -c "tests passed" <<<"$output")" -gt 0 ] || { result="NOT APPLIED"; message="no test named $test"; }
        if [ -z "$result" ]; then
            if [ "$passed" = 0 ] && grep -qF -- "$expected" <<<"$message"; then
                result=caught
            else
                result="NOT CAUGHT"
                [ "$passed" = 1 ] && message="the test passed"
            fi
        fi
    fi
    cp "$work/original" "$src/$file"
    if [ "$result" = caught ]; then proven=$((proven + 1)); else missed=$((missed + 1)); fi
    printf '%s\t%s\t%s: %s\t%s\n' "$result" "$test" "$file" "$change" "$message"
done <"$(dirname "$0")/faults.tsv"
build_program || true
echo "$proven caught, $missed not"
[ "$missed" -eq 0 ]
