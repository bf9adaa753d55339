#include "XMTAFProduct.h"

#include "ChartRect.h"
#include "FullTAF.h"
#include "TAFList.h"
#include "XMSortedTAFList.h"

#include <algorithm>
#include <string>
#include <vector>

CXMTAFProduct::CXMTAFProduct(const std::uint8_t* block, std::size_t length)
{
    SXMBlockHeader header;
    std::vector<std::uint8_t> payload;
    if (!ReadCompressedPayload(block, length, kXMLimitLarge, header, payload))
        return;
    m_dLatitude = header.latitude;
    m_dLongitude = header.longitude;

    m_pTafList = new CTAFList;
    auto start = payload.begin();
    while (start != payload.end()) {
        const auto end = std::find(start, payload.end(), std::uint8_t(0));
        if (end == start)
            break;   // an empty text ends the list
        m_pTafList->AddForecast(std::string(start, end));
        start = end == payload.end() ? end : end + 1;
    }
    m_valid = m_pTafList->GetSize() > 0;
}

CXMTAFProduct::~CXMTAFProduct()
{
    delete m_pTafList;
}

CXMSortedTAFList* CXMTAFProduct::GetTafsInRect(const CChartRect& box) const
{
    auto* selection = new CXMSortedTAFList;
    if (!m_pTafList)
        return selection;
    for (int i = 0; i < m_pTafList->GetSize(); ++i) {
        CFullTAF* forecast = m_pTafList->GetForecast(i);
        if (box.ContainsPoint(forecast->GetPosition()))
            selection->Add(forecast);
    }
    return selection;
}
