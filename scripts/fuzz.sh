#!/usr/bin/env bash
# Runs each fuzz program for the given number of seconds (default 10), all of
# them or the ones named: scripts/fuzz.sh [seconds] [XMProduct ...]
# First each program reads its seeds alone and must reach more coverage edges
# than fuzz/seed-edges.txt gives for it, so that a program which no longer
# reaches its readers (a file written where no reader looks) fails at once
# instead of fuzzing nothing.
# Programs are built with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/, from a fixed seed so that a run repeats. A finding
# stops the run with its input saved in build-asan/fuzz-findings/; the seed
# corpus in fuzz/corpus/ is only read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/clang-build.sh"
source "$root/scripts/timed.sh"
seconds=${1:-10}
[ $# -gt 0 ] && shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*Fuzz.cpp; do
    name=$(basename "$source" Fuzz.cpp)
    names+=("$name")
  done
fi
targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
timed "fuzz build" clang_build build-asan address,undefined -DQZ_BUILD_FUZZ=ON -DQZ_TESTS_BY_SUITE=ON -- "${targets[@]}"

findings="$root/build-asan/fuzz-findings"
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
# One program: its seeds' coverage against the floor, then the timed run.
fuzz_one() {
  local name=$1
  local work="$root/build-asan/fuzz-corpus/$name"
  mkdir -p "$work"
  local seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  local log="$root/build-asan/fuzz-$name.log"
  local floor reached
  floor=$(awk -v name="$name" '$1 == name {print $2}' "$root/fuzz/seed-edges.txt")
  reached=$("$root/build-asan/fuzz/fuzz_$name" -runs=0 "${seeds[@]}" 2>&1 |
            grep -oE 'INITED cov: [0-9]+' | grep -oE '[0-9]+$' || true)
  if [ -z "$floor" ] || [ "${reached:-0}" -le "$floor" ]; then
    echo "fuzz_$name: its seeds reach ${reached:-no} coverage edges, not more than ${floor:-(no floor in fuzz/seed-edges.txt)}" >&2
    return 1
  fi
  if ! "$root/build-asan/fuzz/fuzz_$name" -max_total_time="$seconds" -seed=1 -timeout=10 \
       -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
       -artifact_prefix="$findings/$name-" "$work" "${seeds[@]}" >"$log" 2>&1; then
    tail -60 "$log"
    echo "fuzz_$name: finding saved in $findings" >&2
    return 1
  fi
  local stats coverage
  stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log" | awk '{print $2}' | paste -sd' ')
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  echo "fuzz_$name: ${seconds}s, runs/exec-per-s: $stats, $coverage"
}

# Each fuzz program runs on one core: as many at once as there are cores.
running=0 failed=0
for name in "${names[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
