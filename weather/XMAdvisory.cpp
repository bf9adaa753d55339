#include "XMAdvisory.h"

#include "ChartPoint.h"
#include "Token.h"

namespace {

// "dd:mm:ss" as degrees; 0 unless it has exactly three fields.
double ReadDegrees(const std::string& text)
{
    const CTokenList fields(text, ':');
    if (fields.GetSize() != 3)
        return 0;
    return fields.GetTokenDouble(0) + fields.GetTokenDouble(1) / 60 + fields.GetTokenDouble(2) / 3600;
}

constexpr int kMinPointTokens = 6;

} // namespace

CXMAdvisory::CXMAdvisory(const std::string& record, std::string_view kindWord)
{
    enum class EArea { kBefore, kHeading, kInside, kAfter } area = EArea::kBefore;
    std::size_t start = 0;
    while (start <= record.size()) {
        std::size_t end = record.find('\n', start);
        if (end == std::string::npos)
            end = record.size();
        const std::string line = record.substr(start, end - start);
        start = end + 1;

        if (area == EArea::kHeading) {
            // The line right after ".plotinfo" names the area; it is not shown.
            area = EArea::kInside;
            continue;
        }
        if (area == EArea::kInside) {
            if (line == "}")
                area = EArea::kAfter;
            else
                ReadAreaLine(line, kindWord);
        } else if (area == EArea::kBefore && line == ".plotinfo") {
            area = EArea::kHeading;
        }
        m_text += line + "\r\n";
    }
}

CXMAdvisory::~CXMAdvisory()
{
    m_area.DeleteAll();
}

const CChartPoint& CXMAdvisory::GetPoint(int index) const
{
    return *static_cast<CChartPoint*>(m_area.GetAt(index));
}

void CXMAdvisory::ReadAreaLine(const std::string& line, std::string_view kindWord)
{
    if (line == "{")
        return;
    const CTokenList tokens(line, ' ');
    if (tokens.GetSize() < kMinPointTokens)
        return;
    int k = 0;
    while (k < tokens.GetSize() && tokens.GetToken(k).empty())
        ++k;
    if (k + 4 >= tokens.GetSize())
        return;
    const std::string& northSouth = tokens.GetToken(k + 1);
    const std::string& eastWest = tokens.GetToken(k + 4);
    // A line holding a letter of the kind's name is a heading, unless the
    // letters are the hemispheres of a point.
    const bool pointShaped = (northSouth == "N" || northSouth == "S") && (eastWest == "E" || eastWest == "W");
    if (!pointShaped && line.find_first_of(kindWord, 1) != std::string::npos)
        return;
    double latitude = ReadDegrees(tokens.GetToken(k));
    if (northSouth == "S")
        latitude = -latitude;
    double longitude = ReadDegrees(tokens.GetToken(k + 3));
    if (eastWest == "W")
        longitude = -longitude;
    m_area.Add(new CChartPoint(latitude, longitude));
}
