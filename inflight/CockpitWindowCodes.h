#pragma once
// The notifications the cockpit's list windows (route list, direct-to,
// nearest) send and answer, beside the page codes of InflightCodes.h and the
// window codes of InflightModalCodes.h (direct-to 680 and plates 685 with a
// CWaypoint, information 687, SID and STAR 699 and 700).

#include "InflightModalCodes.h"

namespace inflight {

constexpr int kSelectedRouteIdent = 611;   // data: std::string receiving it
constexpr int kDirectToText = 614;         // data: std::string to search for
constexpr int kEditCommitted = 650;        // data: the chosen CWaypoint
constexpr int kPlateShown = 684;
constexpr int kSelectedRouteIndex = 697;   // data: int receiving it
constexpr int kDirectToTarget = 698;       // data: CWaypoint
constexpr int kNearestMarker = 557;        // data: CChartPoint

}  // namespace inflight
