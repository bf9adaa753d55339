#!/usr/bin/env bash
# The session memory benchmark: replays a pilot's hour with QzEngine and
# prints the resident set (VmRSS) and its peak so far (VmHWM) at every phase,
# of two programs side by side (the one before a change and the one after),
# on both data sets: the sample set (data/ with the build's terrain tiles and
# charts of other kinds) and the nation-sized set (the same, with the
# navigation files of build/navset-us, the nation_data target, in place of
# the sample's).
#
#   scripts/session-memory.sh [--quick] <program> [<other program>]
#
# Every program runs on every data set at once, each under its own X server
# (1400 x 1000, openbox) on a private profile that has agreed to this
# version's licence, all driven by the same script:
# - start (the saved launch choice opens the route planner); every tab of
#   the main window;
# - planning (30 minutes): each minute the map's background turns to the
#   next chart kind (Terrain to Landsat and back), and the chart is zoomed in
#   three times and out four, each time about a point picked with a fixed
#   seed, so that it pans and zooms over the whole region;
# - in flight (15 minutes): In Flight starts the route simulation (at 20
#   knots, so that the sample route outlasts the run) and opens every page
#   in turn: the seven pages of the page menu, Charts, Plates, the Nearest
#   and Direct To windows, zooming the map in and out on each;
# - back in the planner (15 minutes): In Flight is left, the GPS is
#   disconnected and the planning goes on.
# --quick plans 3 minutes, flies 3 and plans 2 more; PLANNING, FLIGHT and
# AFTER (minutes) override either.
#
# A sample is taken after each step and each minute: own memory (written
# pages not from files: heap, pictures, stacks) and mapped files (libraries,
# mostly shared with other processes) are in the log of each session, kept
# in OUT (default: a new folder under /tmp, printed at the end).
#
# PAGE_SAMPLES=1 adds a sample after every in-flight page. POLL_MS=15 also
# polls VmRSS every 15 ms and writes, beside each session's log (.peaks), the
# highest VmRSS between each sample and the one before, and how many seconds
# before the sample it came. SMAPS=1 also tells, at each sample and at the
# peak, which mappings (files, heap, anonymous) the resident set is made of
# (.smaps and .peak-smaps beside each session's log).
#
# Needs xvfb-run, openbox, xdotool and imagemagick (SHOTS=1 keeps a
# screenshot at every sample in OUT). The controls are clicked where a
# maximised main window shows them on this screen size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
planning=30 flight=15 after=15
if [ "${1:-}" = "--quick" ]; then
  planning=3 flight=3 after=2
  shift
fi
planning=${PLANNING:-$planning} flight=${FLIGHT:-$flight} after=${AFTER:-$after}
# An interval that is not a whole number of milliseconds would have the poll
# read the process's status without a pause.
if [ -n "${POLL_MS:-}" ] && ! [[ $POLL_MS =~ ^[1-9][0-9]*$ ]]; then
  echo "POLL_MS must be a whole number of milliseconds, not '$POLL_MS'" >&2
  exit 2
fi
[ "$#" -ge 1 ] && [ "$#" -le 2 ] || { echo "usage: $0 [--quick] <program> [<other program>]" >&2; exit 2; }
programs=()
for program in "$@"; do
  [ -x "$program" ] || { echo "no program $program" >&2; exit 1; }
  programs+=("$(cd "$(dirname "$program")" && pwd)/$(basename "$program")")
done
terrain=$root/build/terrain-wa nation=$root/build/navset-us
[ -d "$terrain" ] || { echo "no $terrain: build the terrain target" >&2; exit 1; }
[ -d "$nation/US/Nav" ] || { echo "no $nation: build the nation_data target" >&2; exit 1; }
out=${OUT:-$(mktemp -d /tmp/session-memory.XXXXXX)}
mkdir -p "$out"
version=$(sed -n 's/^project(QzEngine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# One session: the program, its data set's name, the log of its samples.
session() {
  local program=$1 set=$2 log=$3 profile
  profile=$(mktemp -d)
  mkdir -p "$profile/home/.config/Quazel" "$profile/home/.local/share/Quazel/Local" "$profile/runtime" "$profile/data"
  chmod 700 "$profile/runtime"
  cp -rs "$root/data/." "$profile/data/"
  cp -rs "$terrain/." "$profile/data/"
  if [ "$set" = nation ]; then
    cp -rsf "$nation/." "$profile/data/"
  fi
  # The saved launch choice (type 1) of the route planner (place 1) opens
  # the main window as it is, without the Launch window.
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<Preferences><Globals><LaunchType>1</LaunchType><LaunchPlace>1</LaunchPlace></Globals></Preferences>\n' \
    > "$profile/home/.local/share/Quazel/Local/prefsV6.xml"
  # A custom simulation speed of 20 knots flies the 31 nm sample route in
  # about 90 minutes.
  printf '[License]\nShowIt=0\nLastVersionRan=%s\n[MovingMap]\nSimSetting-Custom=1\nSimSetting-Speed=20\n' \
    "$version" > "$profile/home/.config/Quazel/Aurifal.ini"
  (
    export HOME="$profile/home" XDG_RUNTIME_DIR="$profile/runtime" QZ_DATA_ROOT="$profile/data"
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    export LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_DISABLE_SANDBOX=1
    export PROGRAM="$program" ROUTE="$root/data/SeattleToEverett.dts" LOG="$log" SHOTS="${SHOTS:-}"
    export PAGE_SAMPLES="${PAGE_SAMPLES:-}" POLL_MS="${POLL_MS:-}" SMAPS="${SMAPS:-}"
    export PLANNING="$planning" FLIGHT="$flight" AFTER="$after"
    xvfb-run -a -s "-screen 0 1400x1000x24" bash "$root/scripts/session-replay.sh"
  ) || true
  rm -rf "$profile"
}

pids=()
for set in sample nation; do
  for i in "${!programs[@]}"; do
    session "${programs[$i]}" "$set" "$out/$set-$i.log" &
    pids+=($!)
    sleep 2
  done
done
wait "${pids[@]}"

# The table: one row a sample, VmRSS / VmHWM in MB of each program on each set.
args=()
for set in sample nation; do
  for i in "${!programs[@]}"; do args+=("$out/$set-$i.log"); done
done
for i in "${!programs[@]}"; do echo "program $((i + 1)): ${programs[$i]}"; done
awk -F '\t' -v n="${#programs[@]}" '
  FNR == 1 { file++ }
  { if (file == 1) { order[FNR] = $1; rows = FNR }
    value[file, $1] = sprintf("%5.0f %5.0f", $2, $3) }
  END {
    printf "%-24s", "VmRSS VmHWM (MB)"
    for (f = 1; f <= file; f++) printf " | %-6s %-4s", (f <= n ? "sample" : "nation"), "p" ((f - 1) % n + 1)
    printf "\n"
    for (r = 1; r <= rows; r++) {
      printf "%-24s", order[r]
      for (f = 1; f <= file; f++) printf " | %11s", ((f, order[r]) in value) ? value[f, order[r]] : "-"
      printf "\n"
    }
  }' "${args[@]}" | tee "$out/table.txt"
echo "samples and program logs in $out"
