#pragma once
// The reports tab's right pane: the report chosen or made last (event 147
// with its path), or the blank report (event 147 without one).

#include "SplitDialog.h"

#include <string>

class CPdfViewWnd;

class CTabReportRightPane : public CSplitDialog {
public:
    static constexpr int kViewerId = 1215;
    static constexpr const char* kBlankReport = "Services/Quazel/blank_report.pdf";

    CTabReportRightPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    CPdfViewWnd* GetViewer() const { return m_pViewer; }

private:
    CPdfViewWnd* m_pViewer;
};
