#pragma once
// The process's resident memory in MB once the heap has given back what it
// can: what a piece of work leaves held, read before and after it.

#include <malloc.h>

#include <fstream>
#include <string>

inline double HeldResidentMB()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string key;
    long kilobytes = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kilobytes)
            break;
    return kilobytes / 1024.0;
}
