#include "TabChartLeftPane.h"

#include "MovingMapCtrl.h"
#include "QuickPlanDlg.h"
#include "RouteListBox.h"
#include "RouteListDlg.h"
#include "ShellGlobals.h"

#include <QTabWidget>
#include <QVBoxLayout>

CTabChartLeftPane::CTabChartLeftPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pQuickPlan(new CQuickPlanDlg(this)), m_pTabs(new QTabWidget(this)),
      m_pRouteList(new CRouteListDlg(m_pTabs))
{
    m_pTabs->setObjectName(QString::number(kTabsId));
    m_pTabs->addTab(m_pRouteList, QStringLiteral("Route"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pQuickPlan);
    layout->addWidget(m_pTabs, 1);
    m_pRouteList->GetListBox()->SetDeviceActive([] {
        CMovingMapCtrl* gps = ShellGlobals().gps;
        return gps && gps->IsDeviceActive();
    });
}

void CTabChartLeftPane::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    CSplitDialog::SetRouteData(route, pending);
    m_pRouteList->SetTrip(route, ShellGlobals().icons);
    m_pQuickPlan->SetTrip(route);
}

int CTabChartLeftPane::OnAppNotify(int code, void* data)
{
    m_pQuickPlan->OnAppNotify(code, data);
    return m_pRouteList->OnAppNotify(code, data);
}
