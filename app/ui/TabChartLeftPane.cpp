#include "TabChartLeftPane.h"

#include "AllPrefs.h"
#include "Edition.h"
#include "GPSInformationDlg.h"
#include "GPSNearestDlg.h"
#include "InfoDlg.h"
#include "MainFrame.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PrefsCommands.h"
#include "QzEngineView.h"
#include "QuickPlanDlg.h"
#include "RouteListBox.h"
#include "RouteListDlg.h"
#include "ShellGlobals.h"
#include "XMPanelInfoDlg.h"

#include <QTabWidget>
#include <QVBoxLayout>

CTabChartLeftPane::CTabChartLeftPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pQuickPlan(new CQuickPlanDlg(this)), m_pTabs(new QTabWidget(this)),
      m_pRouteList(new CRouteListDlg(m_pTabs))
{
    m_pTabs->setObjectName(QString::number(kTabsId));
    m_pTabs->addTab(m_pRouteList, QStringLiteral("Route"));
    if (theAllPrefs) {
        m_pMapLayers = new CXMPanelInfoDlg(*theAllPrefs, ShellGlobals().portable, g_nEdition == EDITION_MAPCRATE_PRO,
                                           m_pTabs);
        m_pTabs->addTab(m_pMapLayers, QStringLiteral("Map Layers"));
    }
    if (g_nEdition == EDITION_MAPCRATE_PRO) {
        m_pGpsPage = new CGPSInformationDlg(ShellGlobals().gps, m_pTabs);
        m_pNearestPage = new CGPSNearestDlg(ShellGlobals().gps, theAllPrefs ? theAllPrefs->GetNearestFilter() : nullptr,
                                            m_pTabs);
        m_pNearestPage->SetInfoViewer([this](const CWaypoint& facility) { CInfoDlg::ShowModal(&facility, this); });
        // The filter page is the view's Preferences dialog's, reached once
        // the pane sits in the main window.
        if (theAllPrefs)
            m_pNearestPage->SetFilterEditor([this] {
                const auto* frame = dynamic_cast<const CMainFrame*>(window());
                CPrefsCommands* prefs = frame ? frame->GetView()->GetPrefsCommands() : nullptr;
                if (prefs && prefs->OffersPage(CPrefsDlg::kNearestFilterPage))
                    prefs->ShowPreferences(CPrefsDlg::kNearestFilterPage, 0);
            });
        m_pTabs->addTab(m_pGpsPage, QStringLiteral("GPS"));
        m_pTabs->addTab(m_pNearestPage, QStringLiteral("NRST"));
    }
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
    if (m_pGpsPage)
        m_pGpsPage->SetTrip(route);
}

int CTabChartLeftPane::OnAppNotify(int code, void* data)
{
    m_pQuickPlan->OnAppNotify(code, data);
    // The receiver has started (507) or stopped (508).
    if (code == NOTIFY_TRACK_LOG_507 && m_pNearestPage)
        m_pTabs->setCurrentWidget(m_pNearestPage);
    else if (code == NOTIFY_TRACK_LOG_508)
        m_pTabs->setCurrentWidget(m_pRouteList);
    else if (code == NOTIFY_XM_STARTED && m_pMapLayers)
        m_pTabs->setCurrentWidget(m_pMapLayers);
    if (m_pMapLayers)
        m_pMapLayers->OnAppNotify(code, data);
    if (m_pGpsPage)
        m_pGpsPage->OnAppNotify(code, data);
    return m_pRouteList->OnAppNotify(code, data);
}
