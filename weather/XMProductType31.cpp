#include "XMProductType31.h"

#include "ReportText.h"
#include "XMCountyWarning.h"

namespace {
constexpr std::size_t kRecordLines = 4;
}

CXMProductType31::CXMProductType31(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::uint8_t> payload;
    if (!ReadPayload(block, length, kXMLimitLarge, payload, true))
        return;

    const std::vector<std::string> lines = ReportText::SplitLines(TextOf(payload));
    CXMCountyWarning* warning = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        switch (i % kRecordLines) {
        case 0:
            warning = new CXMCountyWarning;
            warning->m_strFirstLine = lines[i];
            m_warnings.Add(warning);
            break;
        case 1:
            warning->m_strSecondLine = lines[i];
            break;
        case 2:
            if (ReportText::StartsWith(lines[i], "\\L"))
                warning->m_strLocation = lines[i];
            break;
        default:
            break;   // the fourth line is not used
        }
    }
    m_valid = m_warnings.GetSize() > 0;
}

CXMProductType31::~CXMProductType31()
{
    m_warnings.DeleteAll();
}

CXMCountyWarning* CXMProductType31::GetWarning(int index) const
{
    return static_cast<CXMCountyWarning*>(m_warnings.GetAt(index));
}
