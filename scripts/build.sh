#!/usr/bin/env bash
# Configures (once) and builds the project into build/ with every core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_type=${QZ_BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$root/build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build "$root/build" -j"$(nproc)"
