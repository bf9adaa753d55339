#pragma once
// What the two airport lists share: records that begin with four name fields
// (ICAO identifier, location identifier, name, a fourth text) followed by the
// position, elevation, magnetic variation, longest runway and flags. The
// lists differ in the file and the gap between the names and the numbers.

#include "NavInfoData.h"

#include <functional>
#include <string>

class CChartPoint;
class CChartRect;
class CCoreList;

class CAirportListBase : public CNavInfoData {
public:
    // Airport flag bits.
    static constexpr int kControlled = 1;
    static constexpr int kServices = 2;
    static constexpr int kPrivate = 4;
    // What a lookup that found nothing tells the user.
    static constexpr const char* kNoWaypointFound = "No waypoint found";
    using MessageSink = std::function<void(const std::string& text)>;

    // The ICAO identifier, or the location identifier when there is none.
    std::string GetIdent(int record) const;
    std::string GetIcaoIdent(int record) const { return GetRecordName(record, kIcaoField); }
    std::string GetLocationIdent(int record) const { return GetRecordName(record, kLocationField); }
    std::string GetName(int record) const { return GetRecordName(record, kNameField); }
    std::string GetFourthText(int record) const { return GetRecordName(record, kFourthField); }
    CChartPoint GetPosition(int record) const;
    int GetElevation(int record) const { return GetRecordInt(record, m_nNumbers + 8); }
    int GetMagVar(int record) const { return GetRecordInt(record, m_nNumbers + 12); }
    int GetLongestRunway(int record) const { return GetRecordInt(record, m_nNumbers + 16); }
    int GetAirportType(int record) const { return GetRecordInt(record, m_nNumbers + 20); }

    // A new airport waypoint; null for a number that is no record.
    CWaypoint* BuildWaypoint(int record) const;
    CWaypoint* CreateWaypoint(int record) const override { return BuildWaypoint(record); }

    // Appends a new waypoint for every airport inside the box, by latitude.
    void AddInRect(const CChartRect& box, CCoreList& list) const;
    // The variation of the nearest airport in the first box, of half sizes
    // 0.5, 1, 2 and 4 degrees, that holds any; 0 when none does.
    int GetNearestMagVar(const CChartPoint& point) const;
    // The nearest airport within 4.5 degrees, or null.
    CWaypoint* FindNearest(const CChartPoint& point) const;

    // The other form of a United States identifier: "K" before three capital
    // letters, or four letters starting with "K" without it; else empty.
    static std::string GetAlternateIdent(const std::string& text);
    // The airports whose names contain the text, upper-cased; failing that,
    // those of the installed airport list under its other form. Null for fewer
    // than three characters. An empty result is told to tell, when given, as
    // "No waypoint found".
    CCoreList* LookupIdent(const std::string& text, const MessageSink& tell = {}) const;

    // "Effective mm/dd/yy\nTo mm/dd/yy" and "yyyymmdd" of the file's cycle.
    std::string GetEffectiveText() const;
    std::string GetExpiryStamp() const;

protected:
    // numbersOffset: where the latitude begins in a record.
    CAirportListBase(std::int32_t fileId, const char* fileName, int recordBytes, int numbersOffset);

    static constexpr int kIcaoField = 0;
    static constexpr int kLocationField = 4;
    static constexpr int kNameField = 8;
    static constexpr int kFourthField = 12;
    // The same fields' places among the record's texts.
    static constexpr size_t kIcaoText = 0;
    static constexpr size_t kLocationText = 1;
    static constexpr size_t kNameText = 2;
    static constexpr size_t kFourthText = 3;

private:
    int m_nNumbers;
};
