#!/usr/bin/env bash
# The chaos run: scripts/chaos.sh SECONDS [SEED]
#
# Starts QzEngine built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/, shared with scripts/sanitize.sh and the fuzz programs) under
# Xvfb with a window manager, on a fresh copy of the sample data and a home
# folder of its own, with its peers on this machine: a DUATS host, the update
# and account web server, a GPS and a traffic receiver on pseudo-terminals
# (tools/chaos/chaos_peers.py). A seeded random walk inside the program
# (tools/chaos) uses every window it opens for SECONDS in all, then closes
# it. When the program ends on its own (a declined licence), it is started
# again in the same home folder with the next seed, until the time is spent.
#
# Fails on a sanitizer report, a crash, a hang (the event loop silent for
# 5 s), or a user file left unreadable; then prints the seed and the last 50
# steps of the walk. The same SEED walks the same way (the program's own
# timing aside). Without SEED the seed is taken from the clock and printed.
# QZ_CHAOS_KEEP=1 keeps the run folder of a clean run too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/clang-build.sh"
source "$root/scripts/timed.sh"

# The pilot has agreed to the licence before, but for one start in four: its
# Quit ends the program, which would leave the walk little time, and a
# licence declined, or agreed without "do not show again", is asked again at
# every later start in the same home. The agreement replaces whatever the
# last start left in the section.
agree_to_licence() {
  local profile="$HOME/.config/Quazel/Aurifal.ini"
  [ $(($1 % 4)) -ne 3 ] || return 0
  if [ -f "$profile" ]; then
    awk '/^\[/ { skip = ($0 == "[License]") } !skip' "$profile" >"$profile.agreed"
    mv "$profile.agreed" "$profile"
  fi
  printf '[License]\nShowIt=0\nLastVersionRan=%s\n' "$version" >>"$profile"
}

