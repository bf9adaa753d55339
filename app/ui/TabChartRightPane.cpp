#include "TabChartRightPane.h"

#include "PlaceholderPanes.h"
#include "SplitWnd.h"
#include "TabChartTopPane.h"
#include "WinApp.h"

#include <algorithm>

namespace {

constexpr UINT kInnerSplitId = 2002;
constexpr UINT kMapTemplate = 255;
constexpr UINT kProfileTemplate = 256;

} // namespace

CTabChartRightPane::CTabChartRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pInnerSplit(new CSplitWnd)
{
    if (const CWinApp* app = CWinApp::GetApp())
        m_nProfileShown = app->GetProfileInt("ToolWindows", "ShowProfile", 1);
    m_pInnerSplit->SetOrientation(1);
    m_pInnerSplit->Create(this, "ChartPanel", kInnerSplitId);
    m_pMapPane = new CTabChartTopPane(kMapTemplate, m_pInnerSplit);
    m_pInnerSplit->SetTopPane(m_pMapPane, kMapTemplate, PANE_DIALOG);
    m_pInnerSplit->SetBottomPane(new CTabChartBottonPane(kProfileTemplate, m_pInnerSplit), kProfileTemplate,
                                 PANE_DIALOG);
    RecalcLayout();
}

CTabChartRightPane::~CTabChartRightPane()
{
    // The inner split window deletes the map and profile panes with itself.
    delete m_pInnerSplit;
}

void CTabChartRightPane::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    CSplitDialog::SetRouteData(route, pending);
    m_pInnerSplit->SetPaneRouteData(route, pending);
}

int CTabChartRightPane::OnAppNotify(int code, void* data)
{
    m_pInnerSplit->NotifyPanes(code, data);
    return 0;
}

void CTabChartRightPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}

void CTabChartRightPane::RecalcLayout()
{
    const int height = this->height();
    m_pInnerSplit->setGeometry(0, kControlStripPx, width(), std::max(0, height - kControlStripPx));
    // Without the profile its pane lies below the visible area.
    m_pInnerSplit->SetSplitPosition(height - GetProfileHeight() - kControlStripPx);
}
