#include "ChaosWatchdog.h"

#include "ChaosHangReport.h"
#include "ChaosLog.h"
#include "SanitizerBuild.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <unwind.h>

#ifdef QZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::atomic<long long> theLastBeatMs{0};
std::atomic<int> theLimitMs{5000};
std::atomic<bool> theStackPrinted{false};
pthread_t theMainThread;

// Where the main thread was when the watch last looked, and when it first
// looked in this silence.
void* theSample[64];
std::atomic<int> theSampleSize{-1};
void* theFirstSample[64];
int theFirstSampleSize = 0;

// Software rendering stands in for a graphics card here: the first picture
// of a new kind has llvmpipe compile its shaders on the main thread, which
// takes seconds on a busy machine. That is the driver working, not the program
// hanging, so it gets this long.
constexpr long long kDriverLimitMs = 60000;
const char* const kDriverLibraries[] = {"swrast_dri", "libgallium", "libLLVM", "kms_swrast"};

long long NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs on the main thread, interrupted wherever it hangs.
void PrintStack(int)
{
#ifdef QZ_SANITIZED
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
#endif
    theStackPrinted = true;
}

_Unwind_Reason_Code KeepFrame(_Unwind_Context* context, void* count)
{
    int& kept = *static_cast<int*>(count);
    if (kept == static_cast<int>(std::size(theSample)))
        return _URC_END_OF_STACK;
    theSample[kept++] = reinterpret_cast<void*>(_Unwind_GetIP(context));
    return _URC_NO_REASON;
}

// The unwinder that reads the tables of every library: the sanitizers'
// backtrace() follows frame pointers only, and stops at the first frame of
// the GL driver or the C library, which keep none.
int UnwindMainThread()
{
    int kept = 0;
    _Unwind_Backtrace(&KeepFrame, &kept);
    return kept;
}

void TakeSample(int)
{
    theSampleSize = UnwindMainThread();
}

// Whether the main thread is inside the software GL driver, or Qt composing
// through it, in this sample of its stack.
bool SampleInDriver()
{
    theSampleSize = -1;
    std::signal(SIGUSR1, &TakeSample);
    pthread_kill(theMainThread, SIGUSR1);
    for (int waited = 0; waited < 20 && theSampleSize < 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < theSampleSize; ++i) {
        Dl_info info;
        if (!dladdr(theSample[i], &info) || !info.dli_fname)
            continue;
        for (const char* library : kDriverLibraries)
            if (std::strstr(info.dli_fname, library))
                return true;
    }
    return false;
}

// One sample may fall where its stack cannot be read back (inside a copy of
// the C library): a few, a fifth of a second apart.
bool MainThreadInDriver()
{
    for (int sample = 0; sample < 5; ++sample) {
        const bool inDriver = SampleInDriver();
        if (sample == 0) {
            theFirstSampleSize = std::max(theSampleSize.load(), 0);
            std::copy_n(theSample, theFirstSampleSize, theFirstSample);
        }
        if (inDriver)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// The main thread may be free again by the time the hang is told (the
// samples above take a second or two): where it was first seen shows what
// held it.
void PrintFirstSample()
{
    std::fprintf(stderr, "chaos: where the main thread was when the silence was first seen:\n");
    for (int i = 0; i < theFirstSampleSize; ++i) {
#ifdef QZ_SANITIZED
        char line[512];
        __sanitizer_symbolize_pc(theFirstSample[i], "%p %F %L", line, sizeof line);
        std::fprintf(stderr, "    #%d %s\n", i, line);
#else
        backtrace_symbols_fd(&theFirstSample[i], 1, STDERR_FILENO);
#endif
    }
}

void Watch()
{
    bool driverTold = false;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const long long silentMs = NowMs() - theLastBeatMs.load();
        if (silentMs <= theLimitMs.load()) {
            driverTold = false;
            theFirstSampleSize = 0;
            continue;
        }
        // The driver's first picture is many calls into it with Qt's code
        // between them: once it was seen in this silence, the silence is its.
        if (silentMs <= kDriverLimitMs && (driverTold || MainThreadInDriver())) {
            if (!driverTold)
                ChaosLogLine("slow: the software GL driver keeps the main thread (shaders, composing); waited for");
            driverTold = true;
            continue;
        }
        const std::string what = "hang: the event loop has not answered for " + std::to_string(silentMs / 1000.0) +
                                 " s; the main thread's stack follows on standard error";
        ChaosLogLine(what);
        std::fprintf(stderr, "chaos: %s\n", what.c_str());
        PrintFirstSample();
        std::signal(SIGUSR2, &PrintStack);
        pthread_kill(theMainThread, SIGUSR2);
        for (int waited = 0; waited < 40 && !theStackPrinted; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        ReportThreadStacks();
        _exit(CChaosWatchdog::kHangExitCode);
    }
}

} // namespace

void CChaosWatchdog::Start(int limitMs)
{
    theMainThread = pthread_self();
    theLimitMs = limitMs;
    theLastBeatMs = NowMs();
    // The first unwind loads the unwinder, which a signal handler must not.
    UnwindMainThread();
    auto* beat = new QTimer(QCoreApplication::instance());
    QObject::connect(beat, &QTimer::timeout, [] { theLastBeatMs = NowMs(); });
    beat->start(100);
    std::thread(&Watch).detach();
}

void CChaosWatchdog::SetLimit(int limitMs)
{
    theLastBeatMs = NowMs();
    theLimitMs = limitMs;
}
