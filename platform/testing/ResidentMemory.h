#pragma once
// The memory the test process holds resident (VmRSS), for tests and
// benchmarks that check memory is given back to the system rather than kept
// by the allocator.

#include <malloc.h>

#include <fstream>
#include <string>

// KB; -1 when the system does not say.
inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// MB once the heap has given back what it can: what a piece of work leaves
// held, read before and after it.
inline double HeldResidentMB()
{
    malloc_trim(0);
    return ResidentKb() / 1024.0;
}
