#include "PixelBlock.h"

#include "HugePageBlock.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_heldBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

// A block for a size alone is mapped whatever its size: the heap might
// hand out memory already put in.
bool IsMapped(std::size_t bytes, EPixelUse use)
{
    return use == EPixelUse::SizeOnly || bytes >= 2 * kHugePageBytes;
}

int* NewPixelBlock(std::size_t bytes, EPixelUse use)
{
    if (!IsMapped(bytes, use))
        return static_cast<int*>(std::calloc(bytes, 1));
    // Up to the small page of its last byte: rounded up to a whole huge
    // page, a map picture of 10.2 MB held 12 MB, all of it put in at once.
    try {
        return static_cast<int*>(
            MapHugePageBlock(bytes, use == EPixelUse::Drawn ? EPagesIn::AtOnce : EPagesIn::AsWritten));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void NoteHeld(std::size_t bytes)
{
    const std::size_t held = g_heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    while (held > peak && !g_peakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

} // namespace

int* AllocatePixelBlock(std::size_t bytes, EPixelUse use)
{
    int* block = NewPixelBlock(bytes, use);
    if (block && use == EPixelUse::Drawn)
        NoteHeld(bytes);
    return block;
}

void FreePixelBlock(int* block, std::size_t bytes, EPixelUse use)
{
    if (!block)
        return;
    if (use == EPixelUse::Drawn)
        g_heldBytes.fetch_sub(bytes, std::memory_order_relaxed);
    if (IsMapped(bytes, use))
        UnmapHugePageBlock(block, bytes);
    else
        std::free(block);
}

void DiscardPixelBlock(int* block, std::size_t bytes, EPixelUse use)
{
    if (block && IsMapped(bytes, use))
        DiscardHugePageBlock(block, bytes);
}

std::size_t PixelBlockBytesHeld()
{
    return g_heldBytes.load(std::memory_order_relaxed);
}

std::size_t PixelBlockPeakBytes()
{
    return g_peakBytes.load(std::memory_order_relaxed);
}

void ResetPixelBlockPeak()
{
    g_peakBytes.store(g_heldBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
