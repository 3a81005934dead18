#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $HAKOBE_FUZZ_BUILD_DIR) and runs each
# for N seconds (default 60). Every input that breaks a promise is kept under
# tests/fuzz-regressions/<target>/, where the normal test suite replays it.
#
#   scripts/fuzz.sh [--seconds N] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --seconds=*) seconds=${1#*=}; shift ;;
    -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fare settings tape picture ticket cp932 sjis csv check)
fi

./scripts/install-deps.sh
build_dir=${HAKOBE_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHAKOBE_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target fuzz_targets --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Leaks are looked for: every reader frees what it reads, and libFuzzer names the input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

summary=()
for target in "${targets[@]}"; do
  corpus="$build_dir/corpus/$target"
  kept="tests/fuzz-regressions/$target"
  log="$build_dir/fuzz-$target.log"
  mkdir -p "$corpus" "$kept"
  "$build_dir/fuzz/fuzz_seeds" "$target" . "$corpus"
  before=$(find "$kept" -type f | wc -l)
  runs=0
  : >"$log"
  limits=(-rss_limit_mb=2048 -max_len=65536)
  # The fare CSV and fare file readers promise to stay within a few times their input: inputs
  # long enough for a name past its limit, and little memory, so that a blow-up is a finding.
  case "$target" in
    csv | check) limits=(-rss_limit_mb=1024 -malloc_limit_mb=32 -max_len=262144) ;;
  esac
  end=$((SECONDS + seconds))
  # libFuzzer stops at the first finding; start again for the time that is left.
  while [ $SECONDS -lt "$end" ]; do
    left=$((end - SECONDS))
    set +e
    "$build_dir/fuzz/fuzz_$target" "$corpus" -max_total_time="$left" -timeout=10 \
      "${limits[@]}" -print_final_stats=1 \
      -artifact_prefix="$kept/" >>"$log" 2>&1
    set -e
    last=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    runs=$((runs + ${last:-0}))
    # A run's stats line stays in the log; mark it read so that a crashed restart adds nothing twice.
    sed -i 's/stat::number_of_executed_units/counted::number_of_executed_units/' "$log"
  done
  corpus_size=$(find "$corpus" -type f | wc -l)
  findings=$(( $(find "$kept" -type f | wc -l) - before ))
  summary+=("$(printf '%-10s %12s %8s %9s' "$target" "$runs" "$corpus_size" "$findings")")
done

echo
printf '%-10s %12s %8s %9s\n' target runs corpus findings
printf '%s\n' "${summary[@]}"
echo "logs in $build_dir/fuzz-<target>.log; inputs kept under tests/fuzz-regressions/"
