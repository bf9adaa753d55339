#!/usr/bin/env bash
# Makes the data root QzEngine reads: the sample data set (data/) and the
# terrain tiles and map backgrounds the build writes (build/terrain-wa/, too
# large to keep in data/), joined as a tree of links to both, made afresh.
#
#   scripts/data-root.sh <terrain-folder> <data-root>
set -euo pipefail
if [ "$#" -ne 2 ]; then
  echo "usage: $0 <terrain-folder> <data-root>" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
terrain=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cp -rs "$root/data/." "$out/"
if [ -d "$terrain" ]; then
  cp -rs "$(cd "$terrain" && pwd)/." "$out/"
fi
