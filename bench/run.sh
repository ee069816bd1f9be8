#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and click benchmark of the periodic table against a bare Qt Widgets baseline (bench/baseline). Builds both
# in Release with the probe (bench/probe), runs them in turn on a private Xvfb + openbox desktop, then their start-up
# on a private headless mutter (bench/wayland.sh), each with a session bus, and prints medians, spreads and
# program/baseline ratios, then PASS or FAIL for each target. A benchmark, not a test: run it by hand.
#
#   bench/run.sh [--runs N] [--callgrind-runs N] [--monkey]
#
# --runs N            timed runs of each program, interleaved (default 10, at least 10 for the report)
# --callgrind-runs N  instruction counts of each program, interleaved (default 3)
# --monkey            afterwards, the long monkey test on the Release build (tests/desktop/monkey.py on X11, 20000
#                     events); MONKEY_SEED passes through
# Exit status: 0 when every target passes (and the monkey test, if asked for), 1 otherwise.
set -euo pipefail

bench=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$bench")
arguments=("$@")

runs=10
callgrind_runs=3
monkey=false
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --callgrind-runs) callgrind_runs=$2; shift 2 ;;
    --monkey) monkey=true; shift ;;
    -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "bench/run.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
    esac
done
[[ $runs =~ ^[1-9][0-9]*$ && $callgrind_runs =~ ^[1-9][0-9]*$ ]] || { echo "bench/run.sh: runs must be positive" >&2; exit 2; }

[ "$runs" -ge 10 ] || echo "bench/run.sh: note: $runs timed runs; the figures worth reporting take at least 10" >&2

started=$SECONDS
say() { echo "== $*" >&2; }

# --- Tools and builds --------------------------------------------------------------------------------------------

# The project's own set-up, with what the tests need, installs what is missing: compiler, CMake, Ninja, Qt, fonts,
# Xvfb, openbox, xdotool, x11-utils, valgrind, mutter. binutils (readelf, nm) comes with the compiler.
if [ -z "${BENCH_DESKTOP:-}" ]; then
    "$top/tools/setup-debian.sh" tests
    for tool in cmake ninja g++ Xvfb openbox xdotool xwininfo valgrind mutter readelf nm; do
        command -v "$tool" >/dev/null || { echo "bench/run.sh: $tool is missing after set-up" >&2; exit 1; }
    done
    # The rest runs on a private desktop (Xvfb with openbox, a session bus with the accessibility bus), started by
    # the real-window tests' driver, which ends it with the benchmark.
    BENCH_DESKTOP=x11 exec /usr/bin/python3 "$top/tests/desktop/session.py" x11 "$0" "${arguments[@]}"
fi

jobs=$(nproc)
build() { # source dir, build dir, targets...
    local source=$1 dir=$2
    shift 2
    local output
    if [ ! -f "$dir/build.ninja" ]; then
        output=$(cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release 2>&1) || { echo "$output" >&2; exit 1; }
    fi
    output=$(cmake --build "$dir" -j"$jobs" --target "$@" 2>&1) || { echo "$output" >&2; exit 1; }
}
say "building the program (Release, build-bench), the baseline (build-baseline) and the probe (build-bench-probe)"
build "$top" "$top/build-bench" periodictable dump_controls bench_windows
build "$bench/baseline" "$top/build-baseline" periodic-table-baseline
build "$bench/probe" "$top/build-bench-probe" benchprobe bench-launch

program=$top/build-bench/app/periodic-table
baseline=$top/build-baseline/periodic-table-baseline
probe=$top/build-bench-probe/libbenchprobe.so
launch=$top/build-bench-probe/bench-launch

# --- Desktop ----------------------------------------------------------------------------------------------------

