#pragma once
// The in-flight page of the vector moving map, also over a chart, terrain
// or satellite background: the map follows the aircraft and fills the page;
// the page's pop-up layer menu lies over its right edge while shown. The map
// draws the satellite weather; a tap on a weather symbol opens the details
// list beside it (right of it in landscape, under it in portrait) on that
// airport's or pilot's report.

#include "MapMessageTarget.h"
#include "TileDialog.h"

class CButtonEx;
class CDisplayMapPrefs;
class CInflightVectorMenu;
class CMapWnd;
class CXMMapInfoListWnd;

class CPageVectorWnd : public CTileDialog, public CMapMessageTarget {
public:
    static constexpr int kMapId = 2001;
    static constexpr int kDetailsId = 2004;
    static constexpr int kMenuWidth = 260;
    static constexpr int kCloseHeight = 40;
    enum { kCloseMenu = 5501, kCloseDetails = 5502 };

    explicit CPageVectorWnd(QWidget* parent);
    ~CPageVectorWnd() override;

    // The block's display settings; without them the map keeps the global ones.
    void SetBlockSettings(CBlockPrefsOb* settings) override;
    // The background chart code of the map's settings; the map builds anew.
    void SetBackground(int background);

    void OnAppNotify(int code, void* data) override;
    void RecalcLayout() override;
    // A row of the layer menu was tapped: the row's value changes the map's
    // background, the layers of the level it shows, or its zoom level.
    void OnLayerMenuRow(int value);
    // A tapped weather symbol (WM_PAGE_MAP_CLICK): the details list opens
    // and selects its report.
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CMapWnd* GetMap() const { return m_pMap; }
    CInflightVectorMenu* GetMenu() const { return m_pMenu; }
    CXMMapInfoListWnd* GetDetails() const { return m_pDetails; }
    CButtonEx* GetCloseDetails() const { return m_pCloseDetails; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowAircraft();
    void ShowDetails(int flag);

    CMapWnd* m_pMap;
    CInflightVectorMenu* m_pMenu;
    CXMMapInfoListWnd* m_pDetails;
    CButtonEx* m_pCloseDetails;
    CButtonEx* m_pClose;
    CDisplayMapPrefs* m_pSettings = nullptr;
};
