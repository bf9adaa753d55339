#include "TabBriefingLeftPane.h"

#include "DUATSCommandDlg.h"
#include "DuatsShellContext.h"

#include <QVBoxLayout>

CTabBriefingLeftPane::CTabBriefingLeftPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pCommands(new CDUATSCommandDlg(MakeDuatsCommandWindowContext(), this))
{
    m_pCommands->setWindowFlags(Qt::Widget);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCommands);
    m_pCommands->Create();
    m_pCommands->show();
}

int CTabBriefingLeftPane::OnAppNotify(int code, void* data)
{
    m_pCommands->OnAppNotify(code);
    return CSplitDialog::OnAppNotify(code, data);
}
