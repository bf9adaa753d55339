#pragma once
// The reports tab's right pane: the report chosen or made last (event 147
// with its path), or the blank report (event 147 without one). File > Print
// previews the report it shows.

#include "SplitDialog.h"

#include <string>

class CPdfViewWnd;

class CTabReportRightPane : public CSplitDialog {
public:
    static constexpr int kViewerId = 1215;
    static constexpr const char* kBlankReport = "Services/Quazel/blank_report.pdf";
    static constexpr const char* kNoReportToPrint = "Choose a report in the list to print it.";

    CTabReportRightPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    CPdfViewWnd* GetViewer() const { return m_pViewer; }

private:
    // File > Print: the report shown, copied to the preview's file.
    void CopyShownReport(const std::string& path) const;

    CPdfViewWnd* m_pViewer;
};
