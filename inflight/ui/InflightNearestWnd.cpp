#include "InflightNearestWnd.h"

#include "CockpitSources.h"
#include "DisplayMapPrefs.h"
#include "ListWindowLayout.h"
#include "MapWnd.h"
#include "MovingMapCtrl.h"
#include "NearestListWnd.h"
#include "PageMapNotify.h"

CInflightNearestWnd::CInflightNearestWnd(QWidget* parent)
    : CTileDialog(parent), m_pDisplay(std::make_unique<CDisplayMapPrefs>())
{
    setObjectName("NearestWnd");
    m_pDisplay->SetZoomLevel(kMapZoomLevel);
    // The map shows where the list searches: the present position, the
    // last known one without a fix.
    if (CMovingMapCtrl* gps = CockpitSources().gps)
        m_pDisplay->SetCenter(gps->GetPosition());
    m_pList = new CNearestListWnd(this);
    m_pMap = new CMapWnd(this);
    m_pMap->setObjectName("ChartWnd");
    // A touch moves the map, as on the map pages, whatever mode the
    // planner's map was left in.
    m_pMap->UseOwnMouseMode(CMapBaseWnd::kModeSelect);
    m_pMap->SetInTile(true);
    m_pMap->SetDisplayPrefs(m_pDisplay.get());
    m_pMap->DisableZoomSave();
    // Handing the settings over centres the map and stops its tracking.
    m_pMap->FollowAircraft();
}

CInflightNearestWnd::~CInflightNearestWnd()
{
    // The map waits for its running build before it goes, and before the
    // settings it draws with.
    m_pMap->DestroyWindow();
    delete m_pMap;
}

void CInflightNearestWnd::OnAppNotify(int code, void* data)
{
    m_pList->OnAppNotify(code, data);
    NotifyPageMap(*m_pMap, code, data);
}

const CWaypoint* CInflightNearestWnd::GetSelected() const
{
    return m_pList->GetSelected();
}

void CInflightNearestWnd::resizeEvent(QResizeEvent*)
{
    const SListAndMap split = SplitListAndMap(width(), height());
    m_pList->setGeometry(split.list.left, split.list.top, split.list.Width(), split.list.Height());
    m_pMap->setGeometry(split.map.left, split.map.top, split.map.Width(), split.map.Height());
}
