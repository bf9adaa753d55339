#!/usr/bin/env bash
# scripts/tests/unity-clashes.py on planted batches: what two members of a
# batch share is found, what they may share is not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

# expect CASE pass|fail [WORD]: the check over one target of the files that
# plant writes into $root/CASE passes, or fails naming WORD. The sources of
# CASE are one batch, those of CASE/next the next one.
expect() {
  local case=$1 wanted=$2 word=${3:-}
  local dir="$root/$case" out status=0
  local batches="$dir/build/lib/case_unity" batch=0 folder
  mkdir -p "$batches"
  for folder in "$dir" "$dir/next"; do
    for source in "$folder"/*.cpp; do
      [ -f "$source" ] && echo "#include \"../../../${source#"$dir"/}\""
    done >"$batches/batch$batch.cpp"
    batch=$((batch + 1))
  done
  out=$(python3 -S "$here/unity-clashes.py" "$dir/build") || status=$?
  if [ "$wanted" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $case: the check failed: $out"
    failures=$((failures + 1))
  elif [ "$wanted" = fail ] && { [ $status -eq 0 ] || ! grep -qw -- "$word" <<<"$out"; }; then
    echo "FAIL: $case: the check did not fail on $word: $out"
    failures=$((failures + 1))
  fi
}
# plant CASE FILE: the file of the case, from standard input.
plant() {
  mkdir -p "$(dirname "$root/$1/$2")"
  cat >"$root/$1/$2"
}

# File-local functions of one name with different parameters: one overload
# set in the batch, and b.cpp's call takes a.cpp's Scale.
plant overload a.cpp <<'EOF'
namespace { int Scale(int x) { return x * 2; } }
int A() { return Scale(1); }
EOF
plant overload b.cpp <<'EOF'
static double Scale(double x) { return x / 2; }
int B() { return int(Scale(3)); }
EOF
expect overload fail Scale
# The same in two batches of the target: a source added before them would
# bring them into one.
mkdir -p "$root/overload/next"
mv "$root/overload/b.cpp" "$root/overload/next/b.cpp"
expect overload fail Scale

# Constants at namespace scope are file-local without a namespace; aliases
# of different types clash, those of one type may be declared again.
plant constants a.cpp <<'EOF'
constexpr int kWidth = 200;
namespace qz { namespace { using Bytes = std::vector<int>; using Row = int; } }
namespace { struct SCell { int a; }; }
EOF
plant constants b.cpp <<'EOF'
const int kWidth = 100;
static struct SCell { long b; } cells[2];
namespace qz {
namespace { using Bytes = std::vector<int>; using Row = long; }
}
EOF
expect constants fail kWidth
expect constants fail qz::Row
# The same in two batches of the target: a source added before them would
# bring them into one, and the build would stop in sources the change never
# touched.
mkdir -p "$root/constants/next"
mv "$root/constants/b.cpp" "$root/constants/next/b.cpp"
expect constants fail kWidth
expect constants fail qz::Row
expect constants fail SCell
mv "$root/constants/next/b.cpp" "$root/constants/b.cpp"
rm "$root/constants/a.cpp"
echo 'namespace qz { namespace { using Bytes = std::vector<int>; } }' >"$root/constants/a.cpp"
expect constants pass

# A type a source defines is its own in any namespace (static belongs to the
# variable declared with it): two of one name meet as redefinitions once a
# batch holds both. A head that names another's type (a class's part, a
# specialisation) is no type of the source's own.
plant types a.cpp <<'EOF'
namespace qz { struct SCell { int a; }; }
struct CFoo::SImpl { int a; };
template <> struct std::hash<int> {};
EOF
plant types next/b.cpp <<'EOF'
namespace qz { static struct SCell { long b; } cells[2]; }
EOF
expect types fail qz::SCell
plant types next/b.cpp <<'EOF'
struct CBar::SImpl { int a; };
template <> struct std::hash<long> {};
EOF
expect types pass

# Names that are not the source's own, or not at namespace scope: a class's
# members, a function's locals, a definition of a declared function, the
# types and tests of gtest's macros, an enumeration inside a class.
plant own-scopes a.cpp <<'EOF'
#include "Shared.h"
namespace {
struct SA { static int Scale(int x) { return x; } enum { kOne = 1 }; };
}
int CShared::Scale(int x) { static const int kFactor = 2; return x * kFactor; }
TEST(Scale, Doubles) { const auto Scale = [](int x) { return x; }; EXPECT_EQ(Scale(1), 1); }
BENCHMARK(BM_Scale)->Arg(8)->Unit(benchmark::kMillisecond);
EOF
plant own-scopes b.cpp <<'EOF'
namespace {
class SB { int Scale(double x); static constexpr int kOne = 1; };
// static int Scale(long);
const char* kText = "static int Scale(long); namespace {";
}
int SB::Scale(double x) { int kFactor = 3; return int(x) * kFactor; }
TEST(Scale, Halves) {}
BENCHMARK(BM_Scale2)->Arg(8)->Unit(benchmark::kMillisecond);
EOF
expect own-scopes pass

# Names behind an attribute, or declared with the type they are of.
plant declarators a.cpp <<'EOF'
namespace {
__attribute__((format(printf, 1, 2))) std::string Printf(const char* format, ...) { return format; }
constexpr struct { int a; } kRows[] = {{1}};
}
EOF
plant declarators b.cpp <<'EOF'
[[maybe_unused]] static std::string Printf(const std::string& text) { return text; }
const struct SRow { int b; } kRows[] = {{2}};
EOF
expect declarators fail Printf
expect declarators fail kRows

# An unscoped enumeration's values are names of the namespace around it.
plant enumerators a.cpp <<'EOF'
namespace { enum Kind { kNone, kVor = 2, kNdb }; }
EOF
plant enumerators b.cpp <<'EOF'
namespace { enum class Other { kNone }; constexpr int kNdb = 3; }
EOF
expect enumerators fail kNdb

# A macro left defined changes a later member that names it.
plant macro a.cpp <<'EOF'
#define MAX_ROWS 10
#define LOCAL_ONLY 1
int A() { return MAX_ROWS + LOCAL_ONLY; }
#undef LOCAL_ONLY
EOF
plant macro b.cpp <<'EOF'
int LOCAL_ONLY() { return 2; }
int B(int MAX_ROWS) { return MAX_ROWS; }
EOF
expect macro fail MAX_ROWS
sed -i 's/^int B.*/int B(int rows) { return rows; }/' "$root/macro/b.cpp"
expect macro pass

# A namespace-scope using-directive brings its functions to the later
# members: b.cpp's Round(2.5) would take Units::Round(double) over its own
# header's Round(int). A member that uses the namespace itself means it.
plant directive Units.h <<'EOF'
namespace Units {
double Round(double value);
struct SFeet { int value; };
}
EOF
plant directive a.cpp <<'EOF'
#include "Units.h"
using namespace Units;
double A() { return Round(2.5); }
EOF
plant directive b.cpp <<'EOF'
#include "Rounding.h"
int B() { return Round(2.5) + SFeet{1}.value; }
EOF
expect directive fail Round
sed -i 's/^int B() {/int B() { using namespace Units;/' "$root/directive/b.cpp"
expect directive pass

# A using-declaration at namespace scope brings its function to the later
# members as a using-directive does.
plant declaration Units.h <<'EOF'
namespace Units {
double Round(double value);
}
EOF
plant declaration a.cpp <<'EOF'
#include "Units.h"
using Units::Round;
double A() { return Round(2.5); }
EOF
plant declaration b.cpp <<'EOF'
int Round(int value);
int B() { return Round(2.5); }
EOF
expect declaration fail Round
sed -i 's/^int B() {/int B() { using Units::Round;/' "$root/declaration/b.cpp"
expect declaration pass

# A file-local function or constant of the name of one that a header
# declares, which another member includes and this one does not: in a batch
# the functions overload each other, and b.cpp's unnamed namespace is
# a.cpp's, where kInk and Scale(2) are a.cpp's own. Anywhere in the target:
# a source added later reorders the batches.
plant header Ink.h <<'EOF'
inline constexpr int kInk = 0x202020;
constexpr int kPaper = 0xFFFFFF;
int Scale(double value);
EOF
plant header a.cpp <<'EOF'
namespace { constexpr int kInk = 0xFF0000; int Scale(int value) { return value; } }
const int kPaper = 0xF0F0F0;
EOF
plant header next/b.cpp <<'EOF'
#include "Ink.h"
namespace { int Ink() { return kInk + kPaper; } int Scaled() { return Scale(2); } }
EOF
expect header fail kInk
expect header fail kPaper
expect header fail Scale
# A source that includes the header overloads its functions alone too; a
# type of one name is the compiler's to find.
sed -i '1i #include "Ink.h"' "$root/header/a.cpp"
expect header pass
plant header-types Shapes.h <<'EOF'
class CReader;
using Row = int;
EOF
plant header-types a.cpp <<'EOF'
namespace { class CReader {}; using Row = long; }
EOF
plant header-types b.cpp <<'EOF'
#include "Shapes.h"
EOF
expect header-types pass

[ $failures -eq 0 ] && echo "all cases passed"
exit $((failures > 0))
