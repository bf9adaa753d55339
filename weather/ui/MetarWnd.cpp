#include "MetarWnd.h"

#include "QtText.h"
#include "WeatherCommon.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The report as received, often wider than the list: its whole text is also
// its tip.
constexpr int kRawReportColumn = SMetarRow::kColumnCount - 1;

QColor CategoryColour(int category)
{
    switch (category) {
    case CWeatherCommon::kCategoryMVFR:
        return QColor(255, 255, 0);
    case CWeatherCommon::kCategoryIFR:
        return QColor(255, 0, 0);
    case CWeatherCommon::kCategoryLIFR:
        return QColor(255, 0, 255);
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace

CMetarWnd::CMetarWnd(QWidget* parent) : QWidget(parent), m_pGrid(new QTableWidget(0, SMetarRow::kColumnCount, this))
{
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->verticalHeader()->hide();
    QStringList headers;
    for (int column = 0; column < SMetarRow::kColumnCount; ++column) {
        headers << QString::fromLatin1(CMetarTable::kHeaders[column]);
    }
    m_pGrid->setHorizontalHeaderLabels(headers);
    m_pGrid->setWordWrap(false);
    // A long report is wider than the list: scrolling by pixels reaches its
    // end, which scrolling by columns never does.
    m_pGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pGrid->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
}

void CMetarWnd::SetMetarList(const CMetarList* list)
{
    m_bHasSource = list != nullptr;
    m_table = CMetarTable(list);
}

void CMetarWnd::RefreshAll()
{
    if (m_bHasSource)
        Fill(m_table.All());
}

void CMetarWnd::RefreshWithin(int radiusNm)
{
    m_pGrid->setRowCount(0);
    if (m_bHasSource)
        Fill(m_table.Within(m_centre, radiusNm));
}

void CMetarWnd::Fill(const std::vector<SMetarRow>& rows)
{
    m_pGrid->setRowCount(0);
    m_pGrid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < SMetarRow::kColumnCount; ++column) {
            auto* cell = new QTableWidgetItem(ToQString(rows[row].cells[column]));
            if (column <= 7)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == 0)
                cell->setForeground(CategoryColour(rows[row].flightCategory));
            if (column == kRawReportColumn)
                cell->setToolTip(cell->text());
            m_pGrid->setItem(row, column, cell);
        }
    }
    // Every column as wide as its header and its longest report, on one line.
    m_pGrid->resizeColumnsToContents();
}
