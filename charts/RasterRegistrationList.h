#pragma once
// The registration grid of a scanned chart (or its outline): points whose rows
// share one exact latitude and whose columns share one exact longitude. A
// position converts to a pixel, and back, inside the grid cell of the point
// nearest to it, rotated and scaled by that cell's west and north edges; a
// point on the grid's west or north border has no cell and never serves.
// Scans keep the first of equal candidates, so the file order decides ties.

#include "ChartRect.h"
#include "ImageGeometry.h"
#include "RasterRegistration.h"

#include <functional>
#include <vector>

class CChartFileReader;

class CRasterRegistrationList {
public:
    // An int32 count and that many records; the count must fit in the file.
    void ReadBinary(CChartFileReader& reader);
    void Add(const CRasterRegistration& registration) { m_items.push_back(registration); }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    const CRasterRegistration& GetAt(int index) const { return m_items[static_cast<std::size_t>(index)]; }

    // The point on the same meridian north of the position whose pixel is
    // nearest to the pixel; -1 for none.
    int FindNorthNeighbour(SImagePoint pixel, const CChartPoint& position) const;
    // The point on the same parallel west of the position whose pixel is
    // nearest to the pixel; -1 for none.
    int FindWestNeighbour(SImagePoint pixel, const CChartPoint& position) const;

    // The full-size pixel of the position; (0, 0) when no point has a cell.
    SImagePoint PointToPixel(const CChartPoint& position) const;
    // The position of the full-size pixel; (0, 0) when no point has a cell.
    CChartPoint PixelToPoint(SImagePoint pixel) const;

    // West, east, north and south of all points; an empty list answers
    // west start, east -start, north -start, south start.
    CChartRect GetBounds(double start = 99999999) const;

private:
    struct SCell {
        int base = -1;
        int west = -1;
        int north = -1;
    };
    // The cell of the point at index, its neighbours chosen nearest to pixel;
    // false when the point lacks either neighbour.
    bool FindCell(int index, SImagePoint pixel, SCell& cell) const;
    // The accepted point whose pixel lies nearest to pixel; -1 for none.
    int FindNearestPixel(SImagePoint pixel, const std::function<bool(const CChartPoint&)>& accept) const;

    std::vector<CRasterRegistration> m_items;
};
