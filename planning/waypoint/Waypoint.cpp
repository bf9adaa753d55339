#include "Waypoint.h"

#include "FileNumbers.h"
#include "RadialDistanceSource.h"
#include "WaypointBlocks.h"

#include "FileString.h"
#include "MarkupNode.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cmath>
#include <cstdio>

IMPLEMENT_DYNCREATE(CWaypoint, CCoreObject)

namespace {

// A flight plan writes the distance from the VOR in three digits.
constexpr int kMaxPlanDistanceNm = 999;

// Whole degrees and whole minutes of an angle's size, truncated. The minutes
// are counted with a tolerance far below a second of arc so that a position
// typed as 40 17' (stored as 40.28333...) does not print as 40 16'.
void DegreesMinutes(double angle, int& degrees, int& minutes)
{
    const auto totalMinutes = static_cast<long long>(std::fabs(angle) * 60.0 + 1e-6);
    degrees = static_cast<int>(totalMinutes / 60);
    minutes = static_cast<int>(totalMinutes % 60);
}

} // namespace

CWaypoint::CWaypoint(std::string_view ident, std::string_view name, const CChartPoint& position, int type, int magVar,
                     int airportType, int recordTag)
    : m_strIdent(ident), m_strName(name), m_position(position), m_nMagVar(magVar), m_nType(type),
      m_nAirportType(airportType), m_nRecordTag(recordTag)
{
}

void* CWaypoint::operator new(std::size_t size)
{
    return waypoint_blocks::Take(size);
}

void CWaypoint::operator delete(void* block, std::size_t size)
{
    waypoint_blocks::Give(block, size);
}

void CWaypoint::CopyFrom(const CWaypoint& other)
{
    m_strIdent = other.m_strIdent;
    m_strName = other.m_strName;
    m_strThirdName = other.m_strThirdName;
    m_strIcao = other.m_strIcao;
    m_strAtaIdent = other.m_strAtaIdent;
    m_nElevation = other.m_nElevation;
    m_nMagVar = other.m_nMagVar;
    m_nLongestRunway = other.m_nLongestRunway;
    m_position = other.m_position;
    m_nType = other.m_nType;
    m_nAirportType = other.m_nAirportType;
    m_nAirwayMEA = other.m_nAirwayMEA;
    m_strAirwayName = other.m_strAirwayName;
    m_dPlannedAlt = other.m_dPlannedAlt;
    m_dActualAlt = other.m_dActualAlt;
    m_strSid = other.m_strSid;
    m_strStar = other.m_strStar;
    m_nRecordTag = other.m_nRecordTag;
    m_nSelected = 0;
}

bool CWaypoint::IsSame(const CWaypoint& other) const
{
    return m_strIdent == other.m_strIdent && m_position == other.m_position && m_nType == other.m_nType;
}

void CWaypoint::SetWind(int direction, int speedKt)
{
    m_dWindDirection = direction;
    m_dWindSpeed = speedKt;
}

std::string CWaypoint::GetFlightPlanIdent(int altitudeFt, const IRadialDistanceSource* vors) const
{
    if (m_nType != kGPSPoint && m_nType != kPositionPoint && m_nType != kUserPoint)
        return m_strIdent;
    if (vors) {
        std::string vor;
        int radial = 0;
        int distanceNm = 0;
        vors->GetRadialDistance(vor, radial, distanceNm, m_position, altitudeFt);
        if (!vor.empty() && distanceNm <= kMaxPlanDistanceNm) {
            char numbers[32];
            std::snprintf(numbers, sizeof numbers, "%03d%03d", radial, distanceNm);
            return vor + numbers;
        }
    }
    return PositionText();
}

// "ddmm/dddmm" with north and west understood, as flight plans expect them
// in North America. Elsewhere the hemisphere letters follow the numbers
// ("3356S/15110E"), since a bare number cannot say south or east.
std::string CWaypoint::PositionText() const
{
    const double latitude = m_position.GetLatitude();
    const double longitude = m_position.GetLongitude();
    int latDeg = 0, latMin = 0, lonDeg = 0, lonMin = 0;
    DegreesMinutes(latitude, latDeg, latMin);
    DegreesMinutes(longitude, lonDeg, lonMin);
    const bool south = latitude < 0;
    const bool east = longitude > 0;
    char text[48];
    if (!south && !east)
        std::snprintf(text, sizeof text, "%02d%02d/%03d%02d", latDeg, latMin, lonDeg, lonMin);
    else
        std::snprintf(text, sizeof text, "%02d%02d%c/%03d%02d%c", latDeg, latMin, south ? 'S' : 'N', lonDeg, lonMin,
                      east ? 'E' : 'W');
    return text;
}

