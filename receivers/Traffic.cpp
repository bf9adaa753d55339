#include "Traffic.h"

#include <cmath>
#include <cstdlib>

CTraffic::CTraffic(const CRootTime& time, double rangeNm, int bearingDeg, std::optional<int> relativeAltitudeFt,
                   int dAltFt, int verticalTrend)
    : m_time(time), m_rangeNm(rangeNm), m_bearingDeg(bearingDeg), m_relativeAltitudeFt(relativeAltitudeFt.value_or(0)),
      m_altitudeKnown(relativeAltitudeFt.has_value()), m_dAltFt(dAltFt), m_verticalTrend(verticalTrend)
{
}

bool CTraffic::IsClosingVertically() const
{
    return std::abs(m_relativeAltitudeFt) <= kClosingAltitudeFt
        || (m_relativeAltitudeFt <= 0 && m_verticalTrend == Climbing)
        || (m_relativeAltitudeFt >= 0 && m_verticalTrend == Descending);
}

int CTraffic::GetAlertLevel() const
{
    const double range = std::fabs(m_rangeNm);
    const int altitude = std::abs(m_relativeAltitudeFt);
    if (range <= kWarningRangeNm && altitude <= kWarningAltitudeFt)
        return 2;
    if (range <= kAdvisoryRangeNm && altitude <= kAdvisoryAltitudeFt)
        return 1;
    return 0;
}

std::uint32_t CTraffic::GetColor(int style, bool blink) const
{
    const int level = GetAlertLevel();
    switch (style) {
    case 0:
        return level == 2 ? 0xFFFF00 : level == 1 ? 0xFFFFFF : 0x000000;
    case 1: {
        const bool flash = blink && IsClosingVertically();
        if (level == 2)
            return flash ? 0xFF0000 : 0xFF7C80;
        if (level == 1)
            return flash ? 0xFFFF00 : 0xFFCC00;
        return 0x6699FF;
    }
    default:
        return 0xFFFFFF;
    }
}
