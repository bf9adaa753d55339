#pragma once
// The vertical profile of one route leg: the stretches between its
// consecutive points, worked out from departure to destination. Built for one
// computation and then deleted; the computed points it inserts belong to the
// route from then on.

#include "CoreList.h"

class CAircraft;
class CRouteLeg;
class CRouteList;

class CRouteLegList : public CCoreList {
public:
    // Removes the computed points of an earlier run from the route and makes
    // the stretches between the points that remain. Both stay borrowed. In
    // still air, or in the winds the route's last log gave its segments.
    CRouteLegList(CRouteList& route, const CAircraft& aircraft, bool inLoggedWinds = false);
    ~CRouteLegList() override;
    CRouteLegList(const CRouteLegList&) = delete;
    CRouteLegList& operator=(const CRouteLegList&) = delete;

    // Sets every route point's profile altitude and inserts the top-of-climb,
    // start-of-descent and similar points. A profile that cannot be flown
    // (the first stretch cannot descend in time) gives every point its
    // planned altitude, inserts nothing and answers false.
    bool ComputeProfile();

    CRouteLeg* GetLeg(int index) const;

private:
    bool WalkLegs();
    void InsertNewPoints();

    CRouteList& m_route;
    const CAircraft& m_aircraft;
};
