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
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_BUILD_BENCH=OFF \
    -DQZ_SANITIZE="$sanitizers" "${options[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$root/$dir" -j"$(nproc)" --target "${targets[@]}"
  else
    cmake --build "$root/$dir" -j"$(nproc)"
  fi
}
