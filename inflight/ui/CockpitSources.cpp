/*
 * Holds the one shared set of sources and turns the trip towards a chosen point.
 */
#include "CockpitSources.h"

#include "CockpitMessages.h"
#include "EntireRouteList.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "Waypoint.h"

SCockpitSources& CockpitSources()
{
    static SCockpitSources sources;
    return sources;
}

void FlyDirectTo(const CWaypoint& target)
{
    const SCockpitSources& sources = CockpitSources();
    if (!sources.trip)
        return;
    // Set before DirectTo, which starts from it; without a gps the trip keeps its earlier
    // position.
    if (sources.gps)
        sources.trip->SetCurrentPosition(sources.gps->GetPosition());
    auto* point = new CWaypoint;
    point->CopyFrom(target);
    sources.trip->DirectTo(point);
    NotifyApp(NOTIFY_ROUTE_CHANGED);
}
