#pragma once
// The VORs of the installed data set, "vor.dat" (file id 117): 36-byte
// records sorted by latitude. Besides the lookups it finds the VOR nearest a
// point among those usable at an altitude, and the radial and distance from
// it by which flight plans name a position. A VOR's waypoint takes today's
// variation from the installed airport list.

#include "DataFileAccess.h"
#include "NavInfoData.h"
#include "NearestMagVarCache.h"
#include "RadialDistanceSource.h"

#include <memory>

class CChartPoint;
class CChartRect;
class CCoreList;

class CVORList : public CNavInfoData, public IRadialDistanceSource {
public:
    static constexpr std::int32_t kFileId = 117;
    // Altitude classes and navaid kinds of the class flags.
    static constexpr int kHigh = 0x1;
    static constexpr int kLow = 0x2;
    static constexpr int kTerminal = 0x8;
    static constexpr int kTACAN = 0x10;
    static constexpr int kVOR = 0x20;
    static constexpr int kVORDME = 0x40;
    static constexpr int kVORTAC = 0x80;

    explicit CVORList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);

    std::string GetIdent(int record) const { return GetRecordName(record, 0); }
    std::string GetName(int record) const { return GetRecordName(record, 4); }
    int GetClassFlags(int record) const { return GetRecordInt(record, 16); }
    // The declination the station's radials are aligned to.
    int GetMagVar(int record) const { return GetRecordInt(record, 20); }
    double GetFrequency(int record) const { return GetRecordReal(record, 24); }   // MHz

    CWaypoint* BuildWaypoint(int record) const;
    CWaypoint* CreateWaypoint(int record) const override { return BuildWaypoint(record); }

    // True when a VOR of the class serves at the altitude: every VOR below
    // 12000 ft, low or high ones up to 17999 ft, high ones from 18000 ft.
    static bool ServesAltitude(int classFlags, int altitudeFt);
    // Appends a new waypoint for every VOR inside the box that serves the
    // altitude (0 lists all), by latitude.
    void AddInRect(const CChartRect& box, CCoreList& list, int altitudeFt) const;
    // The nearest VOR serving the altitude within 29 degrees, or null.
    CWaypoint* FindNearest(const CChartPoint& point, int altitudeFt) const;
    // Radials by the station's declination.
    void GetRadialDistance(std::string& ident, int& radial, int& distanceNm, const CChartPoint& point,
                           int altitudeFt) const override;

private:
    // The nearest VOR serving the altitude within 29 degrees, or kNoRecord.
    int FindNearestServing(const CChartPoint& point, int altitudeFt) const;

    std::unique_ptr<CNearestMagVarCache> m_magVars;
};
