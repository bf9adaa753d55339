#include "XMReportProduct.h"

#include <algorithm>

CXMReportProduct::~CXMReportProduct()
{
    m_reports.DeleteAll();
}

void CXMReportProduct::ReadReportLines(const std::uint8_t* block, std::size_t length, int headingLines,
                                       std::vector<std::string>& lines)
{
    lines.clear();
    SXMBlockHeader header;
    std::vector<std::uint8_t> payload;
    if (!ReadCompressedPayload(block, length, kXMLimitLarge, header, payload))
        return;
    // The text is read as a C string, so a NUL ends it.
    m_text.assign(payload.begin(), std::find(payload.begin(), payload.end(), std::uint8_t(0)));
    m_valid = true;

    int lineIndex = 0;
    for (std::size_t start = 0; start < m_text.size(); ++lineIndex) {
        std::size_t end = m_text.find('\n', start);
        if (end == std::string::npos)
            end = m_text.size();
        if (lineIndex >= headingLines && end > start)
            lines.emplace_back(m_text, start, end - start);
        start = end + 1;
    }
}
