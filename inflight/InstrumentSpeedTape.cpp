/*
 * Gives CVerticalTape the ground-speed scale's geometry: the least width, the first mark about 100
 * knots below the value, and each mark's pixel.
 */
#include "InstrumentSpeedTape.h"

namespace {

const CVerticalTape::SStyle kSpeedTapeStyle{0x000000, 0xFFFFFF, 10, 200, true, true, 16,
                                            "Speed", "Knots (GS)", 0xFFFFFF, 0x000000, 20};

}  // namespace

CInstrumentSpeedTape::CInstrumentSpeedTape(int length, int thickness)
    : CVerticalTape(length, thickness, kSpeedTapeStyle)
{
}

int CInstrumentSpeedTape::MinimumAcross(double knots) const
{
    return knots < 100 ? 50 : knots < 1000 ? 60 : 75;
}

int CInstrumentSpeedTape::FirstMark(double knots) const
{
    return static_cast<int>((knots - 100) / 10) * 10;
}

int CInstrumentSpeedTape::MarkPosition(double knots, int mark) const
{
    const int h = GetLength();
    // Cut to a pixel only at the end, so fractions of a knot count: at length 300 and 120 knots
    // the mark 100 sits at 210.
    return static_cast<int>(h - (h / 2 - (knots - mark) / 2 * 6));
}
