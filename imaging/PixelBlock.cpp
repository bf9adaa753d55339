#include "PixelBlock.h"

#include "HugePageBlock.h"

#include <cstdlib>
#include <new>

namespace {

bool IsMapped(std::size_t bytes)
{
    return bytes >= 2 * kHugePageBytes;
}

} // namespace

int* AllocatePixelBlock(std::size_t bytes)
{
    if (!IsMapped(bytes))
        return static_cast<int*>(std::calloc(bytes, 1));
    // Up to the small page of its last byte: rounded up to a whole huge
    // page, a map picture of 10.2 MB held 12 MB, all of it put in at once.
    try {
        return static_cast<int*>(MapHugePageBlock(bytes));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void FreePixelBlock(int* block, std::size_t bytes)
{
    if (!block)
        return;
    if (IsMapped(bytes))
        UnmapHugePageBlock(block, bytes);
    else
        std::free(block);
}

void DiscardPixelBlock(int* block, std::size_t bytes)
{
    if (block && IsMapped(bytes))
        DiscardHugePageBlock(block, bytes);
}
