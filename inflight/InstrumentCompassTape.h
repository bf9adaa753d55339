#pragma once
// The heading tape: a horizontal scale, 6 pixels a degree, a mark every 10
// degrees labelled 10 to 360 (north reads 360), with the heading in a box
// at the bottom whose pointer reaches up to its mark.

#include "InstrumentTape.h"

class CInstrumentCompassTape : public CInstrumentTape {
public:
    CInstrumentCompassTape(int length, int thickness);

    // The caller neither deletes nor keeps the image past the next call.
    CGDImage* DrawTape(double degrees) { return DrawValue(degrees); }
    // Each mark's value is the heading its label shows.
    std::vector<STapeMark> Marks(double degrees) const override;

protected:
    int MinimumAcross(double) const override { return 40; }
    std::unique_ptr<CGDImage> Render(double degrees, bool known) override;

private:
    static void DrawValueBox(CGDImage& tape, double degrees, bool known);
};
