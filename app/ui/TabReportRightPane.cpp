#include "TabReportRightPane.h"

#include "NotifyCodes.h"
#include "PdfViewWnd.h"
#include "ShellGlobals.h"

#include <QVBoxLayout>

CTabReportRightPane::CTabReportRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pViewer(new CPdfViewWnd(this))
{
    m_pViewer->setObjectName(QString::number(kViewerId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pViewer);
    m_pViewer->ShowFile(ShellGlobals().programFolder + kBlankReport);
}

int CTabReportRightPane::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_REPORT_SELECTED)
        m_pViewer->ShowFile(data ? *static_cast<const std::string*>(data) : ShellGlobals().programFolder + kBlankReport);
    return 0;
}
