#include "WindsList.h"

#include "GreatCircle.h"
#include "Winds.h"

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
    CWinds* best = nullptr;
    double bestNm = 9999999;
    for (int i = 0; i < GetSize(); ++i) {
        const double distanceNm = GreatCircleDistanceNm(point, GetWinds(i)->GetPosition());
        if (distanceNm < bestNm) {
            bestNm = distanceNm;
            best = GetWinds(i);
        }
    }
    return best;
}
