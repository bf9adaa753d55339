#!/usr/bin/env bash
# Configures (once) and builds the project into build/ with every core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_type=${QZ_BUILD_TYPE:-RelWithDebInfo}
# Configured every time: a folder that arrives with a pull needs a fresh listing.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
