#pragma once
// The ground-speed tape: knots, 3 pixels a knot, a mark every 10 knots.

#include "VerticalTape.h"

class CInstrumentSpeedTape : public CVerticalTape {
public:
    CInstrumentSpeedTape(int length, int thickness);

    // The caller neither deletes nor keeps the image past the next call.
    CGDImage* DrawTape(double knots) { return DrawValue(knots); }

protected:
    int MinimumAcross(double knots) const override;
    int FirstMark(double knots) const override;
    int MarkPosition(double knots, int mark) const override;
};
