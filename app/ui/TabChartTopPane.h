#pragma once
// The upper pane of the chart tab's right side: the vector map, filling the
// pane. The pane hands the map the application's events and answers the
// map's zoom-step messages.

#include "MapMessageTarget.h"
#include "SplitDialog.h"

class CMapWnd;

class CTabChartTopPane : public CSplitDialog, public CMapMessageTarget {
public:
    CTabChartTopPane(UINT templateId, QWidget* parent);
    ~CTabChartTopPane() override;

    CMapWnd* GetMapWnd() const { return m_pMapWnd; }

    int OnAppNotify(int code, void* data) override;
    // WM_MAP_LEVEL_UP and WM_MAP_LEVEL_DOWN after a click in a zoom mode.
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CMapWnd* m_pMapWnd = nullptr;
};
