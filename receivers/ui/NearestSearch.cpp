/*
 * Picks the closest facility to a point in one pass over a list, tests an airport against the
 * pilot's filter and formats a distance. The search knows nothing of airports: a caller hands the
 * filter test in as the accept callback. The result owns its own waypoint rather than pointing
 * into the list.
 */
#include "NearestSearch.h"

#include "AirportListBase.h"
#include "AptFilterPrefs.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "Waypoint.h"

#include <cstdio>

namespace {

// A start value beyond any distance on Earth, so the first accepted candidate becomes the best.
constexpr double kFarthestNm = 9999999;

} // namespace

SNearestFacility FindNearest(const CCoreList& candidates, const CChartPoint& from,
                             const std::function<bool(const CWaypoint&)>& accept)
{
    SNearestFacility nearest;
    double best = kFarthestNm;
    for (int i = 0; i < candidates.GetSize(); ++i) {
        const auto* candidate = static_cast<const CWaypoint*>(candidates.GetAt(i));
        if (accept && !accept(*candidate))
            continue;
        double distanceNm = 0;
        const double course = GreatCircleCourse(from, candidate->GetPosition(), distanceNm);
        // A tie keeps the earlier candidate.
        if (distanceNm >= best)
            continue;
        best = distanceNm;
        // One waypoint is allocated at the first hit and overwritten by each closer one; with no
        // hit it stays null.
        if (!nearest.facility)
            nearest.facility = std::make_unique<CWaypoint>();
        nearest.facility->CopyFrom(*candidate);
        nearest.distanceNm = distanceNm;
        nearest.heading = CCourse(course, candidate->GetMagVar(), CCourse::TrueCourse);
    }
    return nearest;
}

bool PassesAirportFilter(const CWaypoint& airport, const CAptFilterPrefs& filter)
{
    const int flags = airport.GetAirportType();
    if (filter.GetMinRunwayFlag() && airport.GetLongestRunway() <= filter.GetMinRunwayLength())
        return false;
    if (filter.GetShowControlled() && !(flags & CAirportListBase::kControlled))
        return false;
    if (filter.GetShowServices() && !(flags & CAirportListBase::kServices))
        return false;
    // Unlike the two tests above, this setting widens the choice: switched on, it lets private
    // airports in as well.
    return filter.GetShowPrivate() || !(flags & CAirportListBase::kPrivate);
}

std::string FormatNearestDistance(double distanceNm)
{
    char text[32];
    // The format is chosen before rounding, so 9.96 gives "10.0 nm" while 10 gives "10 nm".
    std::snprintf(text, sizeof text, distanceNm >= 10 ? "%.0f nm" : "%.1f nm", distanceNm);
    return text;
}
