#include "XMProductType71.h"

#include "AIREPReport.h"

namespace {
constexpr int kAirepHeadingLines = 1;
}

CXMProductType71::CXMProductType71(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::string> lines;
    ReadReportLines(block, length, kAirepHeadingLines, lines);
    for (const std::string& line : lines)
        m_reports.Add(new CAIREPReport(line));
}
