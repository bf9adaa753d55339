#pragma once
// How a map answers a request for the lists of things inside its area: its
// own waypoint list, or the satellite-weather reports (METARs, TAFs, city
// forecasts) of the area as a list of three blocks.

class CChartRect;
class CRootInfoListBlock;
class CWaypointInflightList;
class CXMCurrent;

// The request's previous answer is freed first. A waypoint request gets the
// map's own list when the request is a plain root block (which never frees
// it) and a copy of it when the request owns its payload. A block-list
// request is answered from the store (may be null: no answer) under its
// lock; a report kind the store does not hold gives its block no payload.
// Other types get nothing.
void AnswerInfoListRequest(CRootInfoListBlock& request, CWaypointInflightList& waypoints, CXMCurrent* store,
                           const CChartRect& area);
