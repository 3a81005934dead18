#!/usr/bin/env bash
# Builds the benchmarks optimised and prints one table: the median of each benchmark over
# several repetitions, then start-up as whole processes, the simulator against a bare Qt
# Widgets program, run alternately in the same session so that a busy machine slows both.
# Usage: scripts/bench.sh [start-up runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${HAKOBE_BUILD_DIR:-build}
runs=${1:-15}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target \
    board_bench stopname_bench tape_bench system_bench sound_bench minimal_qt hakobe_startup \
    >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Speech latency and the MIDI wait are measured on SDL's dummy device unless told otherwise.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

printf '%-40s %12s\n' "benchmark (median of 5)" "time"
for bench in board_bench stopname_bench tape_bench system_bench sound_bench; do
    # The console table, as the CSV one refuses counters that only some benchmarks have.
    "$build_dir/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_color=false 2>/dev/null |
        awk '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name);
                               printf "%-40s %9.3f %s\n", name, $2, $3 }' ||
        echo "$bench stopped with an error"
done

# Wall time of one run in milliseconds.
wall_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2);
                                                print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }

bare=() simulator=()
# One run of each first, so that both start from a warm file cache.
wall_ms "$build_dir/bench/minimal_qt" >/dev/null
wall_ms "$build_dir/bench/hakobe_startup" >/dev/null
for ((i = 0; i < runs; ++i)); do
    bare+=("$(wall_ms "$build_dir/bench/minimal_qt")")
    simulator+=("$(wall_ms "$build_dir/bench/hakobe_startup")")
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
simulator_median=$(printf '%s\n' "${simulator[@]}" | median)
echo
awk -v bare="$bare_median" -v sim="$simulator_median" -v runs="$runs" 'BEGIN {
    printf "%-40s %9.1f ms\n", "start-up, bare Qt (median of " runs ")", bare / 1000
    printf "%-40s %9.1f ms\n", "start-up, hakobe (median of " runs ")", sim / 1000
    printf "%-40s %9.2f x\n", "start-up ratio hakobe / bare Qt", sim / bare
}'
