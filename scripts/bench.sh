#!/usr/bin/env bash
# Builds the benchmarks optimised and prints one table: the median of each benchmark over
# several repetitions, then start-up as whole processes, the simulator against a bare Qt
# Widgets program, run alternately in the same session so that a busy machine slows both:
# the time until both windows are shown and painted (the ratio), and until the process ends;
# the board service's round trip; what recording a run costs in cores beside the same run not
# recorded; last, each program idle: its peak memory 3 s after the start and its wake-ups per
# thread.
# Usage: scripts/bench.sh [start-up runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
runs=${1:-15}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target \
    board_bench stopname_bench tape_bench system_bench sound_bench editor_bench ticket_bench \
    recording_bench minimal_qt hakobe_startup \
    >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Speech latency and the MIDI wait are measured on SDL's dummy device unless told otherwise.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

printf '%-40s %12s\n' "benchmark (median of 5)" "time"
for bench in board_bench stopname_bench tape_bench system_bench sound_bench editor_bench \
    ticket_bench recording_bench; do
    # The console table, as the CSV one refuses counters that only some benchmarks have.
    "$build_dir/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_color=false 2>/dev/null |
        awk '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name);
                               printf "%-40s %9.3f %s\n", name, $2, $3 }' ||
        echo "$bench stopped with an error"
done

# One run: "<ms to both windows shown> <ms to the end>", from the clock before the program
# starts to the clock it prints when its windows are shown and painted, and to its end.
run_ms() {
    local start end shown
    start=$(date +%s%N)
    shown=$("$@" 2>/dev/null | awk '$1 == "shown" { print $2 }')
    end=$(date +%s%N)
    echo "$(((${shown:-$end} - start) / 1000)) $(((end - start) / 1000))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2);
                                                print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }

bare=() simulator=()
# One run of each first, so that both start from a warm file cache.
run_ms "$build_dir/bench/minimal_qt" >/dev/null
run_ms "$build_dir/bench/hakobe_startup" >/dev/null
for ((i = 0; i < runs; ++i)); do
    bare+=("$(run_ms "$build_dir/bench/minimal_qt")")
    simulator+=("$(run_ms "$build_dir/bench/hakobe_startup")")
done
column() { printf '%s\n' "${@:2}" | awk -v k="$1" '{ print $k }' | median; }
bare_shown=$(column 1 "${bare[@]}")
bare_whole=$(column 2 "${bare[@]}")
simulator_shown=$(column 1 "${simulator[@]}")
simulator_whole=$(column 2 "${simulator[@]}")
echo
awk -v bs="$bare_shown" -v bw="$bare_whole" -v ss="$simulator_shown" -v sw="$simulator_whole" \
    -v runs="$runs" 'BEGIN {
    printf "%-40s %9.1f ms\n", "windows shown, bare Qt (median of " runs ")", bs / 1000
    printf "%-40s %9.1f ms\n", "windows shown, hakobe (median of " runs ")", ss / 1000
    printf "%-40s %9.2f x\n", "start-up ratio hakobe / bare Qt", ss / bs
    printf "%-40s %9.1f ms\n", "whole run, bare Qt", bw / 1000
    printf "%-40s %9.1f ms\n", "whole run, hakobe", sw / 1000
}'

# The board service: Step(1) sent to StopShown heard (median), on a private session bus, beside
# the stop display's own time in the simulator (DispData of a full row), which it should exceed
# by less than a frame (16.7 ms).
if command -v dbus-run-session >/dev/null; then
    cmake --build "$build_dir" --parallel "$(nproc)" --target remote_round_trip hakobe hakobe-tool \
        >/dev/null
    settings_dir=$(mktemp -d)
    HAKOBE_BUILD_DIR=$build_dir scripts/write-sample-settings.sh "$settings_dir/sample.in4"
    read -r trip trips < <(dbus-run-session -- "$build_dir/bench/remote_round_trip" \
        "$build_dir/app/hakobe" "$settings_dir/sample.in4" 41 2>/dev/null || echo "- 0")
    rm -rf "$settings_dir"
    own=$("$build_dir/bench/system_bench" --benchmark_filter='^BM_DispDataFullRow$' \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false \
        2>/dev/null | awk '$1 ~ /_median$/ { print $2 }')
    awk -v trip="$trip" -v trips="$trips" -v own="${own:-0}" 'BEGIN {
        if (trip == "-") { print "remote round trip: the simulator did not answer"; exit }
        printf "%-40s %9.2f ms\n", "Step(1) to StopShown (median of " trips ")", trip
        printf "%-40s %9.2f ms\n", "the stop display alone (DispData)", own
        printf "%-40s %9.2f ms\n", "round trip beyond it", trip - own
    }'
else
    echo "remote round trip skipped: dbus-run-session is missing"
fi

