#include "AirwayRouteSegment.h"

CAirwayRouteSegment::CAirwayRouteSegment(int graphPoint, const CChartPoint& point, const CChartPoint& previous,
                                         double costNm, double remainingNm)
    : m_nGraphPoint(graphPoint), m_point(point), m_previous(previous), m_dCostNm(costNm), m_dRemainingNm(remainingNm)
{
}

void CAirwayRouteSegment::SetPrevious(CAirwayRouteSegment& previous)
{
    m_previous = previous.GetPoint();
    m_pPreviousNode = &previous;
}
