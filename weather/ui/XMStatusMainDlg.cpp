/*
 * Lists fixed product kinds with the time of day of the product the store holds for each. The
 * table kRows ties a grid row to a name and a product type, and its order is the order on screen.
 * OnInitDialog must create the cells before it calls Refresh, because SetRowTime writes into
 * existing items.
 */
#include "XMStatusMainDlg.h"

#include "XMCurrent.h"
#include "XMDataBlock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

namespace {

// The caption of a grid row and the product type the store is asked for.
struct SStatusRow {
    const char* name;
    int productType;
};
// Sized by kRowCount, so a new kind needs both changed: too many entries don't compile, too few
// leave a row with a null name.
const SStatusRow kRows[CXMStatusMainDlg::kRowCount] = {{"Radar", 1},   {"METAR", 5}, {"Lightning", 6},
                                                       {"AIRMET", 27}, {"SIGMET", 28}, {"TFR", 35},
                                                       {"Cloud Tops", 50}};

} // namespace

CXMStatusMainDlg::CXMStatusMainDlg(const CXMCurrent* store, QWidget* parent)
    : CDialog(kTemplateId, "Weather Status", parent), m_pStore(store),
      m_pGrid(new QTableWidget(kRowCount, 2, this))
{
    SetControlId(m_pGrid, kGridId);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->verticalHeader()->setDefaultSectionSize(m_pGrid->fontMetrics().height() + 6);
    m_pGrid->setHorizontalHeaderLabels({QStringLiteral("Element Type"), QStringLiteral("Time Stamp")});
    // The time column is 70 px, or wider where its heading needs it.
    m_pGrid->setColumnWidth(1, std::max(70, m_pGrid->horizontalHeader()->sectionSizeHint(1)));
    m_pGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, IDOK);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid);
    layout->addLayout(buttons);
    resize(260, 300);
}

void CXMStatusMainDlg::OnInitDialog()
{
    for (int row = 0; row < kRowCount; ++row) {
        m_pGrid->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(kRows[row].name)));
        // An empty item, which stays blank when there is no store or no product of this kind.
        m_pGrid->setItem(row, 1, new QTableWidgetItem);
    }
    Refresh();
}

void CXMStatusMainDlg::Refresh()
{
    if (m_pStore) {
        // One lock spans all rows, so the times belong to a single state of the store and no
        // product is replaced while it is read.
        const CSingleLock lock = m_pStore->ScopedLock();
        for (int row = 0; row < kRowCount; ++row)
            SetRowTime(row, m_pStore->GetProductOfType(kRows[row].productType));
    }
    m_pGrid->viewport()->update();
}

void CXMStatusMainDlg::SetRowTime(int row, const CXMDataBlock* product)
{
    if (!product)
        return;
    // Copied into a time_t because gmtime_r takes a pointer to one.
    const std::time_t stamp = product->m_time;
    std::tm utc{};
    ::gmtime_r(&stamp, &utc);
    // "17:53:00" needs 9 bytes with its terminator. The date isn't shown, so a product from
    // yesterday looks like one from today.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &utc);
    m_pGrid->item(row, 1)->setText(QString::fromLatin1(text));
}
