# Sourced by the test scripts: timed NAME COMMAND... runs COMMAND, then says
# how long it took, so that a CI log shows where its time goes. COMMAND is
# run as a plain command, so that under set -e a failure inside it (or
# inside a function it names) still ends the script.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  timed_report "$name" $((SECONDS - start))
}

# timed_report NAME SECONDS: the line timed prints; with QZ_TIMED_LOG set it
# is also kept in that file, for a summary at the end of a long run.
timed_report() {
  local line="timed: $1: $2 s"
  echo "$line" >&2
  if [ -n "${QZ_TIMED_LOG:-}" ]; then echo "$line" >>"$QZ_TIMED_LOG"; fi
}
