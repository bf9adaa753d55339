#include "TFRShapeObject.h"

#include "ChartPoint.h"
#include "GreatCircle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kRadiusChars = 6;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void SkipBlanks(const std::string& text, std::size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

// A run of digits and points at pos (after blanks), not past limit; pos moves
// past it. No digits, or a value beyond a double, read as 0.
double ReadNumber(const std::string& text, std::size_t& pos, std::size_t limit = std::string::npos)
{
    limit = std::min(limit, text.size());
    SkipBlanks(text, pos);
    const std::size_t start = std::min(pos, limit);
    std::size_t end = start;
    while (end < limit && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
        ++end;
    pos = std::max(pos, end);
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    return result.ec == std::errc() ? value : 0;
}

// Expects the letter at pos (after blanks) and steps past it.
bool Expect(const std::string& text, std::size_t& pos, char letter)
{
    std::size_t at = pos;
    SkipBlanks(text, at);
    if (at >= text.size() || text[at] != letter)
        return false;
    pos = at + 1;
    return true;
}

// "N lat W lon" or "N lat E lon" at pos; pos moves past it only when it is there.
bool ReadPosition(const std::string& text, std::size_t& pos, CChartPoint& point)
{
    std::size_t at = pos;
    if (!Expect(text, at, 'N'))
        return false;
    const double latitude = ReadNumber(text, at);
    double sign = -1;
    if (!Expect(text, at, 'W')) {
        if (!Expect(text, at, 'E'))
            return false;
        sign = 1;
    }
    point.SetLatLon(latitude, sign * ReadNumber(text, at));
    pos = at;
    return true;
}

// Degrees of latitude and of longitude that radiusNm spans around centre.
void DegreesPerRadius(const CChartPoint& centre, double radiusNm, double& northSouth, double& eastWest)
{
    const double lat = centre.GetLatitude();
    const double lon = centre.GetLongitude();
    northSouth = radiusNm / GreatCircleDistanceNm(centre, CChartPoint(lat - 1, lon));
    eastWest = radiusNm / GreatCircleDistanceNm(centre, CChartPoint(lat, lon + 1));
}

// Bearing of point from centre in degrees clockwise from north, 0 .. 360,
// built from its east-west and north-south distances.
double BearingFromCentre(const CChartPoint& centre, const CChartPoint& point)
{
    const double east = GreatCircleDistanceNm(centre, CChartPoint(centre.GetLatitude(), point.GetLongitude()));
    const double north = GreatCircleDistanceNm(centre, CChartPoint(point.GetLatitude(), centre.GetLongitude()));
    const double hypotenuse = std::sqrt(east * east + north * north);
    if (!(hypotenuse > 0))
        return 0;   // the point is the centre (or not a number)
    double angle = RadToDeg(std::asin(std::min(1.0, east / hypotenuse)));
    if (point.GetLatitude() - centre.GetLatitude() < 0)
        angle = 180 - angle;
    if (point.GetLongitude() - centre.GetLongitude() < 0)
        angle = 360 - angle;
    return angle;
}

} // namespace

CTFRShapeObject::~CTFRShapeObject()
{
    m_points.DeleteAll();
}

const CChartPoint* CTFRShapeObject::GetPoint(int index) const
{
    if (index < 0 || index >= m_points.GetSize())
        return nullptr;
    return static_cast<const CChartPoint*>(m_points.GetAt(index));
}

void CTFRShapeObject::AddPoint(double latitude, double longitude)
{
    if (std::isfinite(latitude) && std::isfinite(longitude))
        m_points.Add(new CChartPoint(latitude, longitude));
}

void CTFRShapeObject::Parse(std::string& text, int maxPoints)
{
    text.erase(0, Parse(static_cast<const std::string&>(text), 0, maxPoints));
}

std::size_t CTFRShapeObject::Parse(const std::string& text, std::size_t pos, int maxPoints)
{
    m_nCutOut = 0;
    m_strCode.clear();
    SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == 'R')
        ++pos;
    if (pos < text.size() && text[pos] == 'B') {
        ++pos;
        m_nCutOut = 1;
    }
    for (SkipBlanks(text, pos); pos < text.size() && text[pos] != 'R' && text[pos] != 'B'; SkipBlanks(text, pos)) {
        if (GetPointCount() >= maxPoints)
            break;
        bool read = false;
        m_strCode.assign(1, text[pos]);
        switch (text[pos]) {
        case 'C': read = ParseCircle(text, pos); break;
        case 'L': read = ParsePoint(text, pos); break;
        case 'A': read = ParseArc(text, pos); break;
        default: break;
        }
        if (!read)
            pos = text.size();
    }
    return std::min(pos, text.size());
}

bool CTFRShapeObject::ParseCircle(const std::string& text, std::size_t& pos)
{
    ++pos;
    CChartPoint centre;
    if (!ReadPosition(text, pos, centre) || !Expect(text, pos, 'R'))
        return false;
    const std::size_t end = std::min(text.size(), pos + kRadiusChars);
    const double radiusNm = ReadNumber(text, pos, end);
    pos = end;

    double northSouth = 0;
    double eastWest = 0;
    DegreesPerRadius(centre, radiusNm, northSouth, eastWest);
    // From north round by west, back to north.
    for (int i = 0; i < kCirclePoints; ++i) {
        const double angle = DegToRad(i * 3.0);
        AddPoint(centre.GetLatitude() + northSouth * std::cos(angle),
                 centre.GetLongitude() - eastWest * std::sin(angle));
    }
    return true;
}

bool CTFRShapeObject::ParsePoint(const std::string& text, std::size_t& pos)
{
    ++pos;
    CChartPoint point;
    if (!ReadPosition(text, pos, point))
        return false;
    AddPoint(point.GetLatitude(), point.GetLongitude());
    return true;
}

bool CTFRShapeObject::ParseArc(const std::string& text, std::size_t& pos)
{
    ++pos;
    int direction = 1;
    if (pos < text.size() && text[pos] != 'N') {
        direction = text[pos] == '-' ? -1 : 1;
        ++pos;
    }
    CChartPoint centre;
    CChartPoint start;
    if (!ReadPosition(text, pos, centre) || !ReadPosition(text, pos, start))
        return false;
    CChartPoint end;
    const bool endGiven = ReadPosition(text, pos, end);
    if (!endGiven) {
        // The arc closes on the shape's previous point; with none it is just its start.
        const CChartPoint* previous = GetPoint(GetPointCount() - 1);
        end = previous ? *previous : start;
    }

    const double radiusNm = GreatCircleDistanceNm(centre, start);
    AddPoint(start.GetLatitude(), start.GetLongitude());
    const double startAngle = BearingFromCentre(centre, start);
    double endAngle = BearingFromCentre(centre, end);
    if (direction == 1 && startAngle > endAngle)
        endAngle += 360;
    if (direction == -1 && startAngle < endAngle)
        endAngle -= 360;

    if (startAngle != 0 || endAngle != 0) {
        double northSouth = 0;
        double eastWest = 0;
        DegreesPerRadius(centre, radiusNm, northSouth, eastWest);
        // Whole degrees from the start, stopping short of the end.
        for (double a = startAngle + direction; direction == 1 ? a < endAngle - 1 : a > endAngle + 1; a += direction) {
            const double angle = DegToRad(a);
            AddPoint(centre.GetLatitude() + northSouth * std::cos(angle),
                     centre.GetLongitude() + eastWest * std::sin(angle));
        }
    }
    if (endGiven)
        AddPoint(end.GetLatitude(), end.GetLongitude());
    return true;
}
