#!/usr/bin/env bash
# Builds the libFuzzer programs (fuzz preset, clang 14) and runs each one for
# the given number of seconds (default 30) on a working copy of its seed
# corpus in tests/fuzz/corpus/<reader>/; named readers (tests/fuzz/<reader>.cpp,
# with or without the fuzz_ prefix) run alone. Any finding (a crash, a
# sanitizer report, a leak, an input that runs longer than 10 s or a broken
# promise) fails the script; the input that caused it is kept in
# build/fuzz/findings/<reader>/. A table at the end gives each program's
# runs and its finding.
#
#   scripts/fuzz.sh [SECONDS [READER...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS [READER...]] (SECONDS a whole number above 0)" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))

readers=()
if (($#)); then
  for name in "$@"; do
    reader=${name#fuzz_}
    if [ ! -f "tests/fuzz/$reader.cpp" ]; then
      echo "no fuzz program \"$name\"; there are:" $(basename -s .cpp tests/fuzz/*.cpp) >&2
      exit 2
    fi
    readers+=("$reader")
  done
else
  for source in tests/fuzz/*.cpp; do readers+=("$(basename "$source" .cpp)"); done
fi

scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "${readers[@]/#/fuzz_}"

programs=build/fuzz/tests/fuzz
work=build/fuzz/fuzzing
# Each input is written to a scratch file: keep them in memory when we can.
scratch=$(mktemp -d /dev/shm/astrivo_fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
rows=()
for reader in "${readers[@]}"; do
  seeds=tests/fuzz/corpus/$reader
  if [ ! -d "$seeds" ]; then
    echo "fuzz_$reader: no seed corpus in $seeds" >&2
    failed+=("$reader")
    rows+=("$reader|0|-|-|no seed corpus in $seeds")
    continue
  fi
  rm -rf "${work:?}/$reader"
  mkdir -p "$work/$reader/corpus" "$scratch/$reader" "build/fuzz/findings/$reader"
  log=$work/$reader/log
  # New inputs go to the working corpus; the seeds in the tree stay as they
  # are.
  status=0
  TMPDIR=$scratch/$reader "$programs/fuzz_$reader" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$reader/" \
    "$work/$reader/corpus" "$seeds" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  # A run cut short may not print its statistics: its last progress line.
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  inputs=$(find "$work/$reader/corpus" -type f | wc -l)
  if ((status == 0)); then
    result="no finding"
    echo "fuzz_$reader: ${runs:-?} runs in ${seconds} s, ${rate:-?} runs/s, no finding"
  else
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    kind=$(grep -m 1 -o -E 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer): [a-z-]+|runtime error|broken promise: .*' "$log" || true)
    result="FINDING (${kind:-exit $status}) ${artifact:-see $log}"
    echo "fuzz_$reader: $result"
    tail -n 60 "$log"
    failed+=("$reader")
  fi
  rows+=("$reader|${runs:-?}|${rate:-?}|$inputs|$result")
done

echo
printf '%-24s %12s %10s %8s  %s\n' reader runs runs/s corpus result
for row in "${rows[@]}"; do
  IFS='|' read -r reader runs rate inputs result <<<"$row"
  printf '%-24s %12s %10s %8s  %s\n' "fuzz_$reader" "$runs" "$rate" "$inputs" "$result"
done
echo "($seconds s each)"
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: every program ran ${seconds} s with no finding"
