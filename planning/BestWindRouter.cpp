#include "BestWindRouter.h"

#include "RouteList.h"
#include "Router.h"
#include "Waypoint.h"

CBestWindRouter::CBestWindRouter(CRegistryProfile& profile, const CWaypoint& departure,
                                 const CWaypoint& destination, CAircraft* aircraft, const IWindsAloftSource* winds)
{
    for (int altitudeFt = kLowestAltitudeFt; altitudeFt < kAltitudeLimitFt; altitudeFt += kAltitudeStepFt) {
        auto* leg = new CRouteList(profile, aircraft);
        // Trial altitudes are not the pilot's choice: the profile keeps its own.
        leg->SetAltitude(altitudeFt, false);
        leg->SetFlightType(CRouteList::kFlightTypeIFR);

        // With an altitude the airway builder stays quiet and takes only the
        // segments whose minimum altitude is not above it.
        CRouter router;
        CCoreList* points = router.Build(departure, destination, CRouter::kLowAirways, altitudeFt);
        for (int i = 0; i < points->GetSize(); ++i)
            leg->Add(points->GetAt(i));
        delete points;
        leg->RemoveDuplicates();
        leg->SetAltitude(altitudeFt, false);

        if (leg->GetSize() < 3) {
            delete leg;
            continue;
        }
        leg->ComputeNavLog(aircraft, winds, true);
        Add(leg);
    }
}
