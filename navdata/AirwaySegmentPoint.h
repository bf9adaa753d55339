#pragma once
// One neighbour in the airway graph: the other end of a segment that leaves
// the point asked about.

#include "ChartPoint.h"
#include "CoreObject.h"

class CAirwaySegmentPoint : public CCoreObject {
public:
    explicit CAirwaySegmentPoint(const CChartPoint& position) : m_position(position) {}

    const CChartPoint& GetPosition() const { return m_position; }

private:
    CChartPoint m_position;
};
