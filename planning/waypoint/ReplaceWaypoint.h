#pragma once
// A map window's request to replace a route point, carried as the data of the
// replace-point notification. The receiver owns both the record and the point
// and deletes them when it has copied the point into the trip.

#include "CoreObject.h"

class CWaypoint;

class CReplaceWaypoint : public CCoreObject {
public:
    CReplaceWaypoint(CWaypoint* replacement, int tripIndex) : m_pWaypoint(replacement), m_nIndex(tripIndex) {}

    CWaypoint* m_pWaypoint;   // the new point
    int m_nIndex;             // trip-wide index of the route point to replace
};
