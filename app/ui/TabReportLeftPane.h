#pragma once
// The reports tab's left pane: the list of reports and the buttons that make
// them, for the panel's trip.

#include "SplitDialog.h"

class CReportListWnd;

class CTabReportLeftPane : public CSplitDialog {
public:
    CTabReportLeftPane(UINT templateId, QWidget* parent);

    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override;
    int OnAppNotify(int code, void* data) override;
    CReportListWnd* GetReportList() const { return m_pReports; }

private:
    CReportListWnd* m_pReports;
};
