#!/usr/bin/env bash
# Sets up the machine, builds everything and starts QzEngine on the sample data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"

program="$root/build/app/QzEngine"
if [ ! -x "$program" ]; then
  echo "QzEngine's main window is not built yet: the libraries built, and"
  echo "scripts/test.sh runs their tests."
  exit 0
fi
export QZ_DATA_ROOT="${QZ_DATA_ROOT:-$root/data}"
# Without arguments the program opens the sample route of the sample region.
if [ "$#" -eq 0 ]; then
  set -- "$root/data/SeattleToEverett.dts"
fi
exec "$program" "$@"
