#include "AirwaysGL.h"

void CAirwaysGL::SetEnds(const CChartPoint& start, const CChartPoint& end)
{
    m_start.Copy(start);
    m_end.Copy(end);
}
