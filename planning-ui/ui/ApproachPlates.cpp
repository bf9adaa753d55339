/*
 * Looks an airport up in the plates database, stopping at the first identifier that has a plate.
 */
#include "ApproachPlates.h"

#include "ChartGlobals.h"
#include "Plates.h"
#include "Waypoint.h"

bool HasApproachPlates(const CWaypoint* point, bool tryOtherIdents)
{
    // The shared pointer is read once, so every lookup below uses the same database.
    const CPlates* plates = thePlates.load();
    if (!plates || !point || point->GetType() != CWaypoint::kAirport)
        return false;
    if (plates->FindFirstPlate(point->GetIdent()))
        return true;
    return tryOtherIdents &&
           (plates->FindFirstPlate(point->GetIcao()) || plates->FindFirstPlate(point->GetAtaIdent()));
}
