#pragma once
// One of the pilot's own named points (a private strip, a landmark, a
// practice area), as kept in the user waypoint file.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <string>

class CFile;
class CWaypoint;

class CUserWaypoint : public CCoreObject {
public:
    CUserWaypoint() = default;

    const CChartPoint& GetPosition() const { return m_position; }
    void SetPosition(CChartPoint position) { m_position = position; }
    const std::string& GetIdent() const { return m_strIdent; }
    void SetIdent(const std::string& ident) { m_strIdent = ident; }
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    int GetElevation() const { return m_nElevation; }
    void SetElevation(int elevation) { m_nElevation = elevation; }
    int GetMagVar() const { return m_nMagVar; }
    void SetMagVar(int magVar) { m_nMagVar = magVar; }
    int GetRunwayLength() const { return m_nRunwayLength; }
    void SetRunwayLength(int length) { m_nRunwayLength = length; }
    double GetFrequency() const { return m_dFrequency; }
    void SetFrequency(double frequency) { m_dFrequency = frequency; }
    const std::string& GetComments() const { return m_strComments; }
    void SetComments(const std::string& comments) { m_strComments = comments; }

    // The route point of type 7 that stands for this user waypoint; the
    // caller owns it. Elevation, runway, frequency and comments stay here.
    CWaypoint* MakeRoutePoint() const;

    // One record of the file, with its leading record version.
    void WriteRecord(CFile& file) const;
    // False when the file ends or a text is damaged before the record is complete.
    bool ReadRecord(CFile& file);

private:
    CChartPoint m_position;
    std::string m_strIdent;
    std::string m_strName;
    int m_nElevation = 0;
    int m_nMagVar = 0;         // whole degrees, west negative
    int m_nRunwayLength = 0;
    double m_dFrequency = 0;
    std::string m_strComments;
};