std::string CWaypoint::GetTrimmedAirwayName() const
{
    if (m_strAirwayName.empty())
        return {};
    const auto digits = m_strAirwayName.find_first_not_of('0', 1);
    return m_strAirwayName.substr(0, 1) + (digits == std::string::npos ? std::string() : m_strAirwayName.substr(digits));
}

void CWaypoint::WriteXml(CXMLOutFile* writer, CMarkupNode* node) const
{
    writer->AddChildInt(node, "Type", m_nType);
    writer->AddChildString(node, "Ident", m_strIdent);
    writer->AddChildString(node, "ICAO", m_strIcao);
    writer->AddChildString(node, "ATA-IDENT", m_strAtaIdent);
    writer->AddChildString(node, "Name", m_strName);
    writer->AddChildInt(node, "MagVar", m_nMagVar);
    writer->AddChildString(node, "sid", m_strSid);
    writer->AddChildString(node, "star", m_strStar);
    writer->AddChildInt(node, "PlannedAlt", static_cast<int>(m_dPlannedAlt));
    writer->AddChildInt(node, "ActualAlt", static_cast<int>(m_dActualAlt));
    if (CMarkupNode* position = writer->AddChildElem("Position", node))
        m_position.WriteXml(writer, position);
    if (m_nType == kAirport) {
        writer->AddChildInt(node, "Elevation", m_nElevation);
        writer->AddChildInt(node, "AirportType", m_nAirportType);
    }
    writer->AddChildString(node, "AirwayName", m_strAirwayName);
    writer->AddChildInt(node, "AirwayMEA", m_nAirwayMEA);
    writer->AddChildDouble(node, "FuelUsed", m_dFuelUsed);
    writer->AddChildDouble(node, "Time", m_dTime);
    writer->AddChildDouble(node, "Distance", m_dDistance);
    writer->AddChildDouble(node, "Heading", m_dHeading);
    writer->AddChildDouble(node, "GS", m_dGroundSpeed);
}

// The segment values are not read back: the navigation log and the airway
// labelling compute them again.
void CWaypoint::ReadXml(CXercesXMLParser* reader, CMarkupNode* node)
{
    if (node == nullptr)
        return;
    m_nType = reader->GetChildInt("Type", node, -1);
    m_strIdent = reader->GetChildString("Ident", node, "");
    m_strIcao = reader->GetChildString("ICAO", node, "");
    m_strAtaIdent = reader->GetChildString("ATA-IDENT", node, "");
    m_strName = reader->GetChildString("Name", node, "");
    m_nMagVar = reader->GetChildInt("MagVar", node, -1);
    m_strSid = reader->GetChildString("sid", node, "");
    m_strStar = reader->GetChildString("star", node, "");
    m_dPlannedAlt = reader->GetChildInt("PlannedAlt", node, 0);
    m_dActualAlt = reader->GetChildInt("ActualAlt", node, 0);
    m_position.ReadXml(reader, reader->FindChildNode("Position", node));
    const bool airport = m_nType == kAirport;
    m_nElevation = airport ? reader->GetChildInt("Elevation", node, -1) : 0;
    m_nAirportType = airport ? reader->GetChildInt("AirportType", node, -1) : 0;
    m_nRecordTag = -1;
}

void CWaypoint::WriteBinary(CFile& file) const
{
    WriteFileInt32(file, 1);
    WriteFileString(file, m_strIdent);
    WriteFileString(file, m_strName);
    WriteFileInt32(file, m_nElevation);
    WriteFileInt32(file, m_nMagVar);
    WriteFileDouble(file, m_position.GetLatitude());
    WriteFileDouble(file, m_position.GetLongitude());
    WriteFileInt32(file, m_nType);
    WriteFileInt32(file, m_nAirportType);
    WriteFileInt32(file, m_nRecordTag);
}

bool CWaypoint::ReadBinary(CFile& file)
{
    m_nSelected = 0;
    std::int32_t version = 0;
    double latitude = 0;
    double longitude = 0;
    if (!ReadFileInt32(file, version) || !ReadFileString(file, m_strIdent) || !ReadFileString(file, m_strName) ||
        !ReadFileInt32(file, m_nElevation) || !ReadFileInt32(file, m_nMagVar) || !ReadFileDouble(file, latitude) ||
        !ReadFileDouble(file, longitude))
        return false;
    m_position.SetLatLon(latitude, longitude);
    return ReadFileInt32(file, m_nType) && ReadFileInt32(file, m_nAirportType) && ReadFileInt32(file, m_nRecordTag);
}
