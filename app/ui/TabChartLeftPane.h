#pragma once
// The left column of the chart tab: the quick plan above a small tab strip
// over the pages of the trip. Its "Route" page is the route list; the
// professional edition adds the GPS readouts and the nearest facilities,
// chosen as the GPS starts and stops. The other pages join the strip as they
// arrive.

#include "SplitDialog.h"

class CGPSInformationDlg;
class CGPSNearestDlg;
class CQuickPlanDlg;
class CRouteListDlg;
class QTabWidget;

class CTabChartLeftPane : public CSplitDialog {
public:
    static constexpr int kTabsId = 1357;

    CTabChartLeftPane(UINT templateId, QWidget* parent);

    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override;
    int OnAppNotify(int code, void* data) override;

    CRouteListDlg* GetRouteList() const { return m_pRouteList; }
    CQuickPlanDlg* GetQuickPlan() const { return m_pQuickPlan; }
    // Null outside the professional edition.
    CGPSInformationDlg* GetGpsPage() const { return m_pGpsPage; }
    CGPSNearestDlg* GetNearestPage() const { return m_pNearestPage; }
    QTabWidget* GetTabs() const { return m_pTabs; }

private:
    CQuickPlanDlg* m_pQuickPlan;
    QTabWidget* m_pTabs;
    CRouteListDlg* m_pRouteList;
    CGPSInformationDlg* m_pGpsPage = nullptr;
    CGPSNearestDlg* m_pNearestPage = nullptr;
};