source "$bench/waiting.sh"
work=$(mktemp -d /tmp/bench.XXXXXX)
runtime=$(mktemp -d)
chmod 700 "$runtime"
run_pid=
finish() {
    [ -z "$run_pid" ] || kill "$run_pid" 2>/dev/null || true
    rm -rf "$runtime"
    [ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"
}
trap finish EXIT
say "desktop on $DISPLAY; logs in $work"

# Client area of a window on the screen: sets X, Y, WIDTH, HEIGHT.
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# The screen point at the centre of element n's button (PX, PY), from the program's design tables, printed by its
# dump_controls tool, and the grid's origin (GRID_X, GRID_Y) that the probe reports.
declare -A control_rects=()
while read -r form name rect; do
    control_rects["$form $name"]=$rect
done < <("$top/build-bench/tools/dump_controls")
element_point() {
    local left top width height
    read -r left top width height <<<"${control_rects["Form1 Command$1"]}"
    PX=$((GRID_X + left + width / 2))
    PY=$((GRID_Y + top + height / 2))
}

die() {
    echo "bench/run.sh: $*" >&2
    BENCH_KEEP=1 # the logs stay for a look
    [ -n "${current_log:-}" ] && [ -f "$current_log" ] && { echo "-- probe log $current_log:" >&2; tail -n 30 "$current_log" >&2; }
    exit 1
}

# Starts one program with the probe; sets run_pid.
start_probed() { # program, log, extra environment...
    local bin=$1 log=$2
    shift 2
    : >"$log"
    env "$@" BENCH_PROBE_LOG="$log" LD_PRELOAD="$probe" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
        "$launch" "$bin" >/dev/null 2>>"$work/stderr.log" &
    run_pid=$!
}

stop_probed() {
    kill "$run_pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
    run_pid=
}

log_has() { # log, awk condition on a line
    local found
    found=$(awk "$2 { print \"yes\"; exit }" "$1")
    [ "$found" = yes ]
}

# Whether click k's effect is in the log: after the k-th "release" line, a detail-window paint that drew labels.
click_done() { # log, k
    local found
    found=$(awk -v k="$2" '$1 == "release" { n++ } n == k && $1 == "painted" && $2 == "detail" && $5 > 0 { print "yes"; exit }' "$1")
    [ "$found" = yes ]
}

# --- One timed run ----------------------------------------------------------------------------------------------

# Elements clicked while the detail window is open: the actinides' row, below the detail window at the top-left.
open_clicks=(90 92 94 96 98)

timed_run() { # kind, program, run number
    local kind=$1 bin=$2 number=$3
    local log=$work/$kind-$number.log
    current_log=$log
    start_probed "$bin" "$log"
    wait_for 20 log_has "$log" '$1 == "idle"' || die "$kind: no first idle within 20 s"
    sleep 0.5 # let the start settle before reading memory
    local memory
    # Private memory is Private_Dirty: what the process wrote itself. Private_Clean would also count the library pages
    # that no other running process happens to map, which depends on what else runs on the machine.
    memory=$(awk '$1 == "Rss:" { r = $2 } $1 == "Private_Dirty:" { p += $2 }
                  END { print r, p }' "/proc/$run_pid/smaps_rollup")
    echo "rss ${memory% *}" >>"$work/$kind.mem"
    echo "private ${memory#* }" >>"$work/$kind.mem"

    # The central widget's top-left on the screen: the origin of the design's twips.
    local window dx dy
    read -r window dx dy < <(awk '$1 == "grid" { print $2, $3, $4; exit }' "$log")
    client_geometry "$window"
    GRID_X=$((X + dx))
    GRID_Y=$((Y + dy))

    # Detail window closed: the first click opens it.
    local k=1
    element_point 29
    xdotool mousemove "$PX" "$PY" click 1
    wait_for 10 click_done "$log" $k || die "$kind: the first click showed no detail window"
    sleep 0.3
    local detail bottom
    detail=$(awk '$1 == "xmap" && $2 == "detail" { print $4; exit }' "$log")
    client_geometry "$detail"
    bottom=$((Y + HEIGHT))
    # Detail window open: each click rewrites its labels.
    for n in "${open_clicks[@]}"; do
        k=$((k + 1))
        element_point "$n"
        [ "$PY" -gt $((bottom + 10)) ] || die "$kind: element $n at y=$PY lies under the detail window (bottom $bottom)"
        xdotool mousemove "$PX" "$PY" click 1
        wait_for 10 click_done "$log" $k || die "$kind: click $k (element $n) did not repaint the detail window"
        sleep 0.2
    done
    stop_probed

    # Milliseconds from the log: start-up from exec; clicks from the X server's button release reaching the program.
    awk '
        function ms(t0, t1) { if (!t0 || !t1) missing = 1; return sprintf("%.3f", (t1 - t0) / 1e6) }
        $1 == "exec" { exec = $2 }
        $1 == "xmap" && $2 == "main" && !mainMapped { mainMapped = $3 }
        $1 == "painted" && $2 == "main" && !mainPainted { mainPainted = $3 }
        $1 == "idle" { idle = $2 }
        $1 == "xrelease" && !pending { pending = 1; released = $2 }
        $1 == "release" { n++; at[n] = released; pending = 0 }
        n && $1 == "show" && $2 == "detail" { opened[n] = 1 }
        n && $1 == "xmap" && $2 == "detail" && !mapped[n] { mapped[n] = $3 }
        n && $1 == "painted" && $2 == "detail" && $5 > 0 && !shown[n] { shown[n] = $3 }
        END {
            print "start_map", ms(exec, mainMapped)
            print "start_paint", ms(exec, mainPainted)
            print "start_idle", ms(exec, idle)
            for (i = 1; i <= n; i++) {
                if (opened[i]) {
                    print "closed_map", ms(at[i], mapped[i])
                    print "closed_paint", ms(at[i], shown[i])
                } else {
                    print "open_paint", ms(at[i], shown[i])
                }
            }
            if (missing || n != 1 + opens) exit 1
        }' opens=${#open_clicks[@]} "$log" >>"$work/$kind.times" || die "$kind: run $number left a milestone out of $log"
    current_log=
}

# --- One instruction count --------------------------------------------------------------------------------------

counted_run() { # kind, program, run number
    local kind=$1 bin=$2 number=$3
    local log=$work/$kind-callgrind-$number.log out=$work/$kind-$number.callgrind
    current_log=$log
    : >"$log"
    BENCH_PROBE_EXIT_AT_IDLE=1 BENCH_PROBE_LOG="$log" LD_PRELOAD="$probe" XDG_RUNTIME_DIR="$runtime" \
        QT_QPA_PLATFORM=xcb timeout 300 valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" \
        >/dev/null 2>>"$work/valgrind.log" || die "$kind: valgrind run failed (see $work/valgrind.log)"
    log_has "$log" '$1 == "idle"' || die "$kind: the counted run did not reach its first idle"
    local total
    total=$(awk '$1 == "totals:" || $1 == "summary:" { print $2; exit }' "$out")
    [ -n "$total" ] || die "$kind: no instruction total in $out"
    echo "instructions $total" >>"$work/$kind.count"
    echo "instructions_millions $(awk -v t="$total" 'BEGIN { printf "%.3f", t / 1e6 }')" >>"$work/$kind.count"
    current_log=
}

# --- Runs, interleaved ------------------------------------------------------------------------------------------

say "warm-up (not counted)"
timed_run program "$program" 0
timed_run baseline "$baseline" 0
rm -f "$work"/*.times "$work"/*.mem
for i in $(seq 1 "$runs"); do
    say "timed run $i of $runs: program, baseline"
    timed_run program "$program" "$i"
    timed_run baseline "$baseline" "$i"
done
for i in $(seq 1 "$callgrind_runs"); do
    say "instruction count $i of $callgrind_runs: program, baseline (callgrind)"
    counted_run program "$program" "$i"
    counted_run baseline "$baseline" "$i"
done

# --- Wayland ----------------------------------------------------------------------------------------------------

say "Wayland: start-up of both programs as native clients of a headless mutter (bench/wayland.sh)"
bash "$bench/wayland.sh" "$work" "$program" "$baseline" "$probe" "$launch" "$runs" "$callgrind_runs" ||
    die "the runs on Wayland failed"

# --- Statistics -------------------------------------------------------------------------------------------------

# "median q1 q3 min max n" of one metric of one kind.
stats() { # file, metric
    awk -v m="$2" '$1 == m { print $2 }' "$1" | sort -g | awk -v CONVFMT=%.12g -v OFMT=%.12g '
        { v[NR] = $1 }
        function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return l >= NR ? v[NR] : v[l] + (h - l) * (v[l + 1] - v[l]) }
        END { if (NR) printf "%s %s %s %s %s %d\n", q(0.5), q(0.25), q(0.75), v[1], v[NR], NR }'
}

declare -A median
table_row() { # label, unit, file suffix, metric, number format[, prefix of the files and medians: "wayland-"]
    local label=$1 unit=$2 suffix=$3 metric=$4 format=$5 prefix=${6:-}
    local p b
    p=$(stats "$work/${prefix}program.$suffix" "$metric")
    b=$(stats "$work/${prefix}baseline.$suffix" "$metric")
    [ -n "$p" ] && [ -n "$b" ] || die "no samples of $prefix$metric"
    median[${prefix}program.$metric]=${p%% *}
    median[${prefix}baseline.$metric]=${b%% *}
    awk -v label="$label" -v unit="$unit" -v p="$p" -v b="$b" -v f="$format" '
        function cell(S) { return sprintf(f " [" f ".." f "] (" f ".." f ") n=%d", S[1], S[2], S[3], S[4], S[5], S[6]) }
        BEGIN {
            split(p, P, " "); split(b, B, " ")
            ratio = B[1] > 0 ? sprintf("%.2f", P[1] / B[1]) : "-"
            printf "%-40s %-4s %-46s %-46s %s\n", label, unit, cell(P), cell(B), ratio
        }'
}

echo
echo "Start-up and click benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"),"
echo "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo '?'), screen 1280x1024 (Xvfb + openbox)."
echo "Each cell: median [interquartile range] (min..max) n=samples. Ratio: program median / baseline median."
echo
printf '%-40s %-4s %-46s %-46s %s\n' "measure" "unit" "program" "baseline" "ratio"
table_row "exec -> main window mapped" ms times start_map "%.1f"
table_row "exec -> main window first painted" ms times start_paint "%.1f"
table_row "exec -> first idle event loop" ms times start_idle "%.1f"
table_row "click, detail closed -> mapped" ms times closed_map "%.2f"
table_row "click, detail closed -> painted" ms times closed_paint "%.2f"
table_row "click, detail open -> new values painted" ms times open_paint "%.2f"
table_row "resident memory after start (Rss)" KiB mem rss "%.0f"
table_row "private memory after start" KiB mem private "%.0f"
table_row "instructions exec -> first idle" MIr count instructions_millions "%.2f"
# The exact counts, for the verdict.
median[program.instructions]=$(stats "$work/program.count" instructions | cut -d' ' -f1)
median[baseline.instructions]=$(stats "$work/baseline.count" instructions | cut -d' ' -f1)
echo
echo "On Wayland: headless mutter 1280x1024, native Qt Wayland clients, start-up only."
echo
table_row "exec -> main window first painted" ms times start_paint "%.1f" wayland-
table_row "exec -> first idle event loop" ms times start_idle "%.1f" wayland-
table_row "instructions exec -> first idle" MIr count instructions_millions "%.2f" wayland-
median[wayland-program.instructions]=$(stats "$work/wayland-program.count" instructions | cut -d' ' -f1)
median[wayland-baseline.instructions]=$(stats "$work/wayland-baseline.count" instructions | cut -d' ' -f1)

# --- Static initialisers ----------------------------------------------------------------------------------------

# What .init_array calls at start, by symbol: the entries are relocated, so read their targets from the relocations
# (R_X86_64_RELATIVE addends), or from the section's contents where the binary is not position-independent.
init_array_entries() { # binary
    local bin=$1 section start size
    section=$(readelf -SW "$bin" | awk '{ sub(/^ *\[ *[0-9]+\] */, "") } $1 == ".init_array" { print $3, $5; exit }')
    [ -n "$section" ] || return 0
    read -r start size <<<"$section"
    local targets="" offset type addend
    while read -r offset _ type addend _; do
        [ "$type" = R_X86_64_RELATIVE ] || continue
        ((16#$offset >= 16#$start && 16#$offset < 16#$start + 16#$size)) && targets+=" $addend"
    done < <(readelf -rW "$bin" | grep -E '^[0-9a-f]+ ')
    [ -n "$targets" ] || targets=$(objdump -s -j .init_array "$bin" | awk '/^ [0-9a-f]+ / {
        for (i = 2; i <= 5; i += 2) if ($(i + 1) != "") { w = $i $(i + 1); r = ""
            for (j = 15; j >= 1; j -= 2) r = r substr(w, j, 2); print r } }')
    local symbols
    symbols=$(nm "$bin")
    for t in $targets; do
        local address name
        address=$(printf '%016x' $((16#$t)))
        name=$(awk -v a="$address" '$1 == a && ($2 == "t" || $2 == "T") { print $3; exit }' <<<"$symbols")
        echo "${name:-0x$t}"
    done
}

# What in the binary or in element_table.cpp's object would run the element table's code at start: its object's
# static-initialisation functions (GCC names them after the file or after the first global they set up) and where
# they end up in the program's .init_array, or an .init_array or .ctors section in the object itself.
element_table_initialisers() { # binary, entries of its .init_array, object
    local bin=$1 entries=$2 object=$3 name
    grep -q '_GLOBAL__sub_I_.*element_table' <<<"$(nm "$bin")" && echo "the program has _GLOBAL__sub_I_ for element_table.cpp"
    for name in $(nm "$object" | awk '$3 ~ /^_GLOBAL__sub_I_/ { print $3 }'); do
        echo "element_table.cpp.o defines $name"
        grep -qx "$name" <<<"$entries" && echo "the program's .init_array calls $name"
    done
    grep -Eq '[[:space:]]\.(init_array|ctors)([[:space:]]|$)' <<<"$(readelf -SW "$object")" &&
        echo "element_table.cpp.o has an .init_array or .ctors section"
    return 0
}

entries=$(init_array_entries "$program")
object=$(find "$top/build-bench/data" -name 'element_table.cpp.o' | head -n 1)
[ -n "$object" ] || die "element_table.cpp.o not found in build-bench"
element_initialiser=$(element_table_initialisers "$program" "$entries" "$object")

# --- Targets ----------------------------------------------------------------------------------------------------

echo
echo ".init_array of the program: $(echo $entries | sed 's/ /, /g')"
failures=0
verdict() { # PASS/FAIL condition (awk expression over nothing), text
    local ok
    ok=$(awk "BEGIN { print ($1) ? 1 : 0 }")
    if [ "$ok" = 1 ]; then echo "PASS  $2"; else echo "FAIL  $2"; failures=$((failures + 1)); fi
}
echo
pi=${median[program.instructions]} bi=${median[baseline.instructions]}
verdict "$pi <= 1.02 * $bi" "X11: instructions to first idle ≤ 1.02 × baseline: $pi vs $bi ($(awk "BEGIN { printf \"%.2f\", $pi / $bi }") ×)"
pm=${median[program.start_map]} bm=${median[baseline.start_map]}
verdict "$pm <= 1.0 * $bm" "X11: exec → main window mapped ≤ 1.0 × baseline median: $pm ms vs $bm ms"
pp=${median[program.start_paint]} bp=${median[baseline.start_paint]}
verdict "$pp <= 1.1 * $bp" "X11: exec → main window first painted ≤ 1.1 × baseline median: $pp ms vs $bp ms"
pi=${median[wayland-program.instructions]} bi=${median[wayland-baseline.instructions]}
verdict "$pi <= 1.02 * $bi" "Wayland: instructions to first idle ≤ 1.02 × baseline: $pi vs $bi ($(awk "BEGIN { printf \"%.2f\", $pi / $bi }") ×)"
pp=${median[wayland-program.start_paint]} bp=${median[wayland-baseline.start_paint]}
verdict "$pp <= 1.1 * $bp" "Wayland: exec → main window first painted ≤ 1.1 × baseline median: $pp ms vs $bp ms"
po=${median[program.open_paint]}
verdict "$po <= 5" "click with the detail window open → new values on screen ≤ 5 ms median: $po ms"
pp=${median[program.private]} bp=${median[baseline.private]}
verdict "$pp <= $bp + 1024" "private memory ≤ baseline + 1 MiB: $pp KiB vs $bp KiB (+$(awk "BEGIN { print $pp - $bp }") KiB)"
if [ -z "$element_initialiser" ]; then
    echo "PASS  the element table adds no dynamic initialiser (no _GLOBAL__sub_I_ for element_table.cpp, no .init_array in its object)"
else
    echo "FAIL  the element table has a dynamic initialiser: $(echo $element_initialiser)"
    failures=$((failures + 1))
fi
echo
say "building and filling the windows, offscreen (QTest benchmarks, bench_windows)"
QT_QPA_PLATFORM=offscreen "$top/build-bench/bench/bench_windows" | grep -E '^(RESULT|PASS|FAIL|Totals)|msecs|per iteration' ||
    { echo "FAIL  bench_windows"; failures=$((failures + 1)); }
echo
say "benchmark took $((SECONDS - started)) s"

# --- Monkey test ------------------------------------------------------------------------------------------------

if $monkey; then
    say "monkey test: 20000 events${MONKEY_SEED:+, seed $MONKEY_SEED}, on the Release build"
    if MONKEY_EVENTS=20000 /usr/bin/python3 "$top/tests/desktop/monkey.py" x11 "$program"; then
        echo "PASS  monkey test (20000 events)"
    else
        echo "FAIL  monkey test (20000 events)"
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ]
