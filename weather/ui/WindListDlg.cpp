/*
 * Builds the winds grid, or a waiting notice, once when the dialog opens, and carries the window's
 * size over to the next opening through theAllPrefs. OnInitDialog takes only the forecast at index
 * 0, has CWindTable turn it into text rows and copies those into grid items, so an open grid
 * doesn't follow later changes to the winds. OnOK stores the geometry that a later OnInitDialog
 * reads back, and both work without preferences.
 */
#include "WindListDlg.h"

#include "AllPrefs.h"
#include "DialogPlace.h"
#include "DialogWndSizePrefs.h"
#include "MasterWindList.h"
#include "QtText.h"
#include "WindTable.h"
#include "WindsList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CWindListDlg::CWindListDlg(const CMasterWindList* winds, QWidget* parent)
    : CDialog(kTemplateId, "Winds", parent), m_pWinds(winds)
{
    resize(820, 420);
}

void CWindListDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // The size is tested before index 0 is asked for; a null list and an empty one both lead to
    // the waiting text and leave m_pGrid null.
    const CWindsList* forecast = m_pWinds && m_pWinds->GetSize() > 0 ? m_pWinds->GetList(0) : nullptr;
    if (forecast) {
        const std::vector<SWindRow> rows = CWindTable::Rows(*forecast);
        // One column more than there are levels: column 0 is the station, so level n sits in
        // column n + 1.
        m_pGrid = new QTableWidget(static_cast<int>(rows.size()), SWindRow::kLevelCount + 1, this);
        SetControlId(m_pGrid, kGridId);
        m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_pGrid->verticalHeader()->hide();
        QStringList headers;
        for (const char* header : CWindTable::kHeaders)
            headers << QString::fromLatin1(header);
        m_pGrid->setHorizontalHeaderLabels(headers);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            auto* station = new QTableWidgetItem(ToQString(rows[row].station));
            station->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pGrid->setItem(row, 0, station);
            for (int level = 0; level < SWindRow::kLevelCount; ++level) {
                auto* cell = new QTableWidgetItem(ToQString(rows[row].cells[level]));
                cell->setTextAlignment(Qt::AlignCenter);
                m_pGrid->setItem(row, level + 1, cell);
            }
        }
        // Every column as wide as its header and its widest wind, each on one line.
        m_pGrid->setWordWrap(false);
        // Must follow the filling loop, since the widths are taken from the cells present at this
        // moment.
        m_pGrid->resizeColumnsToContents();
        layout->addWidget(m_pGrid, 1);
    } else {
        layout->addWidget(new QLabel(QStringLiteral("Winds data is still downloading, please wait..."), this));
        layout->addStretch();
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDOK);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Stays an invalid QSize unless a size was stored before.
    QSize saved;
    if (const CDialogWndSizePrefs* sizes = theAllPrefs ? theAllPrefs->GetDialogWndSizePrefs() : nullptr;
        sizes && sizes->HasWindListDlgRect())
        saved = QSize(sizes->GetWindListDlgWidth(), sizes->GetWindListDlgHeight());
    PlaceDialog(*this, saved);
}

void CWindListDlg::OnOK()
{
    // The geometry is read before the base class handles OK; without preferences the dialog just
    // closes.
    if (theAllPrefs) {
        CDialogWndSizePrefs& sizes = *theAllPrefs->GetDialogWndSizePrefs();
        sizes.SetWindListDlgX(x());
        sizes.SetWindListDlgY(y());
        sizes.SetWindListDlgWidth(width());
        sizes.SetWindListDlgHeight(height());
        theAllPrefs->Save();
    }
    CDialog::OnOK();
}
