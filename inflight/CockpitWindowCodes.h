#pragma once
// The notifications the cockpit's list windows (route list, direct-to,
// nearest) send and answer, beside the page codes of InflightCodes.h.

namespace inflight {

constexpr int kSelectedRouteIdent = 611;   // data: std::string receiving it
constexpr int kDirectToText = 614;         // data: std::string to search for
constexpr int kEditCommitted = 650;        // data: the chosen CWaypoint
constexpr int kFlyDirect = 680;            // data: CWaypoint
constexpr int kPlateShown = 684;
constexpr int kShowPlates = 685;           // data: CWaypoint
constexpr int kShowInformation = 687;      // data: CWaypoint
constexpr int kSelectedRouteIndex = 697;   // data: int receiving it
constexpr int kDirectToTarget = 698;       // data: CWaypoint
constexpr int kSelectSid = 699;
constexpr int kSelectStar = 700;
constexpr int kNearestMarker = 557;        // data: CChartPoint

}  // namespace inflight
