#!/usr/bin/env bash
# Prints the memory QzEngine holds with a maximised map: the program starts
# on a private profile that has agreed to this version's licence and whose
# saved launch choice skips the Launch window,
# under its own X server (1920 x 1080, openbox), maximised; the map is
# panned by mouse drags, and the resident set (VmRSS) is printed after the
# first map and after each pan, then the peak (VmHWM).
#
#   scripts/map-memory.sh [pans] [data root]
#
# The data root defaults to the nation-sized set the build imports
# (build/navset-us). Needs xvfb-run, openbox, wmctrl and xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pans=${1:-4}
data=${2:-$root/build/navset-us}
program="$root/build/app/QzEngine"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
[ -d "$data" ] || { echo "no data root $data: build the nation_data target" >&2; exit 1; }

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
mkdir -p "$profile/home/.local/share/Quazel/Local" "$profile/home/.config/Quazel" "$profile/runtime"
chmod 700 "$profile/runtime"
# Launch type 1 is "save my choice"; place 1 the route planner, which leaves
# the main window as it is.
cat > "$profile/home/.local/share/Quazel/Local/prefsV6.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<Preferences><Globals><LaunchType>1</LaunchType><LaunchPlace>1</LaunchPlace></Globals></Preferences>
EOF

version=$(sed -n 's/^project(QzEngine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
printf '[License]\nShowIt=0\nLastVersionRan=%s\n' "$version" > "$profile/home/.config/Quazel/Aurifal.ini"

export HOME="$profile/home" XDG_RUNTIME_DIR="$profile/runtime" QZ_DATA_ROOT="$data"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export LIBGL_ALWAYS_SOFTWARE=1 PROGRAM="$program" PANS="$pans"

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  openbox >/dev/null 2>&1 &
  "$PROGRAM" >"$HOME/program.log" 2>&1 &
  pid=$!
  rss() { awk -v what="$1" "/^$2:/ { printf \"%-16s %6.1f MB\n\", what, \$2 / 1024 }" /proc/$pid/status; }
  # The main window is the widest one the program shows.
  window=
  for _ in $(seq 120); do
    window=$(xdotool search --pid $pid --onlyvisible --name . 2>/dev/null | tail -1 || true)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "no window" >&2; cat "$HOME/program.log" >&2; kill $pid; exit 1; }
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 8
  rss "map shown" VmRSS
  # Drags across the map, a step at a time as a hand moves, each the other
  # way round from the last.
  for i in $(seq "$PANS"); do
    dx=$(( i % 2 == 1 ? 70 : -70 )); dy=$(( i % 4 < 2 ? 35 : -35 ))
    x=1000; y=500
    xdotool mousemove $x $y mousedown 1
    for _ in $(seq 10); do
      x=$((x + dx)); y=$((y + dy))
      xdotool mousemove --sync $x $y
      sleep 0.05
    done
    xdotool mouseup 1
    sleep 5
    rss "after pan $i" VmRSS
    if [ -n "${SHOT:-}" ]; then import -window root "${SHOT%.png}-$i.png"; fi
  done
  rss "peak" VmHWM
  if [ -n "${SHOT:-}" ]; then import -window root "$SHOT"; fi
  kill $pid; wait $pid 2>/dev/null || true
'
