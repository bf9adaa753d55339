#!/usr/bin/env bash
# Configures (once) and builds the project into build/ with every core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_type=${QZ_BUILD_TYPE:-RelWithDebInfo}
# Let ccache share results between clones in different folders (CI builds a
# fresh clone): paths under the root are hashed relative to it.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# Configured every time: a folder that arrives with a pull needs a fresh listing.
# One process runs each test suite: starting a test program once per test
# took a third of the tests' time on two cores.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DQZ_TESTS_BY_SUITE=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)"
