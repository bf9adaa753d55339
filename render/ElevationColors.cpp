#include "ElevationColors.h"

#include "ColorList.h"

#include <atomic>

namespace {

constexpr int kBelowSeaLevel = 0xD4E8B5;

// Written by several build threads at once; two writers store the same value.
std::atomic<int> ElevationColorCache[kElevationCacheSize];

} // namespace

CColorList* MakeElevationRamp()
{
    static constexpr struct {
        int metres;
        int color;
    } kBreakpoints[] = {
        {-1000, 0xD4E8B5}, {100, 0xD4F2B5},  {300, 0x899563},  {600, 0x747A43},  {800, 0xA7A052},
        {1200, 0xD2C15F},  {1500, 0xE3CE63}, {1800, 0xC6A34D}, {2100, 0xAE823D}, {2400, 0x98652E},
        {2700, 0x7D431C},  {3000, 0x641E0A}, {4000, 0x5C1C09},
    };
    auto* ramp = new CColorList;
    for (const auto& breakpoint : kBreakpoints)
        ramp->AddColor(breakpoint.metres, breakpoint.color);
    return ramp;
}

int ElevationColor(int metres, const CColorList& ramp)
{
    if (metres < 0)
        return kBelowSeaLevel;
    if (metres >= kElevationCacheSize)
        return ramp.ColorForValue(metres);
    int color = ElevationColorCache[metres].load(std::memory_order_relaxed);
    if (color == 0) {
        color = ramp.ColorForValue(metres);
        ElevationColorCache[metres].store(color, std::memory_order_relaxed);
    }
    return color;
}

int CachedElevationColor(int metres)
{
    return ElevationColorCache[metres].load(std::memory_order_relaxed);
}