# A recording's cost: the same run played by whole processes of hakobe-tool in turn, recorded
# (record, to MP4 at 30 frames a second) and not (run), at zoom 1 and 4, on the bundled
# samples. Each process's cores are its user and system CPU over its wall time; the cost is
# the median recorded less the median not recorded. The run's own length (durationMs, from
# its first action to its end) shows whether recording changes the board's timing.
cmake --build "$build_dir" --parallel "$(nproc)" --target hakobe-tool >/dev/null
record_runs=${HAKOBE_RECORD_RUNS:-3}
record_dir=$(mktemp -d)
./scripts/write-sample-settings.sh "$record_dir/hakobe.in4" >/dev/null
# cores <command...>: "<cores the command kept busy while it ran> <its durationMs>".
cores() {
    local TIMEFORMAT='%R %U %S' times length
    times=$({ time "$@" >"$record_dir/line.json" 2>/dev/null; } 2>&1)
    length=$(grep -o '"durationMs":[0-9]*' "$record_dir/line.json" | cut -d: -f2)
    awk -v ms="${length:-0}" '{ printf "%.4f %s\n", ($2 + $3) / $1, ms }' <<<"$times"
}
echo
for zoom in 1 4; do
    played=() recorded=()
    for ((i = 0; i < record_runs; ++i)); do
        played+=("$(cores "$build_dir/tools/hakobe-tool" run bench/recording.hakobe-run \
            --settings "$record_dir/hakobe.in4" --zoom "$zoom")")
        recorded+=("$(cores "$build_dir/tools/hakobe-tool" record bench/recording.hakobe-run \
            --settings "$record_dir/hakobe.in4" --zoom "$zoom" --out "$record_dir/run.mp4")")
    done
    awk -v p="$(column 1 "${played[@]}")" -v r="$(column 1 "${recorded[@]}")" \
        -v pl="$(column 2 "${played[@]}")" -v rl="$(column 2 "${recorded[@]}")" \
        -v z="$zoom" -v n="$record_runs" 'BEGIN {
        printf "%-40s %9.3f cores, %d ms\n", "run x" z ", not recorded (median of " n ")", p, pl
        printf "%-40s %9.3f cores, %d ms\n", "run x" z ", recorded MP4 30 fps", r, rl
        printf "%-40s %9.3f cores (aim %s)\n", "cost of recording x" z, r - p, z == 1 ? "0.2" : "0.5"
    }'
done
rm -rf "$record_dir"

# Idle: each program left alone with its windows shown, offscreen. Its peak memory 3 s after
# the start (VmHWM, the bare program's beside it), then, from 5 s on, when the audio module has
# loaded and let go of the device again, the wake-ups of each of its threads over 10 s
# (voluntary context switches: each is a sleep that ended). The simulator runs on the bundled
# samples, on SDL's dummy driver and with SDL choosing a driver itself (on a machine without
# sound: no device).
cmake --build "$build_dir" --parallel "$(nproc)" --target hakobe hakobe_audio hakobe-tool \
    >/dev/null
idle_dir=$(mktemp -d)
trap 'rm -rf "$idle_dir"' EXIT
./scripts/write-sample-settings.sh "$idle_dir/hakobe.in4" >/dev/null

# "<tid> <voluntary switches> <name>" for each thread of process $1.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" -v name="$(cat "$task/comm" 2>/dev/null)" \
            '$1 == "voluntary_ctxt_switches:" { print tid, $2, name }' "$task/status" 2>/dev/null
    done
}

# idle_run <label> <command...>: prints the peak memory at 3 s, then wake-ups per second per
# thread and in all; "peak <kB>" goes to fd 3 for the ratio.
idle_run() {
    local label=$1 pid before after peak
    shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    peak=$(awk '$1 == "VmHWM:" { print $2 }' /proc/$pid/status)
    sleep 2
    before=$(thread_switches $pid)
    sleep 10
    after=$(thread_switches $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    printf '\nidle, %s\n' "$label"
    printf '  %-38s %9.1f MB\n' "peak memory 3 s after the start" \
        "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
    # Threads that started within the 10 s count from nought; those that ended are left out.
    awk -v before="$before" '
        BEGIN { n = split(before, lines, "\n")
                for (i = 1; i <= n; ++i) { split(lines[i], f, " "); seen[f[1]] = f[2] } }
        { name = $3; for (i = 4; i <= NF; ++i) name = name " " $i
          rate = ($2 - seen[$1]) / 10; total += rate
          printf "  %-38s %9.1f /s\n", "wake-ups, " name " (" $1 ")", rate }
        END { printf "  %-38s %9.1f /s\n", "wake-ups in all", total }' <<<"$after"
    echo "peak $peak" >&3
}

{
    idle_run "bare Qt" "$build_dir/bench/minimal_qt" --stay
    SDL_AUDIODRIVER=dummy idle_run "hakobe on SDL's dummy driver" \
        "$build_dir/app/hakobe" --settings "$idle_dir/hakobe.in4"
    (unset SDL_AUDIODRIVER
     idle_run "hakobe, SDL_AUDIODRIVER unset" \
         "$build_dir/app/hakobe" --settings "$idle_dir/hakobe.in4")
} 3>"$idle_dir/peaks"
echo
awk '{ peak[NR] = $2 } END {
    printf "%-40s %9.2f x\n", "peak at 3 s, hakobe / bare Qt (dummy)", peak[2] / peak[1]
    printf "%-40s %9.2f x\n", "peak at 3 s, hakobe / bare Qt (own)", peak[3] / peak[1] }' \
    "$idle_dir/peaks"
