#pragma once
// What the cockpit's information panel writes on its page for each kind of
// selection: texts at their top-left corners, a header at size 18 and lines
// at size 14. A waypoint shows its name and position, and for an airport on
// the general page its elevation, longest runway and frequencies; a METAR
// its decoded values; a TAF period its words one to a line; a city forecast
// one line per day.

#include "WaypointFacts.h"

#include <functional>
#include <string>
#include <vector>

class CFullTAF;
class CMetar;
class CWaypoint;
class CXMCityForecast;

struct SPanelText {
    std::string text;
    int x = 0;
    int y = 0;
    int size = 14;
};

namespace infopanel {

constexpr int kHeaderSize = 18;
constexpr int kLineSize = 14;

// generalPage: the "General" tab (else "Diagram", whose picture goes below
// the texts). The airports give the runway of a point read from
// a route file, the comms its frequencies; a VOR's or NDB's record gives its
// frequency. textWidth gives a text's width in pixels at a size, as the page
// draws it: the facts' values then start clear of the widest label, else at
// a column that clears the airports' short frequency labels.
using TextWidth = std::function<int(const std::string& text, int size)>;
std::vector<SPanelText> WaypointTexts(const CWaypoint& point, bool generalPage, const SWaypointFactSources& sources,
                                      const TextWidth& textWidth = {});
std::vector<SPanelText> MetarTexts(const CMetar& metar);
// The words of one period, split at every blank; nothing for a period the
// forecast does not have.
std::vector<SPanelText> TafTexts(const CFullTAF& taf, int period);
std::vector<SPanelText> CityForecastTexts(const CXMCityForecast& forecast);

}  // namespace infopanel
