#pragma once
// The Nearest tab: the nearest list beside (or over) a small moving map that
// keeps its own display settings and never saves its zoom.

#include "TileDialog.h"

#include <QWidget>

#include <memory>

class CDisplayMapPrefs;
class CMapWnd;
class CNearestListWnd;
class CWaypoint;

class CInflightNearestWnd : public CTileDialog {
public:
    static constexpr int kMapZoomLevel = 5;

    explicit CInflightNearestWnd(QWidget* parent);
    ~CInflightNearestWnd() override;

    // To the list, then to the map.
    void OnAppNotify(int code, void* data) override;
    const CWaypoint* GetSelected() const;

    CNearestListWnd* GetList() const { return m_pList; }
    CMapWnd* GetMap() const { return m_pMap; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CDisplayMapPrefs> m_pDisplay;
    CNearestListWnd* m_pList;
    CMapWnd* m_pMap;
};
