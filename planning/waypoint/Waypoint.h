#pragma once
// The one point type of the program: airports, navaids and fixes from the
// navigation lists, user waypoints, router and profile points and the points
// of a route leg. Besides identity and position a point carries the values of
// the outbound segment (towards the next point of its leg), which the
// navigation log and the airway labelling fill in.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <cstddef>
#include <string>
#include <string_view>

class CFile;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;
class IRadialDistanceSource;

class CWaypoint : public CCoreObject {
    DECLARE_DYNCREATE(CWaypoint)
public:
    // Type codes.
    static constexpr int kAirport = 1;
    static constexpr int kVOR = 2;
    static constexpr int kNDB = 3;
    static constexpr int kFix = 4;          // also a procedure fix missing from the data
    static constexpr int kGPSPoint = 5;     // made by the GPS-direct router
    static constexpr int kPositionPoint = 6; // position-only point of a route import
    static constexpr int kUserPoint = 7;    // also the direct-to point
    static constexpr int kFirstComputed = 20; // 20 and above: climb and descent points

    CWaypoint() = default;
    CWaypoint(std::string_view ident, std::string_view name, const CChartPoint& position, int type, int magVar,
              int airportType, int recordTag);
    // Points are duplicated with CopyFrom only.
    CWaypoint(const CWaypoint&) = delete;
    CWaypoint& operator=(const CWaypoint&) = delete;
    // Lists and map layers make and drop waypoints by the hundred: each
    // thread keeps the blocks of those it deleted for its next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // Copies identity, position, airport values, airway, altitudes, procedure
    // names and the record tag; clears Selected. Segment values, winds, the
    // last-point flag and the ETA are not copied.
    void CopyFrom(const CWaypoint& other);
    // Same ident (case-sensitive), exactly the same position and the same type.
    bool IsSame(const CWaypoint& other) const;
    // Types below 20; the others are computed profile points.
    bool IsRoutePoint() const { return m_nType < kFirstComputed; }

    // How a flight plan names the point: the ident, except for GPS, position
    // and user points, which are named by radial and distance from the nearest
    // VOR usable at altitudeFt, or by their position when there is none (or no
    // VOR source, or the VOR lies beyond the 999 nm a flight plan can write).
    std::string GetFlightPlanIdent(int altitudeFt, const IRadialDistanceSource* vors) const;
    // The airway with the zeros after its first letter removed (V004 -> V4).
    std::string GetTrimmedAirwayName() const;

