#pragma once
// One line of a surface analysis: a trough or front and the places it runs
// through, read from a text line such as "COLD 3095 32100 35102" (kind, then
// positions of two digits of latitude north and the longitude west). Also the
// walk that places the front's symbols along its drawn line.

#include "ChartPoint.h"
#include "PixelTypes.h"

#include <string>
#include <vector>

class CSurfaceFront {
public:
    enum Kind { kNone, kTrough, kWarm, kCold, kStationary, kOccluded };

    // A symbol's centre and its turn in degrees.
    struct SSymbol {
        POINT centre;
        double angleDeg;
    };

    // A line of an unknown kind (the kind is read as written, upper case) or
    // of two fields or fewer gives kNone and no points. Fields of three
    // characters or less are no positions; a position's numbers stop at the
    // first non-digit.
    static CSurfaceFront Parse(const std::string& line);

    Kind GetKind() const { return m_kind; }
    const std::vector<CChartPoint>& GetPoints() const { return m_points; }

    // Walks the polyline one pixel step at a time: the first skip steps are
    // passed over, then the symbols are on and off in stretches of period
    // steps, and every spacing-th step while on places a symbol turned to
    // its segment (flip: the other way round). The counters run on across
    // corners. With keep, only the symbols centred inside it are given (the
    // walk still counts every step, so those kept sit where they would).
    static std::vector<SSymbol> PlaceSymbols(const std::vector<POINT>& line, int spacing, int skip, int period,
                                             bool flip, const RECT* keep = nullptr);

private:
    Kind m_kind = kNone;
    std::vector<CChartPoint> m_points;
};
