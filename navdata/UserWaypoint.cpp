#include "UserWaypoint.h"

#include "EarthPosition.h"
#include "FileNumbers.h"
#include "Waypoint.h"

#include "FileString.h"

CWaypoint* CUserWaypoint::MakeRoutePoint() const
{
    return new CWaypoint(m_strIdent, m_strName, m_position, CWaypoint::kUserPoint, m_nMagVar, 0, 0);
}

void CUserWaypoint::WriteRecord(CFile& file) const
{
    WriteFileInt32(file, 1);
    m_position.WriteBinary(file);
    WriteFileString(file, m_strIdent);
    WriteFileString(file, m_strName);
    WriteFileInt32(file, m_nElevation);
    WriteFileInt32(file, m_nMagVar);
    WriteFileInt32(file, m_nRunwayLength);
    WriteFileDouble(file, m_dFrequency);
    WriteFileString(file, m_strComments);
}

bool CUserWaypoint::ReadRecord(CFile& file)
{
    std::int32_t version = 0;
    // A position off the earth means the file is damaged, however whole it is.
    return ReadFileInt32(file, version) && m_position.ReadBinary(file) && IsOnEarth(m_position) &&
           ReadFileString(file, m_strIdent) &&
           ReadFileString(file, m_strName) && ReadFileInt32(file, m_nElevation) && ReadFileInt32(file, m_nMagVar) &&
           ReadFileInt32(file, m_nRunwayLength) && ReadFileDouble(file, m_dFrequency) &&
           ReadFileString(file, m_strComments);
}
