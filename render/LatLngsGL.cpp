#include "LatLngsGL.h"

CLatLngsGL::CLatLngsGL(bool meridian) : m_meridian(meridian) {}

CLatLngsGL::~CLatLngsGL()
{
    m_bigTicks.DeleteAll();
    m_smallTicks.DeleteAll();
}

void CLatLngsGL::SetEnds(const CChartPoint& start, const CChartPoint& end)
{
    m_start.Copy(start);
    m_end.Copy(end);
}

void CLatLngsGL::AddBigTick(const CChartPoint& point)
{
    m_bigTicks.Add(new CChartPoint(point));
}

void CLatLngsGL::AddSmallTick(const CChartPoint& point)
{
    m_smallTicks.Add(new CChartPoint(point));
}
