#pragma once
// The shortest way between two airway segment points over the airway graph
// of one class, walked by the graph's point numbers: a point's node is found
// by its number, its neighbours and their distances are read from the graph
// as the airway list indexed it at load.
//
// The search is A*: the open nodes leave the work list by the length flown so
// far plus the great-circle distance still to go. No way over the graph is
// shorter than the great circle, so the first time the target leaves the
// list its way is a shortest one; a node whose cost falls later is put back
// in order, and one that already left is opened again.
//
// The router holds its nodes itself; as a list it stays empty, so that its
// owner's DeleteAll has nothing to delete.

#include "AirwayRouteSegment.h"
#include "CoreList.h"
#include "RouterWorkList.h"

#include <cstdint>
#include <deque>
#include <vector>

class CAirwayList;
class CChartPoint;

class CAirwayRouter : public CCoreList {
public:
    // The airway graph is borrowed; null reads as a graph without points.
    explicit CAirwayRouter(const CAirwayList* airways);
    CAirwayRouter(const CAirwayRouter&) = delete;
    CAirwayRouter& operator=(const CAirwayRouter&) = delete;

    // New CChartPoint objects from start to target, both included, along the
    // airway segments of the class whose minimum altitude is not above the
    // altitude (feet; -1: any); empty when the target cannot be reached. The
    // caller owns the list and its points.
    CCoreList* FindPath(const CChartPoint& start, const CChartPoint& target, int classFlag, int altitudeFt);

private:
    CAirwayRouteSegment& AddNode(int graphPoint, const CChartPoint& point, double costNm, double remainingNm);

    const CAirwayList* m_pAirways;
    CRouterWorkList m_workList;
    std::deque<CAirwayRouteSegment> m_nodes;      // a deque keeps the work list's pointers valid
    std::vector<std::int32_t> m_nodeOfPoint;      // by graph point: its node in m_nodes, -1 for none
};
