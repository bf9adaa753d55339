#include "XMProductType37.h"

#include "ReportText.h"

namespace {

bool ContinuesRecord(const std::string& line)
{
    // Compared as a signed byte, so the bytes of 128 and above continue too.
    return !line.empty() && static_cast<signed char>(line[0]) <= '9';
}

bool OpensSection(const std::string& record)
{
    for (const char* heading : {"12HR", "24HR", "36HR", "48HR"}) {
        if (ReportText::StartsWith(record, heading))
            return true;
    }
    return false;
}

} // namespace

CXMProductType37::CXMProductType37(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::uint8_t> payload;
    if (!ReadPayload(block, length, kXMLimitLarge, payload))
        return;
    if (payload.size() != std::size_t(m_uncompressedLength)) {
        MarkDamaged(37, "text of " + std::to_string(payload.size()) + " bytes where the header gives "
                            + std::to_string(m_uncompressedLength));
        return;
    }
    m_text = TextOf(payload);

    const std::vector<std::string> lines = ReportText::SplitLines(m_text);
    std::size_t section = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string record = lines[i];
        while (i + 1 < lines.size() && ContinuesRecord(lines[i + 1]))
            record += " " + lines[++i];
        record = ReportText::TrimLeft(record);
        if (OpensSection(record))
            ++section;
        if (section < m_sections.size())
            m_sections[section].push_back(std::move(record));
    }
    m_valid = true;
}

const std::vector<std::string>& CXMProductType37::GetSection(int section) const
{
    static const std::vector<std::string> none;
    return section >= 0 && section < kSections ? m_sections[std::size_t(section)] : none;
}
