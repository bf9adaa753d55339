#pragma once
// One airway segment of the OpenGL map, kept in degrees.

#include "ChartPoint.h"
#include "CoreObject.h"

class CAirwaysGL : public CCoreObject {
public:
    void SetEnds(const CChartPoint& start, const CChartPoint& end);

    const CChartPoint& GetStart() const { return m_start; }
    const CChartPoint& GetEnd() const { return m_end; }

private:
    CChartPoint m_start;
    CChartPoint m_end;
};
