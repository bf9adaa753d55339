#include "SelectNexradDlg.h"

#include "NexradFolders.h"
#include "QtText.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSelectNexradDlg::CSelectNexradDlg(std::string root, QWidget* parent)
    : CDialog(kTemplateId, "Select Nexrad Files", parent), m_strRoot(std::move(root)),
      m_pFolderList(new QListWidget(this))
{
    SetControlId(m_pFolderList, kFolderListId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFolderList);
    layout->addWidget(MakeOkCancelRow());
    connect(m_pFolderList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            GetOkButton()->setEnabled(true);
    });
    connect(m_pFolderList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

void CSelectNexradDlg::OnInitDialog()
{
    m_folders = FindNexradFolders(m_strRoot);
    m_pFolderList->clear();
    for (const std::string& folder : m_folders)
        m_pFolderList->addItem(ToQString(NexradFolderLabel(folder)));
    GetOkButton()->setEnabled(false);
}

void CSelectNexradDlg::OnOK()
{
    const int row = m_pFolderList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_folders.size()))
        return;
    m_strSelectedFolder = m_folders[row];
    EndDialog(IDOK);
}
