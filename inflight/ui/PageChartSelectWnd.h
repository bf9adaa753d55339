#pragma once
// The cockpit's chart chooser: the moving map over a scanned chart, with a
// tab per installed chart kind along the top and a zoom-level menu that lies
// over the map's right edge while shown. A tab puts its kind of chart under
// the map; choosing the page again while shown steps to the next kind.

#include "TileDialog.h"

class CButtonEx;
class CDisplayMapPrefs;
class CInflightRasterMenu;
class CMapWnd;
class CTabCtrlEx;

class CPageChartSelectWnd : public CTileDialog {
public:
    static constexpr int kTabHeight = 40;
    static constexpr int kMenuWidth = 180;
    static constexpr int kCloseHeight = 40;
    enum { kCloseMenu = 5501 };

    // The display settings are the block's and must outlive the page; null
    // leaves the map its own.
    CPageChartSelectWnd(QWidget* parent, CDisplayMapPrefs* display);
    ~CPageChartSelectWnd() override;

    void OnAppNotify(int code, void* data) override;
    void RecalcLayout() override;
    // A chart-kind tab was tapped: its kind goes under the map.
    void OnChartTab(int command);
    // A row of the zoom menu was tapped.
    void OnZoomMenuRow(int value);

    // The tab command of the chart kind shown; -1 for none.
    int GetSelectedKind() const { return m_selectedKind; }
    CMapWnd* GetMap() const { return m_pMap; }
    CTabCtrlEx* GetTabs() const { return m_pTabs; }
    CInflightRasterMenu* GetMenu() const { return m_pMenu; }
    CButtonEx* GetCloseButton() const { return m_pClose; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A tab per kind the installed charts offer, once they are known.
    void FillTabs();
    void ApplyChartKind();
    void SelectKind(int command);
    void HighlightSelectedTab();

    CMapWnd* m_pMap;
    CTabCtrlEx* m_pTabs = nullptr;
    CInflightRasterMenu* m_pMenu = nullptr;
    CButtonEx* m_pClose = nullptr;
    int m_selectedKind = -1;
};
