#pragma once
// The satellite-weather reports inside an area as a touch tree: "Airport
// Reports" with a row per airport that has a METAR, a TAF or a city
// forecast, each opening to its decoded text, and the PIREPs and AIREPs
// placed inside the area. Open airports and reports stay open, with fresh
// text, when new products arrive. Every read of the products holds the
// store's lock.

#include "ChartPoint.h"
#include "ChartRect.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CAirportReportList;
class CAirportReportXM;
class CInflightListCtrl;
class CInflightListItem;
class CWaypoint;
class CXMCurrent;
struct SInflightListNotify;

class CXMInfoListWnd : public QWidget {
public:
    static constexpr int kListId = 2006;
    // Row data of the roots and of the report kinds.
    enum { kAirportsRoot = 1, kPirepsRoot = 2, kAirepsRoot = 3 };
    enum { kMetar = 1, kTaf = 2, kForecast = 3 };

    // A PIREP or AIREP inside the area and the row that shows it.
    struct SPlacedReport {
        CChartPoint position;
        CInflightListItem* row;
    };

    explicit CXMInfoListWnd(QWidget* parent);
    ~CXMInfoListWnd() override;

    // The area's west, east, north and south edges; the rows are rebuilt.
    void SetArea(const CChartRect& area);
    const CChartRect& GetArea() const { return m_area; }
    void OnAppNotify(int code, void* data);

    // Opens the airport's reports and selects its row; nothing when the area
    // has no reports of the airport.
    void SelectAirport(const CWaypoint& airport);
    // Selects the report placed at the position; nothing when none is.
    void SelectPirep(const CChartPoint& position);
    void SelectAirep(const CChartPoint& position);

    CInflightListCtrl* GetList() const { return m_pList; }
    CInflightListItem* GetRoot(int rootData) const;
    bool IsActive() const { return m_active != 0; }

protected:
    // Called after every tap and selection; the map's list marks the report.
    virtual void OnSelectionChanged() {}
    // The airport entry of a level-1 row under "Airport Reports"; the
    // position of the report a row of "PIREPS" or "AIREPS" shows. False for
    // any other row.
    bool GetRowPosition(const CInflightListItem& row, CChartPoint& position) const;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the list keeps of an airport between rebuilds: which rows are
    // open, and the rows of the present build.
    struct SAirportRows {
        CInflightListItem* airport = nullptr;
        CInflightListItem* kinds[3] = {};
        bool airportOpen = false;
        bool kindOpen[3] = {};
    };
    void Rebuild();
    // The selected row as the texts of it and its parents, root first; a
    // report's decoded text (which a new product changes) as an empty text,
    // the first row under its kind. Empty when nothing is selected.
    std::vector<std::string> SelectedPath() const;
    // The row a path names in the present build; -1 when it is gone.
    int FindPath(const std::vector<std::string>& path) const;
    void AddReportRows(CXMCurrent& store);
    void AddAirportChildren(CAirportReportXM& entry);
    // Replaces the rows under the kind's row with its decoded text.
    void AddKindText(CAirportReportXM& entry, int kind);
    void OnListNotify(const SInflightListNotify& notify);
    void SelectReport(int rootData, const CChartPoint& position);
    SAirportRows& RowsOf(const CAirportReportXM& entry);
    static bool IsUnder(const CInflightListItem* row, int rootData);

    int m_active = 0;
    CChartRect m_area;
    std::unique_ptr<CAirportReportList> m_pAirportReports;
    CInflightListCtrl* m_pList;
    CInflightListItem* m_pAirportsRoot;
    CInflightListItem* m_pPirepsRoot;
    CInflightListItem* m_pAirepsRoot;
    std::vector<SPlacedReport> m_pireps;
    std::vector<SPlacedReport> m_aireps;
    std::map<std::string, SAirportRows> m_airportRows;
};
