/*
 * Joins the nearest list and the identifier search as two tabs and gives callers one selection,
 * whichever tab is in front. A changed selection in either page refreshes the shared buttons.
 */
#include "InflightMainNearestWnd.h"

#include "DirectToWnd.h"
#include "InflightNearestWnd.h"
#include "NearestListWnd.h"
#include "Waypoint.h"

CInflightMainNearestWnd::CInflightMainNearestWnd(QWidget* parent)
    : CTabbedPointWnd(parent, "NearestWnd", {{"Nearest", "Find"}, {"Direct To", "Go IPs", "Info"}, {5103, 5104, 5105}}),
      m_pNearest(new CInflightNearestWnd(this)),
      m_pSearch(new CDirectToWnd(this))
{
    SetPages(m_pNearest, m_pSearch);
    m_pNearest->GetList()->SetSelectionHandler([this] { UpdateButtons(); });
    m_pSearch->SetSelectionHandler([this] { UpdateButtons(); });
}

CInflightMainNearestWnd::~CInflightMainNearestWnd() = default;

void CInflightMainNearestWnd::OnAppNotify(int code, void* data)
{
    m_pNearest->OnAppNotify(code, data);
}

std::unique_ptr<CWaypoint> CInflightMainNearestWnd::GetSelection() const
{
    // Tab 1 is "Find", the second caption given to the constructor; any other index means the
    // nearest list.
    if (GetCurrentTab() == 1)
        return m_pSearch->GetSelectedCopy();
    const CWaypoint* selected = m_pNearest->GetSelected();
    if (!selected)
        return nullptr;
    // The list keeps its waypoint, so the caller gets a copy it owns.
    auto copy = std::make_unique<CWaypoint>();
    copy->CopyFrom(*selected);
    return copy;
}
