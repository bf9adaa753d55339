/*
 * Shows one PDF at a time and reacts to two notifications: one chooses the file to show, the other
 * names a path to which the shown file is copied for printing. The blank page stands in whenever
 * no report is chosen, so the copy has to tell it apart from a real report.
 */
#include "TabReportRightPane.h"

#include "AppGlobals.h"
#include "AtomicFile.h"
#include "FileException.h"
#include "NotifyCodes.h"
#include "PdfViewWnd.h"
#include "ShellGlobals.h"
#include "WinApp.h"

#include <QVBoxLayout>

namespace {

// The installed program holds the page; running from a build, the data set does.
std::string BlankReportPath()
{
    const SShellGlobals& shell = ShellGlobals();
    return GetServicesFolder(shell.programFolder, shell.dataRoot) + CTabReportRightPane::kBlankReport;
}

} // namespace

CTabReportRightPane::CTabReportRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pViewer(new CPdfViewWnd(this))
{
    m_pViewer->setObjectName(QString::number(kViewerId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pViewer);
    m_pViewer->ShowFile(BlankReportPath());
}

int CTabReportRightPane::OnAppNotify(int code, void* data)
{
    // Data, when given, must point to a std::string holding the path; null brings the blank page
    // back.
    if (code == NOTIFY_REPORT_SELECTED)
        m_pViewer->ShowFile(data ? *static_cast<const std::string*>(data) : BlankReportPath());
    else if (code == NOTIFY_PANEL_REPORT_PDF && data)
        CopyShownReport(*static_cast<const std::string*>(data));
    return 0;
}

void CTabReportRightPane::CopyShownReport(const std::string& path) const
{
    // Print shows no preview without the file: the pilot is told why here.
    const std::string& shown = m_pViewer->GetShownPath();
    // The blank page is recognised by its path, built from the same shell folders as when it was
    // shown. A file with no pages is refused like having no report.
    if (shown.empty() || shown == BlankReportPath() || m_pViewer->GetPageCount() == 0) {
        AfxMessageBox(kNoReportToPrint, MB_ICONWARNING);
        return;
    }
    try {
        // A failed copy ends in a message here, so the exception does not leave the notification
        // handler.
        CAtomicFile::CopyWhole(shown, path, CFile::modeDiskPath);
    } catch (const CFileException&) {
        AfxMessageBox("The report could not be copied for printing to\n" + path, MB_ICONWARNING);
    }
}
