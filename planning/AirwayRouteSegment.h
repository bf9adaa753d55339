#pragma once
// One node of the airway path search: an airway segment point, the node the
// best known way reaches it from, and that way's length from the start.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <cstdint>

class CAirwayRouteSegment : public CCoreObject {
public:
    // graphPoint: the point's number in the airway graph, -1 for a point
    // off it. remainingNm: the great-circle distance from the point to the
    // target, the least that is still to fly; it never changes for a node.
    CAirwayRouteSegment(int graphPoint, const CChartPoint& point, const CChartPoint& previous, double costNm,
                        double remainingNm = 0);

    int GetGraphPoint() const { return m_nGraphPoint; }
    const CChartPoint& GetPoint() const { return m_point; }
    const CChartPoint& GetPrevious() const { return m_previous; }
    // The node of the previous point; null for the start.
    CAirwayRouteSegment* GetPreviousNode() const { return m_pPreviousNode; }
    double GetCost() const { return m_dCostNm; }
    void SetCost(double costNm) { m_dCostNm = costNm; }
    // The least length of any way from the start through this node to the target.
    double GetEstimate() const { return m_dCostNm + m_dRemainingNm; }
    void SetPrevious(CAirwayRouteSegment& previous);

    // True while the node waits in the work list.
    bool IsOpen() const { return m_bOpen; }
    void SetOpen(bool open) { m_bOpen = open; }
    // The ticket of the node's latest entry in the work list.
    std::uint64_t GetListedTicket() const { return m_nListedTicket; }
    void SetListedTicket(std::uint64_t ticket) { m_nListedTicket = ticket; }

private:
    int m_nGraphPoint = -1;
    CChartPoint m_point;
    CChartPoint m_previous;
    CAirwayRouteSegment* m_pPreviousNode = nullptr;
    double m_dCostNm = 0;
    double m_dRemainingNm = 0;
    bool m_bOpen = false;
    std::uint64_t m_nListedTicket = 0;
};
