/*
 * Gives CVerticalTape the altitude scale's geometry: the least width, the first mark and each
 * mark's pixel, with the present altitude at the middle.
 */
#include "InstrumentAltitudeTape.h"

namespace {

const CVerticalTape::SStyle kAltitudeTapeStyle{0x000000, 0xFFFFFF, 100, 2000, true, false, 16,
                                               "Altitude", "Feet (MSL)", 0xFFFFFF, 0x000000, 20};

}  // namespace

CInstrumentAltitudeTape::CInstrumentAltitudeTape(int length, int thickness)
    : CVerticalTape(length, thickness, kAltitudeTapeStyle)
{
}

int CInstrumentAltitudeTape::MinimumAcross(double feet) const
{
    return feet < 1000 ? 65 : feet < 10000 ? 77 : 90;
}

int CInstrumentAltitudeTape::FirstMark(double feet) const
{
    return (static_cast<int>(feet) - 1000) / 100 * 100;
}

int CInstrumentAltitudeTape::MarkPosition(double feet, int mark) const
{
    const int h = GetLength();
    // Integer division moves a mark in steps of 6 pixels: the one at 5000 stays in the middle
    // until 5010 ft.
    return h + (static_cast<int>(feet) - mark) / 10 * 6 - h / 2;
}
