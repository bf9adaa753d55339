#!/usr/bin/env bash
# Runs one test program of a leak-checked build (see qz_add_test_suites).
# Now and then the leak checker's own thread-stopper crashes at exit
# ("Tracer caught signal 11"), a fault of the sanitizer runtime when a
# library's thread ends while it stops them, after every test has passed.
# Only then the program runs again, up to three runs in all (on a loaded
# machine the crash has come twice in a row), and the last result stands;
# any other failure stands at once.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for run in 1 2 3; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ "$run" -eq 3 ] ||
     ! grep -q '^Tracer caught signal' "$log" ||
     ! grep -q 'LeakSanitizer has encountered a fatal error' "$log" ||
     ! grep -q '^\[  PASSED  \]' "$log" || grep -q '^\[  FAILED  \]' "$log"; then
    exit "$status"
  fi
  echo "The leak checker crashed after every test passed; running the program again."
done
