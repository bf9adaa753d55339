#pragma once
// "Choose Airport": the airports within half a degree of a point in a grid
// of identifier, name, distance and magnetic heading from the point and
// longest runway, nearest first and sorted by a header click. OK hands the
// chosen one to the caller.

#include "ChartPoint.h"
#include "CoreList.h"
#include "Dialog.h"
#include "EmergencyAirports.h"

#include <memory>

class CEntireRouteList;
class CWaypoint;
class QPushButton;
class QTableWidget;

class CLandAirportDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 279;
    enum { kGridId = 2001, kInfoId = 1202 };
    enum Column { IdentColumn, NameColumn, DistanceColumn, HeadingColumn, RunwayColumn, ColumnCount };

    // search: the airports inside a box; the installed list unless given.
    explicit CLandAirportDlg(QWidget* parent, CEmergencyAirports::AirportSearch search = {});
    ~CLandAirportDlg() override;

    void SetCenter(const CChartPoint& center) { m_center = center; }
    // After IDOK: the airport chosen, which the caller owns; null for none.
    std::unique_ptr<CWaypoint> GetSelection() { return std::move(m_pChosen); }

    QTableWidget* GetGrid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CWaypoint* SelectedAirport() const;
    void UpdateButtons();

    CEmergencyAirports::AirportSearch m_search;
    CChartPoint m_center;
    CCoreList m_airports;
    std::unique_ptr<CWaypoint> m_pChosen;
    QTableWidget* m_pGrid;
    QPushButton* m_pInfo;
};

// Chart/Route List/Land Nearby: puts an airport chosen near the first
// selected point of the trip in before it, as a stop, and announces the
// changed trip. Nothing without a selected point.
void LandNearbySelectedPoint(CEntireRouteList& trip, QWidget* parent);
// The first selected point of the trip; -1 for none.
int FirstSelectedPoint(const CEntireRouteList& trip);
