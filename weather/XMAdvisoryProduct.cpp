#include "XMAdvisoryProduct.h"

#include "TrimBlanks.h"
#include "XMAdvisory.h"

CXMAdvisoryProduct::~CXMAdvisoryProduct()
{
    m_advisories.DeleteAll();
}

std::vector<std::string> CXMAdvisoryProduct::SplitRecords(const std::string& text)
{
    std::vector<std::string> records;
    std::size_t start = text.find('\n');
    if (start == std::string::npos)
        return records;
    ++start;   // past the heading
    for (std::size_t end = text.find('\n', start); end != std::string::npos; end = text.find('\n', end + 1)) {
        if (end + 1 < text.size() && text[end + 1] != '\n')
            continue;
        std::string record = TrimBlanks(text.substr(start, end - start));
        if (!record.empty())
            records.push_back(std::move(record));
        start = end + 2;
        if (start > text.size())
            break;
        end = start - 1;
    }
    return records;
}

void CXMAdvisoryProduct::ReadAdvisories(const std::uint8_t* block, std::size_t length,
                                        CXMAdvisory* (*make)(const std::string& record))
{
    std::vector<std::uint8_t> payload;
    if (!ReadPayload(block, length, kLimit, payload)) {
        if (m_uncompressedLength < m_compressedLength || m_uncompressedLength > kLimit)
            m_time = 0;
        return;
    }
    m_text = TextOf(payload);
    for (const std::string& record : SplitRecords(m_text))
        m_advisories.Add(make(record));
    m_valid = m_advisories.GetSize() > 0;
}

CXMAdvisory* CXMAdvisoryProduct::GetAdvisoryAt(int index) const
{
    return static_cast<CXMAdvisory*>(m_advisories.GetAt(index));
}
