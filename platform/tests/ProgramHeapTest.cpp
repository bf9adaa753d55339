#include "ProgramHeap.h"

#include "SanitizerBuild.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kBlocks = 16;
constexpr std::size_t kBlockBytes = 1 << 20;   // a tile texture's texels

// Run in a process of its own, whose only thread so far is the main one, as
// at the program's start: the main thread frees blocks of a tile's size (a
// window letting its tiles go), then another thread (the next page's build)
// makes half as many. Exits with how many of those did not come from the
// memory just freed.
[[noreturn]] void TakeFreedBlocksOnAnotherThread()
{
    SetProgramHeapRules();
    // A map build has blocks of this size come from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlockBytes)));
        std::memset(blocks.back(), 1, kBlockBytes);
    }
    // Held after them, so that their freeing does not end the heap, which
    // would give the pages back at once.
    void* const after = std::malloc(64);
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    for (char* block : blocks) {
        low = std::min(low, reinterpret_cast<std::uintptr_t>(block));
        high = std::max(high, reinterpret_cast<std::uintptr_t>(block) + kBlockBytes);
        std::free(block);
    }
    int elsewhere = 0;
    std::thread([&] {
        for (int i = 0; i < kBlocks / 2; ++i) {
            const auto block = reinterpret_cast<std::uintptr_t>(std::malloc(kBlockBytes));
            elsewhere += block < low || block + kBlockBytes > high;
        }
    }).join();
    std::free(after);
    std::_Exit(elsewhere);
}

} // namespace

// Memory one thread frees is what the next thread to ask takes, rather than
// new pages of a heap of its own beside it.
TEST(ProgramHeap, BlocksFreedOnOneThreadAreTakenAgainOnAnother)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heaps";
#endif
    // A new process from the start: the heaps of this one are made already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(TakeFreedBlocksOnAnotherThread(), ::testing::ExitedWithCode(0), "");
}
