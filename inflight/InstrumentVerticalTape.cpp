/*
 * Gives CVerticalTape the vertical-speed scale's geometry, marks below zero included, with the
 * present rate at the middle.
 */
#include "InstrumentVerticalTape.h"

namespace {

const CVerticalTape::SStyle kVerticalSpeedTapeStyle{0xFFFFFF, 0x000000, 500, 5000, false, false, 12,
                                                    "VSI", nullptr, 0x000000, 0xFFFFFF, 14};

}  // namespace

CInstrumentVerticalTape::CInstrumentVerticalTape(int length, int thickness)
    : CVerticalTape(length, thickness, kVerticalSpeedTapeStyle)
{
}

int CInstrumentVerticalTape::FirstMark(double feetPerMinute) const
{
    // Cut toward zero: 700 ft/min starts at -1500, level flight at -2500.
    return static_cast<int>((feetPerMinute - 2500) / 500) * 500;
}

int CInstrumentVerticalTape::MarkPosition(double feetPerMinute, int mark) const
{
    const int h = GetLength();
    return static_cast<int>(h - (h / 2 - (feetPerMinute - mark) / 40 * 6));
}
