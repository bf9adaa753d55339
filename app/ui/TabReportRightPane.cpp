#include "TabReportRightPane.h"

#include "AppGlobals.h"
#include "NotifyCodes.h"
#include "PdfViewWnd.h"
#include "ShellGlobals.h"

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
    if (code == NOTIFY_REPORT_SELECTED)
        m_pViewer->ShowFile(data ? *static_cast<const std::string*>(data) : BlankReportPath());
    return 0;
}
