#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/timed.sh"
timed setup bash "$root/scripts/setup.sh"
timed build bash "$root/scripts/build.sh"

cd "$root/build"
export LIBGL_ALWAYS_SOFTWARE=1            # the same rasteriser on every machine
export QTWEBENGINE_DISABLE_SANDBOX=1      # tests may run as root
export XDG_CACHE_HOME="$root/build/test-cache"
export XDG_RUNTIME_DIR="$root/build/test-runtime"
mkdir -p "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A test that hangs is stopped by its name after a quarter of an hour and
# run once more, instead of holding the whole run until CI gives up on it.
# Most suites wait on timers, threads and servers more than they compute, so
# two run per core.
timed tests xvfb-run -a ctest --output-on-failure --no-tests=error --timeout 900 --repeat after-timeout:2 -j"$((2 * $(nproc)))" "$@"
