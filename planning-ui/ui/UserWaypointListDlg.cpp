/*
 * Keeps a list widget in step with the user waypoint list and its file. Row i always stands for
 * point i, which is why the current row serves directly as an index into m_points. The handlers
 * for adding, editing and deleting change the list in memory, call Save and then rebuild the rows
 * with FillList. Rebuilding drops the selection, so Edit and Delete are greyed until a row is
 * picked again.
 */
#include "UserWaypointListDlg.h"

#include "AppNotify.h"
#include "FileException.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "WinApp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

// A point named Old Mill with the identifier MILL reads "Old Mill (MILL)", in the list and in the
// delete question.
std::string RowText(const CUserWaypoint& point)
{
    return point.GetName() + " (" + point.GetIdent() + ")";
}

} // namespace

CUserWaypointListDlg::CUserWaypointListDlg(CUserWaypointList& points, std::string dataFolder,
                                           CUserWaypointDlg::MagVarSource nearestMagVar, QWidget* parent)
    : CDialog(kTemplateId, "User Waypoints", parent), m_points(points), m_strDataFolder(std::move(dataFolder)),
      m_nearestMagVar(std::move(nearestMagVar)), m_pList(new QListWidget(this)),
      m_pEdit(new QPushButton(QStringLiteral("Edit"), this)), m_pDelete(new QPushButton(QStringLiteral("Delete"), this))
{
    SetControlId(m_pList, kListId);
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    auto* deleteAll = new QPushButton(QStringLiteral("Delete All"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(add, kAddId);
    SetControlId(m_pEdit, kEditId);
    SetControlId(m_pDelete, kDeleteId);
    SetControlId(deleteAll, kDeleteAllId);
    // Close carries the id of OK, as the dialog has no changes left to confirm or cancel.
    SetControlId(close, IDOK);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, m_pEdit, m_pDelete, deleteAll, close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);

    QObject::connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    QObject::connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    QObject::connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    QObject::connect(deleteAll, &QPushButton::clicked, this, [this] { OnDeleteAll(); });
    QObject::connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    QObject::connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

void CUserWaypointListDlg::OnInitDialog()
{
    FillList();
}

// Rebuilds all rows in list order, which keeps row numbers and list indexes equal. UpdateButtons
// is called at the end because clearing the widget leaves no row selected.
void CUserWaypointListDlg::FillList()
{
    m_pList->clear();
    for (int i = 0; i < m_points.GetSize(); ++i)
        m_pList->addItem(ToQString(RowText(*m_points.GetUserWaypoint(i))));
    UpdateButtons();
}

void CUserWaypointListDlg::UpdateButtons()
{
    const bool selected = !m_pList->selectedItems().isEmpty();
    m_pEdit->setEnabled(selected);
    m_pDelete->setEnabled(selected);
}

// A failed write is reported but not undone: the change stays in memory, and the next Save writes
// the whole list again.
void CUserWaypointListDlg::Save()
{
    try {
        m_points.Save(m_strDataFolder);
    } catch (const CFileException& error) {
        AfxMessageBox(kSaveFailed + error.m_strFileName, MB_ICONWARNING);
    }
}

void CUserWaypointListDlg::OnAdd()
{
    // The new point belongs to this method until OK; release() then hands it to the list. After
    // Cancel it is freed on return.
    auto point = std::make_unique<CUserWaypoint>();
    CUserWaypointDlg dialog(m_nearestMagVar, this);
    dialog.SetUserWaypoint(point.get());
    if (dialog.DoModal() == IDOK) {
        m_points.Add(point.release());
        Save();
    }
    FillList();
}

void CUserWaypointListDlg::OnEdit()
{
    const int row = m_pList->currentRow();
    // A row can be current without being selected, so both are tested. The double click comes here
    // directly, without passing the Edit button's enabled state.
    if (m_pList->selectedItems().isEmpty() || row < 0)
        return;
    CUserWaypointDlg dialog(m_nearestMagVar, this);
    // The dialog works on the list's own object, so OK changes it in place and nothing has to be
    // put back into the list.
    dialog.SetUserWaypoint(m_points.GetUserWaypoint(row));
    if (dialog.DoModal() == IDOK)
        Save();
    FillList();
}

void CUserWaypointListDlg::OnDelete()
{
    const int row = m_pList->currentRow();
    if (m_pList->selectedItems().isEmpty() || row < 0)
        return;
    CUserWaypoint* point = m_points.GetUserWaypoint(row);
    char question[512];
    // kDeleteQuestion is the format and takes one string. Longer text is cut to fit: 511
    // characters are usable and the fixed words take 26, which leaves 485 for the name and
    // identifier.
    std::snprintf(question, sizeof question, kDeleteQuestion, RowText(*point).c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // RemoveAt only takes the pointer out, so the point is deleted here, and after the removal, so
    // that the list never holds a pointer to a freed object.
    m_points.RemoveAt(row);
    delete point;
    Save();
    FillList();
}

void CUserWaypointListDlg::OnDeleteAll()
{
    if (AfxMessageBox(kDeleteAllQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_points.DeleteAll();
    Save();
    FillList();
    // Sent after DeleteAll, so that a redraw finds the list already empty.
    AppNotify(NOTIFY_MAPS_REDRAW);
}
