# Sourced by the test scripts: timed NAME COMMAND... runs COMMAND, then says
# how long it took, so that a CI log shows where its time goes. COMMAND is
# run as a plain command, so that under set -e a failure inside it (or
# inside a function it names) still ends the script.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "timed: $name: $((SECONDS - start)) s" >&2
}
