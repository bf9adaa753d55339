#include "ChartPoint.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include "Archive.h"
#include "ByteOrder.h"
#include "ChartRect.h"
#include "File.h"
#include "LatLonText.h"
#include "TrimBlanks.h"

#include <charconv>
#include <cstdint>
#include <limits>

IMPLEMENT_SERIAL(CChartPoint, CCoreObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The child's number; -1 when the child is missing or empty, NaN when its
// text is not a number, so that a reader checking IsOnEarth refuses it.
double ReadChildDegrees(CXercesXMLParser* reader, CMarkupNode* node, const char* name)
{
    const std::string text = TrimBlanks(reader->GetChildString(name, node, ""));
    if (text.empty())
        return -1.0;
    double value = 0;
    const char* end = text.data() + text.size();
    const char* begin = text.front() == '+' ? text.data() + 1 : text.data();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

} // namespace

void CChartPoint::SetLatLon(double latitude, double longitude)
{
    m_latitude = latitude;
    m_longitude = longitude;
}

void CChartPoint::Copy(const CChartPoint& other)
{
    SetLatLon(other.m_latitude, other.m_longitude);
}

bool CChartPoint::operator==(const CChartPoint& other) const
{
    return m_latitude == other.m_latitude && m_longitude == other.m_longitude;
}

CChartPoint& CChartPoint::operator+=(const CChartPoint& other)
{
    m_latitude += other.m_latitude;
    m_longitude += other.m_longitude;
    return *this;
}

CChartPoint CChartPoint::operator+(const CChartPoint& other) const
{
    CChartPoint sum(*this);
    sum += other;
    return sum;
}

CChartRect CChartPoint::GetRectAround(double halfHeightDeg, double halfWidthDeg) const
{
    return CChartRect(m_longitude - halfWidthDeg, m_longitude + halfWidthDeg,
                      m_latitude + halfHeightDeg, m_latitude - halfHeightDeg);
}

std::string CChartPoint::FormatLatitude(int style) const
{
    return FormatDegrees(m_latitude, 'N', 'S', style);
}

std::string CChartPoint::FormatLongitude(int style) const
{
    return FormatDegrees(m_longitude, 'E', 'W', style);
}

std::string CChartPoint::FormatPosition() const
{
    return FormatLatitude(0) + "  " + FormatLongitude(0);
}

bool CChartPoint::ParseLatitude(const std::string& text)
{
    return ParseDegrees(text, "N", "S", m_latitude);
}

bool CChartPoint::ParseLongitude(const std::string& text)
{
    return ParseDegrees(text, "E", "W", m_longitude);
}

void CChartPoint::WriteBinary(CFile& file) const
{
    unsigned char bytes[16];
    PutDouble(m_latitude, bytes);
    PutDouble(m_longitude, bytes + 8);
    file.Write(bytes, sizeof bytes);
}

bool CChartPoint::ReadBinary(CFile& file)
{
    unsigned char bytes[16];
    if (file.Read(bytes, sizeof bytes) != sizeof bytes)
        return false;
    SetLatLon(GetDouble(bytes), GetDouble(bytes + 8));
    return true;
}

void CChartPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_latitude << m_longitude;
    else
        ar >> m_latitude >> m_longitude;
}

void CChartPoint::WriteXml(CXMLOutFile* writer, CMarkupNode* parent) const
{
    writer->AddChildDouble(parent, "Latitude", m_latitude);
    writer->AddChildDouble(parent, "Longitude", m_longitude);
}

void CChartPoint::ReadXml(CXercesXMLParser* reader, CMarkupNode* node)
{
    if (node == nullptr)
        return;
    m_latitude = ReadChildDegrees(reader, node, "Latitude");
    m_longitude = ReadChildDegrees(reader, node, "Longitude");
}
