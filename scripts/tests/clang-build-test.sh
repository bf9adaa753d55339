#!/usr/bin/env bash
# clang_build configures a folder only when it has not been configured with
# the same command, and builds it every time. A stand-in cmake records what
# it is asked to do; STANDIN_FAIL=1 makes a configure fail as a broken
# CMakeLists would (after it has saved the new options in the cache, as
# cmake does).
set -uo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
source "$(dirname "$0")/../clang-build.sh"
log="$root/calls"
cmake() {
  if [ "$1" = "--build" ]; then
    echo build >>"$log"
    return 0
  fi
  local dir
  while [ $# -gt 0 ]; do
    [ "$1" = "-B" ] && dir=$2
    shift
  done
  mkdir -p "$dir"
  echo configure >>"$log"
  [ "${STANDIN_FAIL:-0}" = 1 ] && return 1
  touch "$dir/build.ninja"
}
nproc() { echo 1; }

failures=0
# expect WHAT: the calls of one clang_build run with the arguments that follow.
expect() {
  local wanted=$1
  shift
  : >"$log"
  (set -e; clang_build "$@" >/dev/null)
  local got
  got=$(tr '\n' ' ' <"$log")
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: clang_build $*: expected '$wanted', got '$got'"
    failures=$((failures + 1))
  fi
}

expect "configure build " b address -DA=1
expect "build " b address -DA=1
expect "configure build " b address -DA=2
expect "configure build " b thread -DA=2
expect "build " b thread -DA=2 -- some_tests
rm -rf "$root/b"
expect "configure build " b thread -DA=2
# A configure that failed leaves the folder unconfigured, whatever the
# options it was last configured with.
STANDIN_FAIL=1 expect "configure " b thread -DA=3
expect "configure build " b thread -DA=2

[ $failures -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
