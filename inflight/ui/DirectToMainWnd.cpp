#include "DirectToMainWnd.h"

#include "DirectToPrefs.h"
#include "DirectToRecentWnd.h"
#include "DirectToWnd.h"
#include "FreeMemoryGiveBack.h"
#include "InflightCodes.h"
#include "TilePageWnd.h"
#include "Waypoint.h"

#include <QHideEvent>
#include <QTimer>

CDirectToMainWnd::CDirectToMainWnd(QWidget* parent, CDirectToPrefs* recent)
    : CTabbedPointWnd(parent, "DirectToMainWnd",
                      {{"Search", "Recent"}, {"Goto/Enter", "Go IPs", "Info"}, {kGotoId, 5202, kInfoId}}),
      m_pSearch(new CDirectToWnd(this)),
      m_pRecent(new CDirectToRecentWnd(this, recent)),
      m_pRecentList(recent)
{
    SetPages(m_pSearch, m_pRecent);
    m_pSearch->SetSelectionHandler([this] { UpdateButtons(); });
    m_pRecent->SetSelectionHandler([this] { UpdateButtons(); });
    UpdateButtons();
}

CDirectToMainWnd::~CDirectToMainWnd() = default;

void CDirectToMainWnd::OnAppNotify(int code, void* data)
{
    // Leaving the page, only the tab the pilot is on hands its point on.
    const bool leaving = code == inflight::kPageLeft;
    if (!leaving || GetCurrentTab() == 0)
        m_pSearch->OnAppNotify(code, data);
    if (!leaving || GetCurrentTab() == 1)
        m_pRecent->OnAppNotify(code, data);
}

std::unique_ptr<CWaypoint> CDirectToMainWnd::GetSelection() const
{
    return GetCurrentTab() == 0 ? m_pSearch->GetSelectedCopy() : m_pRecent->GetSelectedCopy();
}

void CDirectToMainWnd::OnPointCommand(int button, CWaypoint& point)
{
    if (button == 0 && m_pRecentList)
        m_pRecentList->AddRecent(point);
    // Info opens the tile's information panel over the search, so the pilot
    // reads about the point and still picks it here.
    if (button == kInfoButton && ToggleTileInfo(this, point))
        return;
    CTabbedPointWnd::OnPointCommand(button, point);
}

void CDirectToMainWnd::hideEvent(QHideEvent* event)
{
    CTabbedPointWnd::hideEvent(event);
    // Asked once the hide is done: the keys let their pictures go in their
    // own hides, which come after this one.
    if (!event->spontaneous())
        QTimer::singleShot(0, [] { GiveBackFreeMemorySoon(); });
}
