#!/usr/bin/env bash
# The session benchmark refuses a poll interval that is not a whole number of
# milliseconds before it starts anything.
set -uo pipefail
script="$(dirname "$0")/../session-memory.sh"
failures=0
for interval in abc 0 -5 1.5 15ms; do
  message=$(POLL_MS=$interval bash "$script" --quick /bin/true 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || [[ $message != *"POLL_MS must be a whole number"* ]]; then
    echo "POLL_MS=$interval: exit $status, '$message'"
    failures=$((failures + 1))
  fi
done
exit "$failures"
