#pragma once
// How long the process's threads waited, runnable, for a core between two
// reads: on a machine shared with other programs a frame is held up by their
// work, which tells such a frame from one slow of its own.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace mapbench {

// The wait for a core of each thread alive at a read, in ns since the
// thread began, by thread id.
using ThreadWaits = std::map<long, unsigned long long>;

inline ThreadWaits ReadThreadWaits()
{
    ThreadWaits waits;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const long id = std::strtol(task.path().filename().c_str(), nullptr, 10);
        std::FILE* stats = std::fopen((task.path() / "schedstat").c_str(), "r");
        if (!stats)
            continue;
        unsigned long long runNs = 0, waitNs = 0;
        if (std::fscanf(stats, "%llu %llu", &runNs, &waitNs) == 2)
            waits[id] = waitNs;
        std::fclose(stats);
    }
    return waits;
}

// The wait between two reads: what each thread of both reads added, and the
// whole wait of each thread new in the later one. A thread ended before the
// later read is left out with what it waited since the earlier one, which
// nothing keeps: the sums of the two reads would take its whole wait off.
inline double WaitBetweenMs(const ThreadWaits& earlier, const ThreadWaits& later)
{
    unsigned long long waitNs = 0;
    for (const auto& [id, ns] : later) {
        const auto before = earlier.find(id);
        // A thread's wait only grows: less than before, the id is a new
        // thread's.
        waitNs += before != earlier.end() && before->second <= ns ? ns - before->second : ns;
    }
    return static_cast<double>(waitNs) / 1e6;
}

} // namespace mapbench
