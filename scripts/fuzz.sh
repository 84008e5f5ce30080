#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz preset, clang 14) and runs each one for
# the given number of seconds (default 30) on a working copy of its seed
# corpus in tests/fuzz/corpus/<reader>/. Any finding (a crash, a sanitizer
# report, a leak, an input that runs longer than 10 s or a broken promise)
# fails the script; the input that caused it is kept in
# build/fuzz/findings/<reader>/.
#
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz --target fuzzers -j "$(nproc)"

programs=build/fuzz/tests/fuzz
work=build/fuzz/fuzzing
rm -rf "$work"
# Each input is written to a scratch file: keep them in memory when we can.
scratch=$(mktemp -d /dev/shm/astrivo_fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
for source in tests/fuzz/*.cpp; do
  reader=$(basename "$source" .cpp)
  seeds=tests/fuzz/corpus/$reader
  if [ ! -d "$seeds" ]; then
    echo "fuzz_$reader: no seed corpus in $seeds" >&2
    failed+=("$reader")
    continue
  fi
  mkdir -p "$work/$reader/corpus" "$scratch/$reader" "build/fuzz/findings/$reader"
  log=$work/$reader/log
  # New inputs go to the working corpus; the seeds in the tree stay as they
  # are.
  if TMPDIR=$scratch/$reader "$programs/fuzz_$reader" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$reader/" \
      "$work/$reader/corpus" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$reader: ${runs:-?} runs in ${seconds} s, ${rate:-?} runs/s, no finding"
  else
    echo "fuzz_$reader: FINDING (input kept in build/fuzz/findings/$reader/)"
    tail -n 60 "$log"
    failed+=("$reader")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: every program ran ${seconds} s with no finding"
