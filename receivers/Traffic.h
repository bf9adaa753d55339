#pragma once
// One intruding aircraft as the traffic receiver reported it in one frame,
// with the alert level and colour the traffic displays give it.

#include "CoreObject.h"
#include "RootTime.h"

#include <cstdint>
#include <optional>

class CTraffic : public CCoreObject {
public:
    enum { Climbing = 0, Level = 1, Descending = 2 };

    // Alert thresholds: level 2 within both of the first pair, level 1 within
    // both of the second.
    static constexpr double kWarningRangeNm = 0.7;
    static constexpr int kWarningAltitudeFt = 700;
    static constexpr double kAdvisoryRangeNm = 2.0;
    static constexpr int kAdvisoryAltitudeFt = 1000;
    // Closer than this in altitude, the target counts as closing whatever its trend.
    static constexpr int kClosingAltitudeFt = 200;

    // No relative altitude when the receiver does not know it.
    CTraffic(const CRootTime& time, double rangeNm, int bearingDeg, std::optional<int> relativeAltitudeFt,
             int dAltFt, int verticalTrend);

    // Local time the frame was decoded.
    const CRootTime& GetTime() const { return m_time; }
    double GetRange() const { return m_rangeNm; }
    // Magnetic.
    int GetBearing() const { return m_bearingDeg; }
    // Positive above; 0 when the receiver does not know it, so that a target
    // of unknown altitude alerts by its range alone.
    int GetRelativeAltitude() const { return m_relativeAltitudeFt; }
    bool IsAltitudeKnown() const { return m_altitudeKnown; }
    int GetDAlt() const { return m_dAltFt; }
    int GetVerticalTrend() const { return m_verticalTrend; }

    // Near in altitude, or moving towards the aircraft's altitude.
    bool IsClosingVertically() const;
    // 2 warning, 1 advisory, 0 other traffic.
    int GetAlertLevel() const;
    // 0xRRGGBB. Style 0 the simple display, style 1 the colour display, whose
    // closing warnings and advisories flash while blink is set; any other
    // style white.
    std::uint32_t GetColor(int style, bool blink) const;

private:
    CRootTime m_time;
    double m_rangeNm;
    int m_bearingDeg;
    int m_relativeAltitudeFt;
    bool m_altitudeKnown;
    int m_dAltFt;
    int m_verticalTrend;
};