# Runs the program again and again under one X server until the time is
# spent; 0 when every run was clean.
walk() {
  openbox >/dev/null 2>&1 &
  local start=$SECONDS part=0
  while :; do
    local left=$((seconds - (SECONDS - start)))
    [ "$left" -gt 0 ] || break
    part=$((part + 1))
    local part_seed=$((seed + part - 1))
    agree_to_licence "$part_seed"
    echo "=== start $part, seed $part_seed, $left s left" >>"$QZ_CHAOS_LOG"
    echo "chaos: start $part of the program, seed $part_seed, $left s left"
    local status=0
    # The watchdog inside ends a hung program; this is for one that hangs
    # before the walk starts.
    QZ_CHAOS_SEED=$part_seed QZ_CHAOS_SECONDS=$left timeout -k 10 $((left + 180)) \
      "$bin/qzchaos" "$run/routes/SeattleToEverett.dts" >"$run/program-$part.out" 2>"$run/program-$part.err" ||
      status=$?
    local why=""
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: ThreadSanitizer' "$run/program-$part.err"; then
      why="a sanitizer report"
    elif [ "$status" -eq 97 ] || [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
      why="a hang"
    elif [ "$(tail -n 1 "$QZ_CHAOS_LOG")" != "the program ended by itself" ]; then
      why="a crash (exit status $status)"
    elif ! "$bin/qzchaos_check" "$run/home" >"$run/check-$part.txt" ||
         ! "$bin/qzchaos_check" "$run/routes" >>"$run/check-$part.txt" ||
         ! "$bin/qzchaos_check" "$run/data-root" >>"$run/check-$part.txt"; then
      why="user files left unreadable"
      grep '^unreadable' "$run/check-$part.txt" >&2 || true
    fi
    if [ -n "$why" ]; then
      echo "chaos: FAILED: $why in start $part of the program (seed $part_seed; run with: scripts/chaos.sh $seconds $seed)" >&2
      echo "chaos: the last 50 steps:" >&2
      tail -n 50 "$QZ_CHAOS_LOG" >&2
      echo "chaos: the program's standard error (last 150 lines; all in $run/program-$part.err):" >&2
      tail -n 150 "$run/program-$part.err" >&2
      echo "chaos: run folder kept: $run" >&2
      return 1
    fi
    echo "chaos: start $part ended cleanly after $(grep -c '^ *[0-9]' "$QZ_CHAOS_LOG") steps in all (exit status $status)"
  done
  if [ "$part" -eq 0 ] || ! grep -q '^ *[0-9]' "$QZ_CHAOS_LOG"; then
    echo "chaos: FAILED: the walk never started" >&2
    return 1
  fi
}

# Inside the X server this script is started again to walk (xvfb-run's
# shell passes no functions on); the run's settings come in its variables.
if [ "${1:-}" = "--inside-x" ]; then
  walk
  exit
fi

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/chaos.sh SECONDS [SEED]" >&2
  exit 2
fi
seconds=$1
seed=${2:-$(date +%s)}
echo "chaos: seed $seed, $seconds s"

# The same configuration as scripts/sanitize.sh, so that CI builds once.
# QZ_CHAOS_BUILD names another build folder whose programs are walked as they
# are (a plain build/, to try a change to the walk quickly).
build=${QZ_CHAOS_BUILD:-}
if [ -z "$build" ]; then
  timed "chaos build" clang_build build-asan address,undefined -DQZ_BUILD_FUZZ=ON -DQZ_TESTS_BY_SUITE=ON \
    -- qzchaos qzchaos_check terrain_data
  build="$root/build-asan"
fi
bin="$build/tools/chaos"

run=$(mktemp -d "${TMPDIR:-/tmp}/qz-chaos.XXXXXX")
home="$run/home"
mkdir -p "$home/.config/Quazel" "$home/.local/share/Quazel/Local" "$home/Documents" "$run/runtime" \
  "$run/peers" "$run/routes" "$run/data-root"
chmod 700 "$run/runtime"
# The data set and the terrain tiles the build writes, copied: the program
# may change what it is given.
cp -r "$root/data/." "$run/data-root/"
cp -r "$build/terrain-wa/." "$run/data-root/"
# Routes to open mid-session: the sample route and a copy to switch to.
cp "$root/data/SeattleToEverett.dts" "$run/routes/SeattleToEverett.dts"
cp "$root/data/SeattleToEverett.dts" "$run/routes/Second route.dts"

peers=""
cleanup() {
  [ -n "$peers" ] && kill "$peers" 2>/dev/null || true
}
trap cleanup EXIT
python3 "$root/tools/chaos/chaos_peers.py" "$run/peers" "$seed" &
peers=$!
for _ in $(seq 100); do
  [ -f "$run/peers/peers.env" ] && break
  sleep 0.1
done
# shellcheck source=/dev/null
source "$run/peers/peers.env"

# The program's settings name the peers: the DUATS host, the GPS and the
# traffic receiver in the preferences (the GPS as the pseudo-terminal for
# even seeds, the route simulation for odd ones), the web server in the
# profile.
gps_source=$((seed % 2 == 0 ? 1 : 0))
cat >"$home/.local/share/Quazel/Local/prefsV6.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Preferences>
  <DUATS><IPAddress>127.0.0.1</IPAddress><IPPort>$DUATS_PORT</IPPort></DUATS>
  <GPS><DataSource>$gps_source</DataSource><ComSetting-PortNumber>$GPS_PATH</ComSetting-PortNumber><ComSetting-BaudRate>4800</ComSetting-BaudRate></GPS>
  <Traffic><ComSetting-PortNumber>$TRAFFIC_PATH</ComSetting-PortNumber><ComSetting-BaudRate>9600</ComSetting-BaudRate></Traffic>
</Preferences>
EOF
printf '[Settings]\nServerBase=http://127.0.0.1:%s/\n' "$HTTP_PORT" >"$home/.config/Quazel/Aurifal.ini"
version=$(sed -n 's/^project(QzEngine VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$run/runtime" XDG_CACHE_HOME="$run/cache"
unset XDG_DATA_HOME XDG_DOCUMENTS_DIR
export QZ_DATA_ROOT="$run/data-root"
# The shaders the software GL driver compiles are kept from run to run.
export MESA_SHADER_CACHE_DIR="$build/chaos-shader-cache"
export LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
export no_proxy='*' NO_PROXY='*' BROWSER=true
# Leaks are not looked for: Mesa, fonts and the web engine leave theirs at
# the end of a program of this size. The web engine's library frees some
# objects with another size than it made them with (as in sanitize.sh).
export ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:strict_string_checks=1:detect_stack_use_after_return=1:allocator_may_return_null=1:intercept_strndup=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QZ_CHAOS_LOG="$run/actions.log" QZ_CHAOS_RUN_FOLDER="$run/routes"
export QZ_CHAOS_ROUTES="$run/routes/SeattleToEverett.dts:$run/routes/Second route.dts"
export seconds seed run bin version

# Not through timed: its result would hide the walk's.
status=0
started=$SECONDS
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$root/scripts/chaos.sh" --inside-x || status=$?
timed_report "chaos walk" $((SECONDS - started))

if [ "$status" -eq 0 ]; then
  echo "chaos: clean: seed $seed, $seconds s"
  [ "${QZ_CHAOS_KEEP:-0}" = 1 ] || rm -rf "$run"
fi
exit "$status"
