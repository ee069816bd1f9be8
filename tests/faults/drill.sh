#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves the real-window checks against the faults they name. For each row of faults.tsv, a one-line change to the
# program or to the test harness, it builds the program with that fault in a scratch copy of the tree, runs the test
# that should catch it, and expects the test to fail with the check's message. It prints one row a fault:
# "caught" with the message the test gave, or "NOT CAUGHT" (the test passed, or failed with another message), or
# "NOT APPLIED" (the change matched no line: the fault list has drifted from the code). A test named debian13_NAME is
# the test NAME built and run inside the Debian 13 root (tools/debian13.sh), which must exist.
#
# By hand, after tools/test.sh has set the machine up: tests/faults/drill.sh [extended regex over the rows], for
# example tests/faults/drill.sh in_front. Each fault costs an incremental build and one test run; the whole list
# takes about half an hour. The exit status is 0 when every fault was caught. A run over the whole list keeps its
# result beside the list, in drill-result.tsv, headed by the commit it ran on: the result is committed with the tree.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
filter=${1:-.}
kept=$(mktemp)
trap 'rm -f "$kept"' EXIT
work=${DRILL_DIR:-${TMPDIR:-/tmp}/fault-drill}
src=$work/src
build=$work/build

# A scratch copy of the tree as it stands, committed or not, without its build folders.
rm -rf "$src"
mkdir -p "$src"
(cd "$top" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -) | tar -xf - -C "$src"
[ -f "$build/build.ninja" ] || cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The Debian 13 build lies under the scratch folder too, which the root sees at the same place (it shares /tmp).
debian13=("$top/tools/debian13.sh" run)
build13=$work/build-debian13
build_program() {
    local targets=(periodictable dump_controls dump_table kwin_input)
    if [[ ${1:-} == debian13 ]]; then
        [ -f "$build13/build.ninja" ] ||
            "${debian13[@]}" cmake -S "$src" -B "$build13" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                -DDEBIAN13_TESTS=OFF >/dev/null
        "${debian13[@]}" cmake --build "$build13" --target "${targets[@]}" >"$work/build.log" 2>&1
    else
        cmake --build "$build" --target "${targets[@]}" >"$work/build.log" 2>&1
    fi
}
build_program || { tail -n 20 "$work/build.log"; echo "the unchanged tree does not build" >&2; exit 1; }

proven=0 missed=0
printf '%s\t%s\t%s\t%s\n' result test fault message
while IFS=$'\t' read -r test file change expected; do
    [[ -z $test || $test == \#* ]] && continue
    grep -Eq -- "$filter" <<<"$test $file $change $expected" || continue
    release=debian12 name=$test runner=(ctest --test-dir "$build")
    if [[ $test == debian13_* ]]; then
        release=debian13 name=${test#debian13_} runner=("${debian13[@]}" ctest --test-dir "$build13")
    fi
    cp "$src/$file" "$work/original"
    sed -i -e "$change" "$src/$file"
    result="" message=""
    if cmp -s "$src/$file" "$work/original"; then
        result="NOT APPLIED"
    elif [ "$(diff "$work/original" "$src/$file" | grep -c '^[<>]')" -gt 2 ]; then
        result="NOT APPLIED" message="the change touched more than one line"
    elif ! build_program "$release"; then
        result="NOT APPLIED" message="the faulty program does not build: $(grep -m1 error "$work/build.log")"
    else
        output=$("${runner[@]}" -R "^${name}\$" --output-on-failure --timeout 600 2>&1) && passed=1 || passed=0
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
    [ "$release" = debian12 ] || build_program "$release" || true
    if [ "$result" = caught ]; then proven=$((proven + 1)); else missed=$((missed + 1)); fi
    printf '%s\t%s\t%s: %s\t%s\n' "$result" "$test" "$file" "$change" "$message" | tee -a "$kept"
done <"$(dirname "$0")/faults.tsv"
build_program || true
echo "$proven caught, $missed not"
if [ "$filter" = . ]; then
    commit=$(git -C "$top" rev-parse --short HEAD)
    git -C "$top" diff --quiet HEAD || commit="$commit with changes not committed"
    {
        echo "# SPDX-FileCopyrightText: 2026 The periodic-table developers"
        echo "#"
        echo "# SPDX-License-Identifier: GPL-3.0-or-later"
        echo
        echo "# The fault drill over every row of faults.tsv, run $(date -u +%Y-%m-%d) on $commit: $proven caught, $missed not."
        printf '%s\t%s\t%s\t%s\n' result test fault message
        cat "$kept"
    } >"$(dirname "$0")/drill-result.tsv"
fi
[ "$missed" -eq 0 ]
