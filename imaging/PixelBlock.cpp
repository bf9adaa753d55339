#include "PixelBlock.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

bool IsMapped(std::size_t bytes)
{
    return bytes >= 2 * kHugePage;
}

std::size_t MappedSize(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

int* AllocatePixelBlock(std::size_t bytes)
{
    if (!IsMapped(bytes))
        return static_cast<int*>(std::calloc(bytes, 1));
    // Mapped a huge page longer, then trimmed to start on a huge page.
    const std::size_t size = MappedSize(bytes);
    void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* start = static_cast<std::uint8_t*>(mapped);
    const std::size_t lead = (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
    if (lead)
        munmap(start, lead);
    munmap(start + lead + size, kHugePage - lead);
    start += lead;
    madvise(start, size, MADV_HUGEPAGE);
    // Where the system cannot fault the block in at once, writes do it.
    madvise(start, size, MADV_POPULATE_WRITE);
    return reinterpret_cast<int*>(start);
}

void FreePixelBlock(int* block, std::size_t bytes)
{
    if (!block)
        return;
    if (IsMapped(bytes))
        munmap(block, MappedSize(bytes));
    else
        std::free(block);
}

void DiscardPixelBlock(int* block, std::size_t bytes)
{
    if (block && IsMapped(bytes))
        madvise(block, MappedSize(bytes), MADV_DONTNEED);
}
