/*
 * Shows the caller's list of points in a CWaypointListBox and hands back the row picked. The list
 * must be set before the dialog opens, because OnInitDialog gives it to the box and fills the rows
 * from it. Each change of selection goes through UpdateApproachesButton, while Info and Approaches
 * act on the point selected at that moment. OK and a double click both end in OnOK, which stores
 * the row.
 */
#include "SelectWaypointDlg.h"

#include "AppNotify.h"
#include "ApproachPlates.h"
#include "InfoDlg.h"
#include "NotifyCodes.h"
#include "WaypointListBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

CSelectWaypointDlg::CSelectWaypointDlg(QWidget* parent)
    : CDialog(kTemplateId, "Select Waypoint", parent), m_pList(new CWaypointListBox(this)),
      m_pApproaches(new QPushButton(QStringLiteral("&Approaches"), this))
{
    auto* info = new QPushButton(QStringLiteral("&Info"), this);
    SetControlId(m_pList, kListId);
    SetControlId(info, kInfoId);
    SetControlId(m_pApproaches, kApproachesId);
    m_pApproaches->hide();
    QWidget* okCancel = MakeOkCancelRow();
    // The cast is unchecked: it relies on MakeOkCancelRow giving its widget a horizontal box
    // layout.
    auto* buttons = static_cast<QHBoxLayout*>(okCancel->layout());
    // Both go in at index 0, so Approaches, inserted last, stands leftmost. Without auto-default,
    // Enter is not taken by either of them.
    for (QPushButton* button : {info, m_pApproaches}) {
        button->setAutoDefault(false);
        buttons->insertWidget(0, button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addWidget(okCancel);
    resize(360, 260);

    QObject::connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateApproachesButton(); });
    QObject::connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    QObject::connect(info, &QPushButton::clicked, this,
                     [this] { CInfoDlg::ShowModal(m_pList->GetSelectedWaypoint(), this); });
    QObject::connect(m_pApproaches, &QPushButton::clicked, this, [this] {
        if (CWaypoint* point = m_pList->GetSelectedWaypoint())
            AppNotify(NOTIFY_SHOW_APPROACHES, point);
    });
}

void CSelectWaypointDlg::OnInitDialog()
{
    m_pList->SetWaypointList(m_pWaypoints);
    m_pList->FillRows();
    // The dialog opens wide enough for the longest name, up to a low screen's width.
    constexpr int kWidestListPx = 1000;
    // Room for the frame and a vertical scroll bar: with a frame of 1 and a bar of 17 pixels, 19
    // are added to the widest row.
    const int frame = 2 * m_pList->frameWidth() + m_pList->verticalScrollBar()->sizeHint().width();
    m_pList->setMinimumWidth(std::min(kWidestListPx, m_pList->WidestRowWidth() + frame));
    m_pList->setCurrentRow(0);
    UpdateApproachesButton();
    m_pApproaches->show();
}

void CSelectWaypointDlg::UpdateApproachesButton()
{
    m_pApproaches->setEnabled(HasApproachPlates(m_pList->GetSelectedWaypoint(), false));
}

void CSelectWaypointDlg::OnOK()
{
    // currentRow() is -1 when no row is current; that becomes 0, a valid index because the list is
    // not empty.
    m_nSelection = std::max(0, m_pList->currentRow());
    EndDialog(IDOK);
}
