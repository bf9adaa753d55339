#pragma once
// The altitude tape: whole feet, 6 pixels per 10 ft, a mark every 100 ft.

#include "VerticalTape.h"

class CInstrumentAltitudeTape : public CVerticalTape {
public:
    CInstrumentAltitudeTape(int length, int thickness);

    // The caller neither deletes nor keeps the image past the next call.
    CGDImage* DrawTape(int feet) { return DrawValue(feet); }

protected:
    int MinimumAcross(double feet) const override;
    int FirstMark(double feet) const override;
    int MarkPosition(double feet, int mark) const override;
};
