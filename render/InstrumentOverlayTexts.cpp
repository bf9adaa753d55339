#include "InstrumentOverlayTexts.h"

#include "CoreTime.h"

#include <cstdio>

std::string ScaleLabel(double distanceNm)
{
    char text[32];
    std::snprintf(text, sizeof text, distanceNm < 2 ? "%.1fnm" : "%.0fnm", distanceNm);
    return text;
}

std::string DurationText(const CCoreTime& duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", duration.GetHours(), duration.GetMinutes(),
                  duration.GetSeconds());
    return text;
}

int ArcLabelValue(int screenDeg, int referenceDeg)
{
    return ((screenDeg - referenceDeg - 270) % 360 + 360) % 360;
}

std::string ArcLabelText(int value)
{
    switch (value) {
    case 0:
        return "N";
    case 90:
        return "E";
    case 180:
        return "S";
    case 270:
        return "W";
    default:
        return std::to_string(value / 10);
    }
}
