#include "TabChartTopPane.h"

#include "AllPrefs.h"
#include "AppMessages.h"
#include "DisplayMapPrefs.h"
#include "MapWnd.h"
#include "NotifyCodes.h"

#include <QResizeEvent>

namespace {

// Events after which the map only needs painting again.
constexpr int kRepaintCodes[] = {190, 565};

} // namespace

CTabChartTopPane::CTabChartTopPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pMapWnd(new CMapWnd(this))
{
    m_pMapWnd->setObjectName(QStringLiteral("ChartWnd"));
    // The chart tab's map shows the view the preferences keep, so a zoom or
    // a pan outlives the run.
    if (theAllPrefs && theAllPrefs->GetDisplayMapPrefs())
        m_pMapWnd->SetDisplayPrefs(theAllPrefs->GetDisplayMapPrefs());
    m_pMapWnd->setGeometry(rect());
    m_pMapWnd->show();
}

CTabChartTopPane::~CTabChartTopPane()
{
    // The map waits for a running build before its parts go.
    m_pMapWnd->DestroyWindow();
    delete m_pMapWnd;
}

int CTabChartTopPane::OnAppNotify(int code, void* data)
{
    for (int repaintCode : kRepaintCodes)
        if (code == repaintCode)
            m_pMapWnd->update();
    // A chart type chosen: the map's settings change, and it draws anew.
    if (code == NOTIFY_CHART_OPTIONS_CHANGED) {
        if (data)
            m_pMapWnd->GetDisplayPrefs()->SetBackground(*static_cast<const int*>(data));
        m_pMapWnd->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
        m_pMapWnd->update();
    }
    return m_pMapWnd->OnAppNotify(code, data);
}

void CTabChartTopPane::OnMapMessage(UINT message, WPARAM, LPARAM)
{
    if (message == WM_MAP_LEVEL_UP)
        m_pMapWnd->ZoomIn();
    else if (message == WM_MAP_LEVEL_DOWN)
        m_pMapWnd->ZoomOut();
}

void CTabChartTopPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    m_pMapWnd->setGeometry(0, 0, event->size().width(), event->size().height());
}