    // The "Waypoint" element's children. Reading with no node does nothing.
    void WriteXml(CXMLOutFile* writer, CMarkupNode* node) const;
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* node);
    // The binary record of older route files and the user waypoint file.
    void WriteBinary(CFile& file) const;
    // False when the file ends or a string is damaged before the record is
    // complete; the fields read so far are kept.
    bool ReadBinary(CFile& file);

    const std::string& GetIdent() const { return m_strIdent; }
    void SetIdent(std::string_view ident) { m_strIdent.assign(ident); }
    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name) { m_strName.assign(name); }
    const std::string& GetThirdName() const { return m_strThirdName; }
    void SetThirdName(std::string_view name) { m_strThirdName.assign(name); }
    const std::string& GetIcao() const { return m_strIcao; }
    void SetIcao(std::string_view icao) { m_strIcao.assign(icao); }
    const std::string& GetAtaIdent() const { return m_strAtaIdent; }
    void SetAtaIdent(std::string_view ident) { m_strAtaIdent.assign(ident); }
    const CChartPoint& GetPosition() const { return m_position; }
    void SetPosition(const CChartPoint& position) { m_position = position; }
    int GetElevation() const { return m_nElevation; }
    void SetElevation(int elevationFt) { m_nElevation = elevationFt; }
    int GetMagVar() const { return m_nMagVar; }
    void SetMagVar(int magVar) { m_nMagVar = magVar; }
    int GetLongestRunway() const { return m_nLongestRunway; }
    void SetLongestRunway(int lengthFt) { m_nLongestRunway = lengthFt; }
    const std::string& GetAirwayName() const { return m_strAirwayName; }
    void SetAirwayName(std::string_view airway) { m_strAirwayName.assign(airway); }
    int GetAirwayMEA() const { return m_nAirwayMEA; }
    void SetAirwayMEA(int meaFt) { m_nAirwayMEA = meaFt; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetAirportType() const { return m_nAirportType; }
    void SetAirportType(int airportType) { m_nAirportType = airportType; }
    int IsSelected() const { return m_nSelected; }
    void SetSelected(int selected) { m_nSelected = selected; }
    int GetRecordId() const { return m_nRecordTag; }
    void SetRecordId(int recordTag) { m_nRecordTag = recordTag; }
    double GetSegmentAltitude() const { return m_dSegmentAltitude; }
    void SetSegmentAltitude(double altitudeFt) { m_dSegmentAltitude = altitudeFt; }
    double GetFuelUsed() const { return m_dFuelUsed; }
    void SetFuelUsed(double fuel) { m_dFuelUsed = fuel; }
    double GetSegmentTime() const { return m_dTime; }
    void SetTime(double seconds) { m_dTime = seconds; }
    double GetSegmentDistance() const { return m_dDistance; }
    void SetSegmentDistance(double distanceNm) { m_dDistance = distanceNm; }
    double GetHeading() const { return m_dHeading; }
    void SetHeading(double trueCourse) { m_dHeading = trueCourse; }
    double GetGroundSpeed() const { return m_dGroundSpeed; }
    void SetGroundSpeed(double speedKt) { m_dGroundSpeed = speedKt; }
    double GetWindDirection() const { return m_dWindDirection; }
    double GetWindSpeed() const { return m_dWindSpeed; }
    void SetWind(int direction, int speedKt);
    double GetPlannedAltitude() const { return m_dPlannedAlt; }
    void SetPlannedAltitude(double altitudeFt) { m_dPlannedAlt = altitudeFt; }
    double GetActualAltitude() const { return m_dActualAlt; }
    void SetActualAltitude(double altitudeFt) { m_dActualAlt = altitudeFt; }
    int IsLastPoint() const { return m_nLastPoint; }
    void SetLastPoint(int lastPoint) { m_nLastPoint = lastPoint; }
    const std::string& GetSid() const { return m_strSid; }
    void SetSidName(std::string_view sid) { m_strSid.assign(sid); }
    const std::string& GetStar() const { return m_strStar; }
    void SetStarName(std::string_view star) { m_strStar.assign(star); }
    const std::string& GetEtaText() const { return m_strEta; }
    void SetEta(std::string_view eta) { m_strEta.assign(eta); }

private:
    std::string PositionText() const;

    std::string m_strIdent;
    std::string m_strName;
    std::string m_strThirdName;   // the airport lists' fourth name entry; never saved
    std::string m_strIcao;
    std::string m_strAtaIdent;
    CChartPoint m_position;
    int m_nElevation = 0;
    int m_nMagVar = 0;
    int m_nLongestRunway = 0;
    std::string m_strAirwayName;
    int m_nAirwayMEA = 0;
    int m_nType = 0;
    int m_nAirportType = 0;
    int m_nSelected = 0;
    int m_nRecordTag = 0;         // -1 for airport-list and XML points; binary form only
    double m_dSegmentAltitude = 0;
    double m_dFuelUsed = 0;
    double m_dTime = 0;
    double m_dDistance = 0;
    double m_dHeading = 0;
    double m_dGroundSpeed = 0;
    double m_dWindDirection = 0;
    double m_dWindSpeed = 0;
    double m_dPlannedAlt = 0;
    double m_dActualAlt = 0;
    int m_nLastPoint = 0;
    std::string m_strSid;
    std::string m_strStar;
    std::string m_strEta;
};
