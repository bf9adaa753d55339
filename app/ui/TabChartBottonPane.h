#pragma once
// The lower pane of the chart tab's right side: the route profile, filling
// the pane.

#include "SplitDialog.h"

class CProfileWnd;

class CTabChartBottonPane : public CSplitDialog {
public:
    CTabChartBottonPane(UINT templateId, QWidget* parent);

    CProfileWnd* GetProfileWnd() const { return m_pProfileWnd; }
    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override;
    int OnAppNotify(int code, void* data) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CProfileWnd* m_pProfileWnd;
};
