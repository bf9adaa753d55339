#include "TAFList.h"

#include "FullTAF.h"

CTAFList::~CTAFList()
{
    DeleteAll();
}

void CTAFList::AddForecast(const std::string& text)
{
    auto* forecast = new CFullTAF(text);
    if (forecast->GetAirport())
        Add(forecast);
    else
        delete forecast;
}

CFullTAF* CTAFList::GetForecast(int index) const
{
    return static_cast<CFullTAF*>(GetAt(index));
}
