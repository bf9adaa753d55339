/*
 * Takes over the points first, then passes the base class a pointer into the member, as the
 * moved-from parameter no longer holds them.
 */
#include "TermOutlineGL.h"

CTermOutlineGL::CTermOutlineGL(std::vector<CChartPoint> points) : m_ownPoints(std::move(points))
{
    SetPoints(m_ownPoints.data(), static_cast<int>(m_ownPoints.size()));
}
