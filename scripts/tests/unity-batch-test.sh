#!/usr/bin/env bash
# The batches of cmake/QzUnity.cmake: two clones in different folders write
# the same batches (the compiler cache then serves one clone's build from the
# other's), every source is compiled once, and a source with a definition of
# its own, or marked to stay out, is compiled alone with what it was given.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A program of six sources in batches of two: own.cpp has a definition of
# its own, alone.cpp is kept out by its property and made.cpp is written into
# the build folder (as qz_paths writes the paths of a program).
make_clone() {
  local src=$1
  mkdir -p "$src/lib"
  cat >"$src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(UnityCase CXX)
list(APPEND CMAKE_MODULE_PATH "$here/cmake")
include(QzUnity)
add_subdirectory(lib)
qz_unity_all()
CMAKE
  cat >"$src/lib/CMakeLists.txt" <<'CMAKE'
add_executable(case main.cpp a.cpp b.cpp own.cpp alone.cpp)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/made.cpp CONTENT "int Made() { return 8; }\n")
target_sources(case PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/made.cpp)
set_source_files_properties(own.cpp PROPERTIES COMPILE_DEFINITIONS OWN_VALUE=7)
set_source_files_properties(alone.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
CMAKE
  echo 'int A(); int B(); int Own(); int Alone(); int Made(); int main() { return A() + B() + Own() + Alone() + Made() == 1 + 2 + 7 + 4 + 8 ? 0 : 1; }' >"$src/lib/main.cpp"
  echo 'int A() { return 1; }' >"$src/lib/a.cpp"
  echo 'int B() { return 2; }' >"$src/lib/b.cpp"
  echo 'int Own() { return OWN_VALUE; }' >"$src/lib/own.cpp"
  echo 'namespace { int kFour = 4; } int Alone() { return kFour; }' >"$src/lib/alone.cpp"
}

for clone in one two; do
  make_clone "$root/$clone/src"
  cmake -S "$root/$clone/src" -B "$root/$clone/src/build" -G Ninja -DQZ_UNITY_BATCH=2 >/dev/null ||
    fail "$clone does not configure"
done
batches="lib/case_unity"
diff -r "$root/one/src/build/$batches" "$root/two/src/build/$batches" >/dev/null ||
  fail "the clones' batches differ: $(cat "$root"/*/src/build/$batches/*.cpp | tr '\n' ' ')"
grep -q "$root" "$root/one/src/build/$batches"/*.cpp && fail "a batch names its clone's folder"
listed=$(cat "$root/one/src/build/$batches"/*.cpp | sed 's#.*/##; s#"##' | sort | tr '\n' ' ')
[ "$listed" = "a.cpp b.cpp main.cpp " ] || fail "batched '$listed', expected 'a.cpp b.cpp main.cpp '"
cmake --build "$root/one/src/build" >/dev/null || fail "the batched program does not build"
"$root/one/src/build/lib/case" || fail "the batched program lost a source or a definition"

# A source the program loses leaves no batch behind, nor does a folder
# configured again to compile each source alone: the clash test reads every
# batch of the folder.
sed -i 's/ b.cpp//' "$root/one/src/lib/CMakeLists.txt"
cmake -S "$root/one/src" -B "$root/one/src/build" >/dev/null || fail "the smaller program does not configure"
listed=$(cat "$root/one/src/build/$batches"/*.cpp | sed 's#.*/##; s#"##' | sort | tr '\n' ' ')
[ "$listed" = "a.cpp main.cpp " ] || fail "after b.cpp left, batched '$listed', expected 'a.cpp main.cpp '"
cmake -S "$root/one/src" -B "$root/one/src/build" -DQZ_UNITY_BATCH=1 >/dev/null || fail "one at a time does not configure"
[ -e "$root/one/src/build/$batches" ] && fail "batches stay in a folder that compiles each source alone"

[ $failures -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
