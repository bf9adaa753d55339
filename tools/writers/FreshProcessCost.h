#pragma once
// What a piece of work costs in a fresh process, for the benchmarks that
// open data as the program does at start-up: each iteration forks a child,
// which starts with none of the parent's lists open, runs the work there and
// reports its CPU time (and how much of it the system spent, on page faults
// and file reads mostly), its minor page faults and the memory it noted.
// Header only: it needs Google Benchmark, which the writers do not link.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>

namespace fresh_process {

struct SChildCost {
    double seconds = -1;    // CPU time; -1 when the child could not report
    double systemSeconds = 0;  // the part of it spent in the system
    double pageFaults = 0;  // minor faults: first touches of fresh memory
    double heldKb = 0;      // what the work noted with NoteHeldMemory
};

// The memory resident in this process, kB.
inline double ResidentKb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

inline double theWorkStartKb = 0;
inline double theHeldKb = 0;

// The memory a child's work holds at its peak: the growth of the resident
// memory from before the work to the call.
inline void NoteHeldMemory()
{
    theHeldKb = ResidentKb() - theWorkStartKb;
}

inline SChildCost CostInChild(const std::function<void()>& work)
{
    SChildCost cost;
    int channel[2];
    if (pipe(channel) != 0)
        return cost;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        timespec start{}, end{};
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        theWorkStartKb = ResidentKb();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        getrusage(RUSAGE_SELF, &after);
        const auto systemSeconds = [](const rusage& usage) {
            return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
        };
        const SChildCost spent{double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9,
                               systemSeconds(after) - systemSeconds(before),
                               double(after.ru_minflt - before.ru_minflt), theHeldKb};
        const bool written = write(channel[1], &spent, sizeof spent) == sizeof spent;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost)
        cost = SChildCost();
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return cost;
}

// Times the work in a fresh child process per iteration, counting its page
// faults.
inline void MeasureInChild(benchmark::State& state, const std::function<void()>& work)
{
    double faults = 0, heldKb = 0, systemMs = 0;
    for (auto _ : state) {
        const SChildCost cost = CostInChild(work);
        if (cost.seconds < 0) {
            state.SkipWithError("the child process did not report");
            return;
        }
        state.SetIterationTime(cost.seconds);
        faults += cost.pageFaults;
        heldKb += cost.heldKb;
        systemMs += cost.systemSeconds * 1e3;
    }
    state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.counters["systemMs"] = benchmark::Counter(systemMs, benchmark::Counter::kAvgIterations);
    if (heldKb > 0)
        state.counters["heldKB"] = benchmark::Counter(heldKb, benchmark::Counter::kAvgIterations);
}

} // namespace fresh_process
