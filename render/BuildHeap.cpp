#include "BuildHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
// Holds two whole huge pages wherever it lies: more than a build of a large
// window takes on top of what the heap holds already.
constexpr std::size_t kBuildBytes = 3 * kHugePage;
// Below this the part before the first huge page is not worth holding; half
// of it is left for the allocator's own records of the two parts.
constexpr std::uintptr_t kLeastHead = 64;

// The most the allocator's own sliding limits reach (it raises them as large
// blocks are freed): fixed below that, they would map anew the large blocks
// a heap took before and hand back free memory it kept.
constexpr std::size_t kHeapBlockLimit = 4 * 1024 * 1024 * sizeof(long);

// Blocks of the build's size come from the heap, not from mappings of their
// own, and the heap keeps what a build frees for the next one.
void KeepBuildMemoryInTheHeap()
{
    static_assert(kBuildBytes + kHugePage <= kHeapBlockLimit);
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapBlockLimit));
    });
}

std::uintptr_t RoundUp(std::uintptr_t address, std::uintptr_t unit)
{
    return (address + unit - 1) / unit * unit;
}

std::uintptr_t RoundDown(std::uintptr_t address, std::uintptr_t unit)
{
    return address / unit * unit;
}

bool AllResident(std::uintptr_t start, std::uintptr_t end)
{
    std::vector<unsigned char> resident((end - start) / kPage);
    return mincore(reinterpret_cast<void*>(start), end - start, resident.data()) == 0
        && std::all_of(resident.begin(), resident.end(), [](unsigned char page) { return page & 1; });
}

} // namespace

void ReadyBuildHeap()
{
    KeepBuildMemoryInTheHeap();
    void* block = std::malloc(kBuildBytes);
    if (!block)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t hugeStart = RoundUp(address, kHugePage);
    const std::uintptr_t hugeEnd = RoundDown(address + kBuildBytes, kHugePage);
    // A heap that held a build before has its pages.
    if (AllResident(hugeStart, hugeEnd) || hugeStart - address < kLeastHead) {
        std::free(block);
        return;
    }
    // Where the system offers no huge pages, or cannot fault pages in at
    // once, the build's writes fault them in as before.
    madvise(reinterpret_cast<void*>(hugeStart), hugeEnd - hugeStart, MADV_HUGEPAGE);
    madvise(reinterpret_cast<void*>(hugeStart), hugeEnd - hugeStart, MADV_POPULATE_WRITE);
    // Shrunk in place: the rest goes back to the heap's free memory, which
    // now begins at the huge pages. The part before them stays held for the
    // run: freed, it would be the first free memory a later build takes,
    // each page faulted in again. Untouched, it holds no memory, and a heap
    // is readied only while it grows.
    void* const head = std::realloc(block, hugeStart - address - kLeastHead / 2);
    // An allocator that moves the block rather than shrinking it (a
    // sanitizer's) gains nothing from the head: held, one would pile up at
    // every build.
    if (reinterpret_cast<std::uintptr_t>(head) != address) {
        std::free(head);
        return;
    }
    static std::mutex lock;
    static std::vector<void*> heads;
    const std::lock_guard<std::mutex> hold(lock);
    heads.push_back(head);
}


void GiveBackPagesOf(const void* block, std::size_t bytes)
{
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = RoundUp(address, kPage);
    const std::uintptr_t end = RoundDown(address + bytes, kPage);
    if (block && end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}
