#pragma once
// The scanned chart pane: an overview map of where charts of the chosen kind
// are installed and a chart viewer that shows the chart at a point at one of
// five scales; without installed charts it offers the upgrade instead. A toolbar centres the viewer on the trip's departure, the
// previous or next point or the destination; the kind choice lists only the
// installed kinds; the scale choice switches between the overview and the
// five scales. A click on the overview opens the chart there.

#include "ChartPoint.h"
#include "MapMessageTarget.h"
#include "SplitDialog.h"

#include <memory>

class CDisplayChartWnd;
class CDisplayMapPrefs;
class CMapRasterWnd;
class CNoChartsWnd;
class CToolBarWnd;
class QComboBox;

class CTabRasterChartRightPane : public CSplitDialog, public CMapMessageTarget {
public:
    static constexpr UINT kTemplateId = 259;
    static constexpr int kScaleChoiceId = 1160;
    static constexpr int kKindChoiceId = 1290;
    enum { kCmdDeparture = 87, kCmdPrevious = 88, kCmdNext = 89, kCmdDestination = 90 };
    static constexpr int kTopStripPx = 35;

    CTabRasterChartRightPane(UINT templateId, QWidget* parent);
    ~CTabRasterChartRightPane() override;

    int OnAppNotify(int code, void* data) override;
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnToolBarButton(int commandId);

    CMapRasterWnd* GetOverview() const { return m_pOverview; }
    CDisplayChartWnd* GetViewer() const { return m_pViewer; }
    QComboBox* GetScaleChoice() const { return m_pScaleChoice; }
    QComboBox* GetKindChoice() const { return m_pKindChoice; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }
    CNoChartsWnd* GetPlaceholder() const { return m_pPlaceholder; }
    int GetRoutePointIndex() const { return m_routePointIndex; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreOn(const CChartPoint& point);
    void CentreOnRoutePoint();
    void ApplyChartType();
    void ApplyScale();
    void LeaveOverview();
    void RecalcLayout();

    CDisplayChartWnd* m_pViewer = nullptr;
    CMapRasterWnd* m_pOverview = nullptr;
    CToolBarWnd* m_pToolBar = nullptr;
    CNoChartsWnd* m_pPlaceholder = nullptr;
    std::unique_ptr<CDisplayMapPrefs> m_pOverviewSettings;
    QComboBox* m_pScaleChoice = nullptr;
    QComboBox* m_pKindChoice = nullptr;
    bool m_noCharts = true;
    bool m_started = false;
    CChartPoint m_center{0, 0};
    int m_routePointIndex = -1;
    int m_chartType = 0;
};
