#!/usr/bin/env bash
# Prints the memory QzEngine holds through a pilot's session on the sample
# data: the program starts on a private profile that has agreed to this
# version's licence, under its own X server (1400 x 1000, openbox); the
# Launch window's Route Planner is chosen, every tab of the main window is
# opened in turn, the map is planned over for the planning minutes (zoomed
# in three times and out four, each time about a point picked with a fixed
# seed, so that it pans and zooms over the whole region), then In Flight
# starts the route simulation (its speed set so slow that the sample route
# lasts longer than the run) and the resident set is printed every minute
# until the minutes are up, then the peak.
# Each line also splits the resident set into the program's own memory
# (written pages not from files: heap, pictures, stacks) and the pages of
# mapped files (libraries, mostly shared with other processes).
#
#   scripts/session-memory.sh [minutes in flight] [program] [minutes planning]
#
# SHOT=file.png keeps a screenshot of the end.
#
# Needs xvfb-run, openbox and xdotool. The tabs are clicked where a
# maximised main window shows them on this screen size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
program=${2:-$root/build/app/QzEngine}
planning=${3:-0}
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
mkdir -p "$profile/home/.config/Quazel" "$profile/runtime" "$profile/data"
chmod 700 "$profile/runtime"
cp -rs "$root/data/." "$profile/data/"
if [ -d "$root/build/terrain-wa" ]; then cp -rs "$root/build/terrain-wa/." "$profile/data/"; fi
version=$(sed -n 's/^project(QzEngine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
# A custom simulation speed of 20 knots flies the 31 nm sample route in about
# 90 minutes.
printf '[License]\nShowIt=0\nLastVersionRan=%s\n[MovingMap]\nSimSetting-Custom=1\nSimSetting-Speed=20\n' \
  "$version" > "$profile/home/.config/Quazel/Aurifal.ini"

export HOME="$profile/home" XDG_RUNTIME_DIR="$profile/runtime" QZ_DATA_ROOT="$profile/data"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_DISABLE_SANDBOX=1
export PROGRAM="$program" ROUTE="$root/data/SeattleToEverett.dts" MINUTES="$minutes" PLANNING="$planning"

xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
  openbox >/dev/null 2>&1 &
  "$PROGRAM" "$ROUTE" >"$HOME/program.log" 2>&1 &
  pid=$!
  sample() {
    awk -v what="$1" -v at="$(date -u +%H:%M:%S)" "
      /^[0-9a-f]+-[0-9a-f]+ / { file = (\$6 ~ /^\\//) }
      /^Rss:/ { rss += \$2; if (file) mapped += \$2 }
      /^Private_Dirty:/ { if (!file) own += \$2 }
      END { printf \"%s %-22s rss %6.1f  own %6.1f  mapped files %6.1f MB\n\", at, what, rss / 1024, own / 1024, mapped / 1024 }
    " /proc/$pid/smaps
  }
  click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }
  for _ in $(seq 120); do
    xdotool search --pid $pid --onlyvisible --name . >/dev/null 2>&1 && break
    sleep 0.5
  done
  sleep 8
  sample "start"
  click 800 505 3                                   # the Launch window: Route Planner
  sample "route planner"
  for tab in "206 DUATS" "337 Approaches" "467 Apt-Info" "598 Reports" "729 Updater" "860 WebInfo" "75 Chart"; do
    set -- $tab
    click "$1" 50 6
    sample "tab $2"
  done
  # The Zoom In and Zoom Out tools of the chart, each followed by a click on the map.
  RANDOM=7
  for minute in $(seq "$PLANNING"); do
    until=$(( $(date +%s) + 60 ))
    while [ "$(date +%s)" -lt "$until" ]; do
      for tool in 322 322 322 352 352 352 352; do
        click "$tool" 80 0.3
        click $((220 + RANDOM % 1080)) $((120 + RANDOM % 600)) 2.5
      done
    done
    sample "planning ${minute} min"
  done
  click 456 27 1                                    # In Flight menu
  click 490 52 10                                   # Start InFlight
  sample "in flight"
  for minute in $(seq "$MINUTES"); do
    sleep 60
    sample "in flight ${minute} min"
  done
  awk "/^Vm(RSS|HWM):/ { printf \"%s %.1f MB  \", \$1, \$2 / 1024 } END { print \"\" }" /proc/$pid/status
  if [ -n "${SHOT:-}" ]; then import -window root "$SHOT"; fi
  kill $pid; wait $pid 2>/dev/null || true
'
