#pragma once
// One latitude/longitude grid line of the OpenGL map with its ticks, kept in
// degrees and projected on every frame. A meridian's ticks are drawn
// across it horizontally, a parallel's vertically.

#include "ChartPoint.h"
#include "CoreList.h"
#include "CoreObject.h"

class CLatLngsGL : public CCoreObject {
public:
    explicit CLatLngsGL(bool meridian);
    // Deletes the tick points.
    ~CLatLngsGL() override;

    void SetEnds(const CChartPoint& start, const CChartPoint& end);
    void AddBigTick(const CChartPoint& point);
    void AddSmallTick(const CChartPoint& point);

    const CChartPoint& GetStart() const { return m_start; }
    const CChartPoint& GetEnd() const { return m_end; }
    // CChartPoint items.
    const CCoreList& GetBigTicks() const { return m_bigTicks; }
    const CCoreList& GetSmallTicks() const { return m_smallTicks; }
    bool IsMeridian() const { return m_meridian; }

private:
    CChartPoint m_start;
    CChartPoint m_end;
    CCoreList m_bigTicks;
    CCoreList m_smallTicks;
    bool m_meridian;
};
