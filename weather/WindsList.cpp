#include "WindsList.h"

#include "GreatCircle.h"
#include "Winds.h"

#include <cmath>

CWindsList::~CWindsList()
{
    DeleteAll();
}

CWinds* CWindsList::GetWinds(int index) const
{
    return static_cast<CWinds*>(GetAt(index));
}

CWinds* CWindsList::FindOrAddStation(const std::string& station)
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetWinds(i)->GetStation() == station)
            return GetWinds(i);
    }
    auto* winds = new CWinds;
    winds->SetStation(station);
    Add(winds);
    return winds;
}

CWinds* CWindsList::FindNearest(const CChartPoint& point) const
{
    // A great circle is never shorter than the difference in latitude
    // (60 nm a degree), so a station that far north or south of the point
    // cannot be nearer than the best so far; every route point of every
    // navigation log comes here, and most stations are skipped this way.
    constexpr double kNmPerDegree = 60;
    constexpr double kRoundingNm = 1e-6;
    CWinds* best = nullptr;
    double bestNm = 9999999;
    for (int i = 0; i < GetSize(); ++i) {
        CWinds* winds = GetWinds(i);
        if (std::fabs(winds->GetPosition().GetLatitude() - point.GetLatitude()) * kNmPerDegree >
            bestNm + kRoundingNm)
            continue;
        const double distanceNm = GreatCircleDistanceNm(point, winds->GetPosition());
        if (distanceNm < bestNm) {
            bestNm = distanceNm;
            best = winds;
        }
    }
    return best;
}
