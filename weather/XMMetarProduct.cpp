#include "XMMetarProduct.h"

#include "ChartRect.h"
#include "Metar.h"
#include "MetarList.h"
#include "XMSortedMetarList.h"

#include <algorithm>

CXMMetarProduct::CXMMetarProduct(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::uint8_t> payload;
    SXMBlockHeader header;
    if (ReadXMBlockHeader(block, length, header)) {
        m_dLatitude = header.latitude;
        m_dLongitude = header.longitude;
    }
    if (!ReadPayload(block, length, kXMLimitLarge, payload))
        return;
    auto start = payload.begin();
    while (start != payload.end()) {
        const auto end = std::find(start, payload.end(), std::uint8_t(0));
        if (end == start)
            break;   // an empty text ends the list
        m_reportTexts.emplace_back(start, end);
        start = end == payload.end() ? end : end + 1;
    }
    m_valid = !m_reportTexts.empty();
}

CXMMetarProduct::~CXMMetarProduct()
{
    delete m_pMetarList;
}

void CXMMetarProduct::BuildMetarList()
{
    if (m_pMetarList)
        return;
    m_pMetarList = new CMetarList;
    m_pMetarList->AddXMReports(m_reportTexts);
}

CXMSortedMetarList* CXMMetarProduct::GetMetarsInRect(const CChartRect& box) const
{
    auto* selection = new CXMSortedMetarList;
    if (!m_pMetarList)
        return selection;
    for (int i = 0; i < m_pMetarList->GetSize(); ++i) {
        CMetar* metar = m_pMetarList->GetMetar(i);
        if (box.ContainsPoint(metar->GetPosition()))
            selection->Add(metar);
    }
    return selection;
}
