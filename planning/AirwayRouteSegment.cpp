#include "AirwayRouteSegment.h"

CAirwayRouteSegment::CAirwayRouteSegment(const CChartPoint& point, const CChartPoint& previous, double costNm,
                                         double remainingNm)
    : m_point(point), m_previous(previous), m_dCostNm(costNm), m_dRemainingNm(remainingNm)
{
}

void CAirwayRouteSegment::SetPrevious(const CAirwayRouteSegment& previous)
{
    m_previous = previous.GetPoint();
    m_pPreviousNode = const_cast<CAirwayRouteSegment*>(&previous);
}
