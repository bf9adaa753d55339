#pragma once
// The shortest way between two airway segment points over the airway graph
// of one class, walked by the graph's point numbers: a point's state is
// found by its number, its neighbours and their distances are read from the
// graph as the airway list indexed it at load.
//
// The search is A*: the open points leave the work list by the length flown
// so far plus the longer of two bounds on what is left: the straight line
// through the earth to the target, and the bound the graph's landmarks give
// (CAirwayLandmarks). No way over the graph is shorter than either, so the
// first time the target leaves the list its way is a shortest one; a point
// whose cost falls later is put back in order, and one that already left is
// opened again.
//
// Of equal estimates the point flown farther leaves first. A landmark behind
// the start bounds every point it reaches through the start at exactly the
// way through the start, so all of them tie with the target however far off
// the way they lie; taken first come first, they would all be opened before
// the target left.
//
// As a list the router stays empty, so that its owner's DeleteAll has
// nothing to delete.

#include "CoreList.h"
#include "RouterWorkList.h"

#include <cstdint>
#include <memory>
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
    // The same way as the graph's point numbers, start to target; empty when
    // the target cannot be reached or either end is no graph point.
    std::vector<int> FindGraphPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                   int altitudeFt);
    // FindGraphPath to each of the targets, by one search that goes on until
    // it has reached them all: what is left to fly is bounded by the least
    // of the targets' bounds, a lower bound for every one of them.
    std::vector<std::vector<int>> FindGraphPaths(const CChartPoint& start, const std::vector<CChartPoint>& targets,
                                                 int classFlag, int altitudeFt);
    // The points the last search opened (followed the segments of): what it
    // cost, for the benchmarks and tests.
    int GetOpenedCount() const { return m_nOpened; }

private:
    // The ways from the start point to the target points, in their order;
    // empty for a target not reached.
    std::vector<std::vector<int>> Search(int startPoint, const std::vector<int>& targetPoints, int classFlag,
                                         int altitudeFt);
    // The way from the start point to a point the search has reached.
    std::vector<int> WayTo(int point, int startPoint) const;

    // What the search knows of a graph point.
    struct SPointState {
        double costNm;           // the best way found from the start; infinite while unreached
        double leftNm;           // the least still to fly to a target; kLeftUnknown until worked out
        std::int32_t previous;   // the point that way comes from; -1 for the start
        CRouterWorkList::Ticket listed;   // the point's latest listing; kNotListed while it waits in none
    };

    static constexpr CRouterWorkList::Ticket kNotListed = UINT32_MAX;
    static constexpr double kLeftUnknown = -1;

    // The point's state in the current search, unreached until it reaches it.
    SPointState& StateOf(int point);

    const CAirwayList* m_pAirways;
    CRouterWorkList m_workList;
    // By graph point, the search its state belongs to: a state left by an
    // earlier search reads as unreached, so that a search of a few points
    // does not reset them all. Only these numbers are cleared for a new
    // graph or router, a sixth of what clearing the states would write.
    std::vector<std::uint32_t> m_searchOf;
    // By graph point, left as they are until a search reaches them.
    std::unique_ptr<SPointState[]> m_points;
    std::uint32_t m_nSearch = 0;
    int m_nOpened = 0;
};
