# Sourced by the sanitizer and fuzz scripts: configures and builds a clang
# build folder of its own, leaving build/ (g++) untouched.
# clang_build <folder> <sanitizers> [cmake options...] -- [targets...]
clang_build() {
  local dir=$1 sanitizers=$2
  shift 2
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  # A folder already configured with this very command is only built (the
  # fuzz run after the sanitizer run): ninja itself runs cmake again when a
  # build file changed or a globbed folder gained a source. The record goes
  # before a configure and comes back only when it succeeds: a failed one may
  # have left other options in the cache.
  local configure=(cmake -S "$root" -B "$root/$dir" -G Ninja
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_BUILD_BENCH=OFF
    -DQZ_SANITIZE="$sanitizers" "${options[@]}")
  local configured="$root/$dir/qz-configured-with" wanted="CC=clang CXX=clang++ ${configure[*]}"
  if [ ! -f "$root/$dir/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$wanted" ]; then
    rm -f "$configured"
    CC=clang CXX=clang++ "${configure[@]}" >/dev/null
    echo "$wanted" >"$configured"
  fi
  # QZ_BUILD_JOBS caps the jobs on a machine shared with others.
  local jobs=${QZ_BUILD_JOBS:-$(nproc)}
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$root/$dir" -j"$jobs" --target "${targets[@]}"
  else
    cmake --build "$root/$dir" -j"$jobs"
  fi
}
