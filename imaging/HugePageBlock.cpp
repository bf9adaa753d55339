#include "HugePageBlock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace {

// A block's mapping ends at the small page that holds its last byte: the
// system backs each whole huge page of it with one huge page and the tail
// with small ones, so a block never holds more memory than it asks for.
std::size_t WholePages(std::size_t bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

void* MapHugePageBlock(std::size_t bytes, EPagesIn pagesIn)
{
    if (bytes > SIZE_MAX - 2 * kHugePageBytes)
        throw std::bad_alloc();
    const std::size_t length = WholePages(bytes);
    // Mapped one huge page longer, so that the mapping holds the block from a
    // huge-page boundary on; the ends either side are given back.
    const std::size_t reserved = length + kHugePageBytes;
    void* mapped = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* const start = static_cast<char*>(mapped);
    const std::uintptr_t past = reinterpret_cast<std::uintptr_t>(start) % kHugePageBytes;
    const std::size_t lead = past == 0 ? 0 : kHugePageBytes - past;
    char* const block = start + lead;
    if (lead > 0)
        munmap(start, lead);
    munmap(block + length, reserved - lead - length);
    // Asked for, as the system gives huge pages only where they are asked
    // for; it may still give small ones.
    madvise(block, length, MADV_HUGEPAGE);
    // A block filled whole as soon as it is taken has its pages all put in
    // at once rather than one fault at a time; a system that cannot leaves
    // them to the faults.
    if (pagesIn == EPagesIn::AtOnce)
        madvise(block, length, MADV_POPULATE_WRITE);
    return block;
}

void UnmapHugePageBlock(void* block, std::size_t bytes)
{
    munmap(block, WholePages(bytes));
}

void DiscardHugePageBlock(void* block, std::size_t bytes)
{
    madvise(block, WholePages(bytes), MADV_DONTNEED);
}
