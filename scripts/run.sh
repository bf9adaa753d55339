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
# The data root the program reads joins the sample data set (data/) and the
# terrain tiles and map backgrounds the build writes (build/terrain-wa/):
# made afresh at every start.
if [ -z "${QZ_DATA_ROOT:-}" ]; then
  run_root="$root/build/data-root"
  bash "$root/scripts/data-root.sh" "$root/build/terrain-wa" "$run_root"
  export QZ_DATA_ROOT="$run_root"
fi
# The web engine's sandbox cannot run as root, and without it the engine ends
# the program at the first web page (the directory, Web Info); as root it runs
# without one.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# Without arguments the program opens the sample route of the sample region.
if [ "$#" -eq 0 ]; then
  set -- "$root/data/SeattleToEverett.dts"
fi
exec "$program" "$@"
