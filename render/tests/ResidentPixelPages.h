#pragma once
// The pages of a picture's pixels that hold memory: what a picture whose
// pixels went back to the system, or were never put in, does not hold.

#include "BaseLayer.h"
#include "BuildImageBase.h"
#include "GDImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

inline long ResidentPixelPages(const CGDImage& picture)
{
    const long page = sysconf(_SC_PAGESIZE);
    const auto start = reinterpret_cast<std::uintptr_t>(picture.PixelRow(0)) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(picture.PixelRow(0) + picture.GetWidth() * picture.GetHeight());
    std::vector<unsigned char> resident((end - start + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0)
        return -1;
    long count = 0;
    for (const unsigned char flags : resident)
        count += flags & 1;
    return count;
}

// The pages a picture's pixels fill whole.
inline long WholePixelPages(const CGDImage& picture)
{
    return static_cast<long>(picture.GetWidth()) * picture.GetHeight() * 4 / sysconf(_SC_PAGESIZE);
}

// A layer that reads, when its turn to draw comes, how many pages of its
// build's main and tip pictures hold memory.
class CResidentPagesProbe : public CBaseLayer {
public:
    void Draw(CGDImage*, int) override
    {
        mainPages = ResidentPixelPages(*GetOwner()->GetMainImage());
        tipPages = ResidentPixelPages(*GetOwner()->GetTipImage());
    }
    long mainPages = -1;
    long tipPages = -1;
};
