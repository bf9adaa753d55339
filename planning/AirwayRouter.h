#pragma once
// The shortest way between two airway segment points over the airway graph
// of one class. Every node the search creates stays in this set, and a
// point's node is found through a hash of its position; the set owns them,
// and its owner deletes them (DeleteAll) before the router.
//
// The search is A*: the open nodes leave the work list by the length flown so
// far plus the great-circle distance still to go. No way over the graph is
// shorter than the great circle, so the first time the target leaves the
// list its way is a shortest one; a node whose cost falls later is put back
// in order, and one that already left is opened again.

#include "CoreList.h"
#include "RouterWorkList.h"

#include <unordered_map>
#include <utility>

class CAirwayList;
class CAirwayRouteSegment;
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
    // The node whose point equals the point exactly; null when there is none.
    CAirwayRouteSegment* FindNode(const CChartPoint& point) const;

private:
    // Exact equality of both coordinates; adding 0 makes -0 and +0 one key.
    using PointKey = std::pair<double, double>;
    struct SPointHash {
        size_t operator()(const PointKey& key) const;
    };
    static PointKey KeyOf(const CChartPoint& point);
    void AddNode(CAirwayRouteSegment* node);

    const CAirwayList* m_pAirways;
    CRouterWorkList m_workList;
    std::unordered_map<PointKey, CAirwayRouteSegment*, SPointHash> m_nodes;
};
