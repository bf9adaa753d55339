#pragma once
// The memory the test process holds resident (VmRSS), for tests and
// benchmarks that check memory is given back to the system rather than kept
// by the allocator.

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// KB; -1 when the system does not say.
inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The resident set's peak (VmHWM) starts again from what is resident now.
inline void ResetResidentPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// MB: the highest the resident set went since the last ResetResidentPeak;
// -1 when the system does not say.
inline double ResidentPeakMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024.0;
    return -1;
}

// MB once the heap has given back what it can: what a piece of work leaves
// held, read before and after it.
inline double HeldResidentMB()
{
    malloc_trim(0);
    return ResidentKb() / 1024.0;
}

// 32 MB of small blocks, each written so that its pages are resident. Freed
// below a block still in use, they stay with the heap until it is told to
// give them back, as what a window frees does.
class CWrittenBlocks {
public:
    static constexpr int kCount = 4096;
    static constexpr std::size_t kBytes = 8000;
    static constexpr long kTotalKb = static_cast<long>(kCount * kBytes / 1024);

    CWrittenBlocks()
    {
        for (int i = 0; i < kCount; ++i) {
            m_blocks.push_back(std::malloc(kBytes));
            std::memset(m_blocks.back(), 1, kBytes);
        }
    }
    ~CWrittenBlocks() { Free(); }
    CWrittenBlocks(const CWrittenBlocks&) = delete;
    CWrittenBlocks& operator=(const CWrittenBlocks&) = delete;

    void Free()
    {
        for (void* block : m_blocks)
            std::free(block);
        m_blocks.clear();
    }

private:
    std::vector<void*> m_blocks;
};
