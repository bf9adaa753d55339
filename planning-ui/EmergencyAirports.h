#pragma once
// The airports an emergency landing can choose from: those in a square box
// around the aircraft that pass the emergency airport filter, sorted by one of
// the list's columns. The box starts 1/6 degree either side of the aircraft
// and grows by 1/6 degree while no airport passes, up to 10 degrees; a new
// fix keeps the box, takes in the airports that came into it, lets go of
// those that left it and sorts again.

#include "ChartPoint.h"
#include "CoreList.h"

#include <functional>
#include <string>
#include <vector>

class CAptFilterPrefs;
class CChartRect;
class CCourse;
class CWaypoint;

class CEmergencyAirports {
public:
    static constexpr double kStepDeg = 1.0 / 6;
    static constexpr double kMaxHalfSizeDeg = 10;
    enum Column { NameColumn, DistanceColumn, HeadingColumn, RunwayColumn, TypeColumn, ColumnCount };

    // Appends a new waypoint for every airport inside the box.
    using AirportSearch = std::function<void(const CChartRect& box, CCoreList& airports)>;

    // filter may be null: every airport passes.
    CEmergencyAirports(AirportSearch search, const CAptFilterPrefs* filter);
    ~CEmergencyAirports();
    CEmergencyAirports(const CEmergencyAirports&) = delete;
    CEmergencyAirports& operator=(const CEmergencyAirports&) = delete;

    static bool PassesFilter(const CWaypoint& airport, const CAptFilterPrefs* filter);

    // Searches again around the aircraft from the present box size, growing
    // it until an airport passes; then sorts.
    void Fill(const CChartPoint& aircraft);
    // Follows a new fix within the present box: airports that left the box
    // go, new ones that pass come, and the rows are sorted again.
    void Refresh(const CChartPoint& aircraft);
    // The filter changed: the next fill starts from the smallest box.
    void ResetBox() { m_dHalfSizeDeg = kStepDeg; }

    // A header click: the column ascending, or reversed when it is the
    // column sorted by now. Sorts the rows.
    void SortByColumn(int column);
    int GetSortKey() const { return m_nSortKey; }
    // Negative when a comes first under the sort key.
    int CompareRows(const CWaypoint& a, const CWaypoint& b) const;

    const std::vector<CWaypoint*>& GetRows() const { return m_rows; }
    double GetHalfSizeDeg() const { return m_dHalfSizeDeg; }
    const CChartPoint& GetReference() const { return m_reference; }

    double DistanceNm(const CWaypoint& airport) const { return DistanceNm(m_reference, airport); }
    // The course from the aircraft, magnetic with the airport's variation.
    double MagneticCourse(const CWaypoint& airport) const { return MagneticCourse(m_reference, airport); }
    static const char* TypeText(int airportFlags);
    // The text of a list cell (the heading's degree sign in Latin-1).
    std::string CellText(const CWaypoint& airport, int column) const { return CellText(m_reference, airport, column); }

    // The same from any point, for the lists that choose an airport near one.
    static double DistanceNm(const CChartPoint& from, const CWaypoint& airport);
    static double MagneticCourse(const CChartPoint& from, const CWaypoint& airport);
    static std::string CellText(const CChartPoint& from, const CWaypoint& airport, int column);

private:
    static CCourse CourseTo(const CChartPoint& from, const CWaypoint& airport);
    int CompareAscending(int column, const CWaypoint& a, const CWaypoint& b) const;
    CChartRect BoxAround(const CChartPoint& centre) const;
    void AddRowIfPasses(CWaypoint* airport);
    void Clear();
    void Sort();

    AirportSearch m_search;
    const CAptFilterPrefs* m_pFilter;
    CCoreList m_airports;   // every airport of the box, shown or filtered out
    std::vector<CWaypoint*> m_rows;
    CChartPoint m_reference;
    double m_dHalfSizeDeg = kStepDeg;
    int m_nSortKey = DistanceColumn;
};
