#pragma once
// The nearest list of the cockpit: the airports, navaids, fixes or user
// waypoints closest to the present position, nearest first, with bearing and
// distance, under a row of type filters. Every search selects the nearest
// airport; the list is searched again every 15 seconds while its page shows.

#include "CoreList.h"
#include "CockpitIcons.h"
#include "TileDialog.h"

#include <QWidget>

#include <functional>
#include <memory>

class CInflightListCtrl;
class CTabCtrlEx;
class CWaypoint;
class QTimer;

class CNearestListWnd : public CTileDialog {
public:
    static constexpr int kListId = 2004;
    static constexpr int kFiltersId = 4001;
    static constexpr int kFirstFilter = 5101;
    static constexpr int kRefreshMs = 15000;

    explicit CNearestListWnd(QWidget* parent);
    ~CNearestListWnd() override;

    void OnAppNotify(int code, void* data) override;
    void SetSelectionHandler(std::function<void()> handler) { m_onSelectionChanged = std::move(handler); }

    void SetFilter(int filter);
    int GetFilter() const { return m_filter; }
    void Search();
    void UpdateBearings();
    // The chosen point, which the list keeps; null before any.
    const CWaypoint* GetSelected() const { return m_pSelected.get(); }

    CInflightListCtrl* GetList() const { return m_pList; }
    int GetResultCount() const { return m_results.GetSize(); }
    bool IsRefreshing() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Select(int row);
    // The rows of the points found, in their order, with their figures.
    void FillRows();
    // The bearing and distance of each row from the present position.
    void WriteBearings();

    CInflightListCtrl* m_pList;
    CTabCtrlEx* m_pFilters;
    CCoreList m_results;
    CCockpitIcons m_icons;
    std::unique_ptr<CWaypoint> m_pSelected;
    // The selection is a point the pilot tapped, not the nearest airport.
    bool m_pilotsChoice = false;
    int m_filter = 0;
    QTimer* m_pRefresh;
    std::function<void()> m_onSelectionChanged;
};
