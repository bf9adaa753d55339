/*
 * Lists the folders found under the root by their labels and keeps the folder behind the row the
 * user confirms. Row n of the list and entry n of m_folders belong together, so sorting or
 * filtering one without the other would return the wrong folder.
 */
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
    // Only a chosen line counts: taking the focus, the list gives itself a
    // current line without selecting it.
    connect(m_pFolderList, &QListWidget::itemSelectionChanged, this,
            [this] { GetOkButton()->setEnabled(SelectedRow() >= 0); });
    connect(m_pFolderList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

void CSelectNexradDlg::OnInitDialog()
{
    m_folders = FindNexradFolders(m_strRoot);
    m_pFolderList->clear();
    for (const std::string& folder : m_folders)
        m_pFolderList->addItem(ToQString(NexradFolderLabel(folder)));
    // Adding lines selects nothing and so sends no selection change; the button has to be disabled
    // by hand.
    GetOkButton()->setEnabled(false);
}

void CSelectNexradDlg::OnOK()
{
    const int row = SelectedRow();
    // A double click arrives here without the OK button, so the row is checked again; with no
    // valid row the dialog stays open.
    if (row < 0 || row >= static_cast<int>(m_folders.size()))
        return;
    m_strSelectedFolder = m_folders[row];
    EndDialog(IDOK);
}

int CSelectNexradDlg::SelectedRow() const
{
    const QList<QListWidgetItem*> chosen = m_pFolderList->selectedItems();
    return chosen.isEmpty() ? -1 : m_pFolderList->row(chosen.front());
}
