#pragma once
// Print Preview: one PDF file shown full-window under a Close button, from
// which the pilot prints it with the viewer's own commands. Closing lets go
// of the file so the caller can remove it.

#include "Dialog.h"

#include <string>

class CPdfViewWnd;
class QPushButton;

class CPrintDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 193;
    static constexpr int kViewerId = 1239;
    // The band above the viewer that holds Close.
    static constexpr int kTopBand = 30;

    explicit CPrintDlg(QWidget* parent = nullptr);

    // The file to show; set before the dialog runs.
    void SetFilePath(const std::string& path) { m_strFilePath = path; }
    CPdfViewWnd* GetViewer() const { return m_pViewer; }

protected:
    void OnInitDialog() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string m_strFilePath;
    CPdfViewWnd* m_pViewer;
    QPushButton* m_pClose;
};
