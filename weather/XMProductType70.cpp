#include "XMProductType70.h"

#include "PIREPReport.h"

namespace {
constexpr int kPirepHeadingLines = 2;
}

CXMProductType70::CXMProductType70(const std::uint8_t* block, std::size_t length)
{
    std::vector<std::string> lines;
    ReadReportLines(block, length, kPirepHeadingLines, lines);
    for (const std::string& line : lines)
        m_reports.Add(new CPIREPReport(line));
}
