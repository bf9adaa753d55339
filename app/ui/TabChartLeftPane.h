#pragma once
// The left column of the chart tab: the quick plan above a small tab strip
// over its pages: the route list ("Route"), the map's settings ("Map
// Layers", chosen as the satellite weather starts) and, in the professional
// edition, the GPS readouts and the nearest facilities, chosen as the GPS
// starts and stops.

#include "SplitDialog.h"

class CGPSInformationDlg;
class CGPSNearestDlg;
class CQuickPlanDlg;
class CRouteListDlg;
class CXMPanelInfoDlg;
class QTabWidget;

class CTabChartLeftPane : public CSplitDialog {
public:
    static constexpr int kTabsId = 1357;

    CTabChartLeftPane(UINT templateId, QWidget* parent);

    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override;
    int OnAppNotify(int code, void* data) override;

    CRouteListDlg* GetRouteList() const { return m_pRouteList; }
    CQuickPlanDlg* GetQuickPlan() const { return m_pQuickPlan; }
    // Null without the program's preferences.
    CXMPanelInfoDlg* GetMapLayers() const { return m_pMapLayers; }
    // Null outside the professional edition.
    CGPSInformationDlg* GetGpsPage() const { return m_pGpsPage; }
    CGPSNearestDlg* GetNearestPage() const { return m_pNearestPage; }
    QTabWidget* GetTabs() const { return m_pTabs; }

private:
    CQuickPlanDlg* m_pQuickPlan;
    QTabWidget* m_pTabs;
    CRouteListDlg* m_pRouteList;
    CXMPanelInfoDlg* m_pMapLayers = nullptr;
    CGPSInformationDlg* m_pGpsPage = nullptr;
    CGPSNearestDlg* m_pNearestPage = nullptr;
};
