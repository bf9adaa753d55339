#pragma once
// Print Preview: one PDF file shown full-window under a Print and a Close
// button. Print opens the system's print dialog, which sends the pages to an
// installed printer or into a PDF file. Closing lets go of the file so the
// caller can remove it.

#include "Dialog.h"

#include <string>

class CPdfViewWnd;
class QPushButton;

class CPrintDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 193;
    static constexpr int kViewerId = 1239;
    // The Print button carries the framework's print command.
    static constexpr int kPrintId = 57607;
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
    void OnPrint();

    std::string m_strFilePath;
    CPdfViewWnd* m_pViewer;
    QPushButton* m_pPrint;
    QPushButton* m_pClose;
};
