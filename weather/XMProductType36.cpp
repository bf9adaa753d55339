#include "XMProductType36.h"

#include "ChartRect.h"
#include "ReportText.h"
#include "Waypoint.h"
#include "XMCityForecast.h"
#include "XMSortedCityList.h"

namespace {
constexpr std::size_t kFirstCityLine = 2;
}

CXMProductType36::CXMProductType36(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::uint8_t> payload;
    if (!ReadPayload(block, length, kXMLimitLarge, payload))
        return;
    const std::vector<std::string> lines = ReportText::SplitLines(TextOf(payload));
    // A text whose first line is blank is no city table.
    if (lines.size() > kFirstCityLine && lines[0].find_first_not_of(' ') != std::string::npos) {
        for (std::size_t i = kFirstCityLine; i < lines.size(); ++i) {
            auto* city = new CXMCityForecast(lines[i]);
            if (city->IsValid())
                m_cities.Add(city);
            else
                delete city;
        }
    }
    m_valid = m_cities.GetSize() > 0;
}

CXMProductType36::~CXMProductType36()
{
    m_cities.DeleteAll();
}

CXMCityForecast* CXMProductType36::GetCity(int index) const
{
    return static_cast<CXMCityForecast*>(m_cities.GetAt(index));
}

CXMSortedCityList* CXMProductType36::GetCitiesInRect(const CChartRect& box) const
{
    auto* selection = new CXMSortedCityList;
    for (int i = 0; i < m_cities.GetSize(); ++i) {
        CXMCityForecast* city = GetCity(i);
        if (box.ContainsPoint(city->GetAirport()->GetPosition()))
            selection->Add(city);
    }
    return selection;
}
