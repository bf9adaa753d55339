/*
 * Decides when the GPS and traffic banner appears and what it says. TrafficFrom reduces the
 * targets to one state, which is meant to be handed to Update; Update compares it with the stored
 * states and sets the wish to be seen. Look builds colours and text from the states Update stored
 * last. TrafficFrom and Update share the countdown, so their order matters: TrafficFrom comes
 * first.
 */
#include "GpsWarnState.h"

#include "RgbColours.h"

#include <algorithm>

namespace {

constexpr unsigned kYellow = 0xFFFF00;
constexpr unsigned kDarkRed = 0x800000;
constexpr unsigned kLightBlue = 0x6699FF;
constexpr unsigned kGreen = 0x00FF00;

const char* GpsText(int gps)
{
    switch (gps) {
    case CGpsWarnState::kNoReceiver: return "No GPS Connected";
    case CGpsWarnState::kSimulation: return "GPS Simulation Mode";
    case CGpsWarnState::kNoFix: return "Invalid GPS Fix";
    case CGpsWarnState::kFix2D: return "2D Only GPS Fix";
    case CGpsWarnState::kFix3D: return "Valid 3D GPS Fix";
    default: return "";
    }
}

const char* TrafficText(int traffic)
{
    switch (traffic) {
    case CGpsWarnState::kAlert: return "TRAFFIC ALERT! OBTAIN VISUAL CONTACT!";
    case CGpsWarnState::kAdvisory: return "Traffic Advisory - Monitor Closure Rate";
    case CGpsWarnState::kDetected: return "Traffic Detected";
    default: return "";
    }
}

// How much the GPS state has to say: a missing receiver most, a good fix least.
int GpsWeight(int gps)
{
    switch (gps) {
    case CGpsWarnState::kNoReceiver:
    case CGpsWarnState::kSimulation: return 4;
    case CGpsWarnState::kNoFix: return 2;
    case CGpsWarnState::kFix2D:
    case CGpsWarnState::kFix3D: return 1;
    default: return 0;
    }
}

bool HasTrafficText(int traffic)
{
    return traffic >= CGpsWarnState::kAlert && traffic <= CGpsWarnState::kDetected;
}

}  // namespace

int CGpsWarnState::TrafficFrom(const std::vector<int>& alertLevels)
{
    // The most severe target decides, wherever the receiver lists it.
    int traffic = kNoTarget;
    for (int level : alertLevels) {
        // Any target restarts the countdown, so with TrafficFrom run before each Update the banner
        // does not time out while targets are listed. An empty list leaves the countdown running.
        m_countdown = kQuietUpdates;
        const int state = level == 2 ? kAlert : level == 1 ? kAdvisory : level == 0 ? kDetected : kNoTarget;
        // A lower number is more severe, so the minimum picks the worst; levels 0, 1, 2 give 3, 2,
        // 1 and the result is kAlert.
        traffic = std::min(traffic, state);
    }
    return traffic;
}

bool CGpsWarnState::Update(int gps, int traffic, bool warnings)
{
    bool tell = false;
    if (warnings || (traffic != kNoTarget && traffic != kNoTrafficReceiver)) {
        // The last condition brings the banner back when it was dropped while the stored GPS state
        // is still short of a 3-D fix.
        if (gps != m_gps || traffic != m_traffic || (m_gps != kFix3D && !m_wanted)) {
            m_wanted = true;
            m_countdown = kQuietUpdates;
            // A change is told even if the banner was already wanted.
            tell = true;
        } else if (m_gps == kFix3D && m_wanted && --m_countdown <= 0) {
            m_wanted = false;
            tell = true;
        }
    } else if (m_wanted) {
        m_wanted = false;
        tell = true;
    }
    // Stored only after the comparisons above, which need the previous states, and stored in every
    // branch so that Look stays current.
    m_traffic = traffic;
    m_gps = gps;
    return tell;
}

CGpsWarnState::SLook CGpsWarnState::Look(bool warnings) const
{
    SLook look;
    const auto colour = [&look](unsigned background, unsigned text) {
        look.coloured = true;
        look.background = background;
        look.text = text;
    };
    // The first match wins, so traffic merely detected beats the green of a good fix, while a
    // missing receiver beats an advisory. With no match the look stays uncoloured.
    if ((warnings && (m_gps == kNoReceiver || m_gps == kSimulation)) || m_traffic == kAlert)
        colour(kDarkRed, kYellow);
    else if ((warnings && m_gps == kNoFix) || m_traffic == kAdvisory)
        colour(kYellow, kBlack);
    else if (m_traffic == kDetected)
        colour(kLightBlue, kBlack);
    else if (warnings && (m_gps == kFix2D || m_gps == kFix3D))
        colour(kGreen, kBlack);

    const int weight = warnings ? GpsWeight(m_gps) : 0;
    const bool traffic = HasTrafficText(m_traffic);
    const std::string gpsText = warnings ? GpsText(m_gps) : "";
    // GPS text stands alone without traffic, and traffic text replaces GPS states of weight 2 or
    // less. Only weight 4 together with traffic fills both lines; with neither, both come out
    // empty.
    if (weight && !traffic) {
        look.line1 = gpsText;
    } else if (traffic && weight <= 2) {
        look.line1 = TrafficText(m_traffic);
    } else {
        look.line1 = gpsText;
        look.line2 = TrafficText(m_traffic);
    }
    return look;
}
