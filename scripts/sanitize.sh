#!/usr/bin/env bash
# Builds every unit test with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer (build-asan/, shared with the fuzz programs) and runs them, one
# process per test suite (see qz_add_test_suites); then the
# threaded tests under ThreadSanitizer (build-tsan/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/clang-build.sh"
source "$root/scripts/timed.sh"
# ctest_in FOLDER [ctest options...]: runs tests of one build folder, with
# cache and runtime folders of the tests' own. Only the tests get them: the
# compiler cache also lives under XDG_CACHE_HOME, and the builds share the
# user's. A test that hangs is stopped by its name after a quarter of an
# hour and run once more.
ctest_in() {
  local dir=$1
  shift
  local cache="$root/$dir/test-cache" runtime="$root/$dir/test-runtime"
  mkdir -p "$cache" "$runtime" && chmod 700 "$runtime"
  (cd "$root/$dir" && XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$runtime" \
    xvfb-run -a ctest --output-on-failure --no-tests=error --timeout 900 --repeat after-timeout:2 "$@")
}

export LIBGL_ALWAYS_SOFTWARE=1 QTWEBENGINE_DISABLE_SANDBOX=1

# Most tests wait on timers and threads more than they compute, so two run
# per core; the web engine's programs compute a lot under the sanitizer and
# run one per core.
jobs=$((2 * $(nproc)))
timed "ASan build" clang_build build-asan address,undefined -DQZ_BUILD_FUZZ=ON -DQZ_TESTS_BY_SUITE=ON
# Leaks inside the system's own libraries (fonts, Mesa, Qt's plug-ins) are
# theirs, not ours.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:allocator_may_return_null=1:intercept_strndup=0
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
timed "ASan tests" ctest_in build-asan -j"$jobs" -LE 'x11|webengine'
# The programs that start the web engine: its Chromium library frees some of
# its objects with a size other than the one they were made with.
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  timed "ASan web engine tests" ctest_in build-asan -j"$(nproc)" -L webengine
# Qt's X11 tests: the GL driver is unloaded before the leak check, which then
# cannot tell whose its leftovers are.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" timed "ASan X11 tests" ctest_in build-asan -j"$jobs" -L x11

# The suites whose tests start threads: the workers and their queues, the
# download, polling, receiver, loader and map-build threads, and the
# fixes' variation cache, the airway graph and its landmarks made on first
# use, the directory's airports made on first use, the navigation lists'
# spatial grid made by the first search of any thread, the pool of list
# blocks, the scanned charts' tile files, which build threads read and
# close, and the text pictures they share, the map layers a build fills
# while frames draw them, a new context's warm-up beside them, the backup
# and restore on their worker, the messages threads post to the program;
# then the windows over that work: the DUATS command window and session,
# the Updater's views and dialogs over the download manager and its copy
# from an update disk, the map windows over their build threads, the GPS
# windows. The windows of the programs that start the web engine stay out:
# its own threads are not built for this sanitizer. As under
# AddressSanitizer, one process runs each suite.
threaded=':(CoreThread|ImageText|ImageTextCache|Locks|AirwayList|NavInfoData|OBSList|BlockPool|DirectoryThreads|FixMagVarThreads|RasterChartThreads|MapLayersCache|ContextWarmUp|NavLayer|TfrPicturesWhileABuildRuns|UserBackupTest|WinThread|MessageQueue|AppThreadMessages|AppMessages|TFRDownload|XMThread|DuatsThread|ProcessCommands|Modem|[A-Za-z]*Receiver[A-Za-z]*|TrafficDevice|DataLoader|SubscriptionMngr[A-Za-z]*|Shunter[A-Za-z]*|[A-Za-z]*Build[A-Za-z]*'
threaded+='|DuatsCommandsTest|DuatsSessionDriverTest|UpdaterViewsTest|UpdateFromDiskTest|DataStateDlgTest|AccountSetupTest|MapWndFixture|MapWndMouse|MapWndNexrad|ChartLayerMaps|DisplayChartWnd|RawDataView|SatelliteDialog|SkyPlot|NearestSearch)$'
timed "TSan build" clang_build build-tsan thread -DQZ_TESTS_BY_SUITE=ON -- core_tests platform_tests imaging_tests navdata_tests directory_tests weather_tests receivers_tests render_tests app_tests duats_tests updates_tests shunter_tests charts_tests \
  duats_ui_tests updates_ui_tests charts_ui_tests receivers_ui_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/sanitizer/tsan.supp"
timed "TSan tests" ctest_in build-tsan -j"$jobs" -R "$threaded"
