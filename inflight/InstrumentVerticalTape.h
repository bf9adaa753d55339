#pragma once
// The vertical-speed tape: feet per minute, 6 pixels per 40 ft/min, a mark
// every 500 ft/min, descents included.

#include "VerticalTape.h"

class CInstrumentVerticalTape : public CVerticalTape {
public:
    CInstrumentVerticalTape(int length, int thickness);

    // The caller neither deletes nor keeps the image past the next call.
    CGDImage* DrawTape(double feetPerMinute) { return DrawValue(feetPerMinute); }

protected:
    int MinimumAcross(double) const override { return 65; }
    int FirstMark(double feetPerMinute) const override;
    int MarkPosition(double feetPerMinute, int mark) const override;
};
