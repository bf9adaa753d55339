#include "AirspaceGL.h"

#include "OutlineColor.h"

CAirspaceGL::~CAirspaceGL()
{
    m_points.DeleteAll();
}

void CAirspaceGL::AddPoint(const CChartPoint& point)
{
    m_points.Add(new CChartPoint(point));
}

void CAirspaceGL::SetColor(std::uint32_t rgb)
{
    m_color = OutlineColor(rgb);
}

bool CAirspaceGL::IsDrawable() const
{
    return IsDrawableOutline(m_points.GetSize());
}
