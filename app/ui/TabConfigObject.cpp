/*
 * Turns a panel kind into a caption, an icon and a split window with the panes of that kind.
 * SetPanelId has to run before CreatePanel, which picks the panes by the stored kind. CreatePanel
 * builds the split window, puts the panes in, and only then hands over the route data and the
 * split position. A new kind needs both a row in the table and a case in the switch.
 */
#include "TabConfigObject.h"

#include "BaseZuriraZaruvWnd.h"
#include "SplitWnd.h"
#include "TabApproachLeftPane.h"
#include "TabApproachRightPane.h"
#include "TabBriefingLeftPane.h"
#include "TabBriefingRightPane.h"
#include "TabBrowserLeftPane.h"
#include "TabBrowserRightPane.h"
#include "TabChartLeftPane.h"
#include "TabChartRightPane.h"
#include "TabGuideLeftWnd.h"
#include "TabGuideRightWnd.h"
#include "TabHomePane.h"
#include "TabReportLeftPane.h"
#include "TabReportRightPane.h"
#include "TabUpdaterPane.h"
#include "ZuriraZaruvLeftWnd.h"

namespace {

struct SPanelKind {
    int id;
    const char* caption;
    const char* icon;
};

constexpr SPanelKind kPanelKinds[] = {
    {PANEL_CHART, "Chart", "tabchart.png"},
    {PANEL_DUATS, "DUATS", "tabweather.png"},
    {PANEL_APPROACHES, "Approaches", "tabapproaches.png"},
    {PANEL_REPORTS, "Reports", "tabreport.png"},
    {PANEL_WEBINFO, "WebInfo", "tabinternet.png"},
    {PANEL_HOME, "Home", "tabchart.png"},
    {PANEL_UPDATER, "Updater", "tabinternet.png"},
    {PANEL_DIRECTORY, "Vidavu Verev", "tabinternet.png"},
    {PANEL_APT_INFO, "Apt Info", "tabinternet.png"},
};

constexpr UINT kPanelControlId = 2002;

// For panes built without arguments: the number is only handed to the split window along with the
// pane.
template <class Left, class Right>
void SetWindowPanes(CSplitWnd* split, UINT leftId, UINT rightId)
{
    split->SetLeftPane(new Left, leftId, PANE_WINDOW);
    split->SetRightPane(new Right, rightId, PANE_WINDOW);
}

// For panes built from a dialog template: they take the split window as their parent, and the
// template's number is handed over again as the pane's id.
template <class Left, class Right>
void SetDialogPanes(CSplitWnd* split, UINT leftTemplate, UINT rightTemplate)
{
    split->SetLeftPane(new Left(leftTemplate, split), leftTemplate, PANE_DIALOG);
    split->SetRightPane(new Right(rightTemplate, split), rightTemplate, PANE_DIALOG);
}

} // namespace

void CTabConfigObject::SetPanelId(int id)
{
    m_nPanelId = id;
    // Cleared first, so a kind without a row in the table ends up with an empty caption rather
    // than the previous one.
    m_strCaption.clear();
    for (const SPanelKind& kind : kPanelKinds) {
        if (kind.id == id) {
            m_strCaption = kind.caption;
            m_strIconName = kind.icon;
        }
    }
}

void CTabConfigObject::CreatePanel(QWidget* parent, CEntireRouteList* route, CPendingList* pending)
{
    // Set for every kind, even one that gets no panes, so that the tab list does not make a second
    // panel when the tab is shown again.
    m_nCreated = 1;
    auto* split = new CSplitWnd;
    split->Create(parent, "Panel", kPanelControlId);
    m_pSplitWnd = split;
    switch (m_nPanelId) {
    case PANEL_CHART:
        SetDialogPanes<CTabChartLeftPane, CTabChartRightPane>(split, 350, 240);
        break;
    case PANEL_DUATS:
        SetDialogPanes<CTabBriefingLeftPane, CTabBriefingRightPane>(split, 247, 248);
        break;
    case PANEL_APPROACHES:
        SetDialogPanes<CTabApproachLeftPane, CTabApproachRightPane>(split, 253, 254);
        break;
    case PANEL_REPORTS:
        SetDialogPanes<CTabReportLeftPane, CTabReportRightPane>(split, 260, 261);
        break;
    case PANEL_WEBINFO:
        // A plain window on the left and a dialog on the right, so neither helper fits.
        split->SetLeftPane(new CTabBrowserLeftPane, 3001, PANE_WINDOW);
        split->SetRightPane(new CTabBrowserRightPane(339, split), 339, PANE_DIALOG);
        break;
    case PANEL_HOME:
        // This kind fills the left side only, as the updater below does.
        split->SetLeftPane(new CTabHomePane(321, split), 321, PANE_DIALOG);
        break;
    case PANEL_UPDATER:
        split->SetLeftPane(new CTabUpdaterPane, 328, PANE_WINDOW);
        break;
    case PANEL_DIRECTORY:
        SetWindowPanes<CZuriraZaruvLeftWnd, CBaseZuriraZaruvWnd>(split, 3003, 3004);
        break;
    case PANEL_APT_INFO:
        SetWindowPanes<CTabGuideLeftWnd, CTabGuideRightWnd>(split, 3003, 3004);
        break;
    default:
        break;
    }
    // Comes after the switch because the data is meant for the panes, which have to be in place by
    // then.
    split->SetPaneRouteData(route, pending);
    split->SetSplitPosition(m_nSplitPosition);
}
