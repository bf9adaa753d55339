#include "ChartPointListGL.h"

#include "OutlineColor.h"

void CChartPointListGL::SetPoints(const CChartPoint* points, int count)
{
    m_pPoints = points;
    m_count = points ? count : 0;
}

void CChartPointListGL::SetColor(std::uint32_t rgb)
{
    m_color = OutlineColor(rgb);
}

void CChartPointListGL::SetDashed(bool dashed)
{
    m_color.SetStipple(dashed ? 0xF0F0 : COpenGLColor::kSolid);
}

bool CChartPointListGL::IsDrawable() const
{
    return IsDrawableOutline(m_count);
}
