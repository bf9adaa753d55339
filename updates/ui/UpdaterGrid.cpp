/*
 * Wraps a Qt table so that callers count item rows from 1, while columns still count from 0. Row
 * numbers are converted where the table is touched: 1 is taken off on the way in and added to
 * clicks and the selected row on the way out. Setters go through CellAt, which creates a missing
 * cell; getters read without creating one and return a default.
 */
#include "UpdaterGrid.h"

#include "QtText.h"

#include <QFont>
#include <QHeaderView>

#include <algorithm>

namespace {

// The tick is kept under its own role, so IsChecked does not depend on whether a picture or a
// character shows it.
constexpr int kCheckedRole = Qt::UserRole + 1;
constexpr int kCellFontPx = 16;

} // namespace

CUpdaterGrid::CUpdaterGrid(int controlId, const std::vector<SColumn>& columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent)
{
    setObjectName(QString::number(controlId));
    QFont cellFont("Arial");
    cellFont.setPixelSize(kCellFontPx);
    setFont(cellFont);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setStyleSheet("QTableView { gridline-color: rgb(192,192,192); }");
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    for (int c = 0; c < columnCount(); ++c) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[c].title));
        header->setTextAlignment((columns[c].rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, header);
        setColumnWidth(c, columns[c].widthPx);
        // Kept for CellAt, which creates cells later and aligns them like their header.
        m_rightAligned.push_back(columns[c].rightAligned);
    }
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (m_onClick)
            m_onClick(row + 1);
    });
}

void CUpdaterGrid::SetHeaderPicture(const QPixmap& picture)
{
    if (QTableWidgetItem* header = horizontalHeaderItem(0))
        header->setIcon(QIcon(picture));
}

// Columns grow but never shrink: the widths are saved before Qt fits the contents, so a column of
// 100 stays 100 for contents of 60 and becomes 140 for contents of 140.
void CUpdaterGrid::FitColumns()
{
    std::vector<int> widthsPx;
    for (int c = 0; c < columnCount(); ++c)
        widthsPx.push_back(columnWidth(c));
    resizeColumnsToContents();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::max(columnWidth(c), widthsPx[static_cast<std::size_t>(c)]));
}

// The row must already exist in the table. setItem passes the new cell to the table, which owns
// and deletes it.
QTableWidgetItem* CUpdaterGrid::CellAt(int row, int column)
{
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment((m_rightAligned[column] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        setItem(row - 1, column, cell);
    }
    return cell;
}

void CUpdaterGrid::SetText(int row, int column, const std::string& text)
{
    CellAt(row, column)->setText(ToQString(text));
}

// Gives 0 when nothing is selected, which cannot be mistaken for a row since they start at 1.
int CUpdaterGrid::GetSelectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? 0 : ranges.front().topRow() + 1;
}

// A row out of range, 0 included, just clears the selection. The click handler does not run, as
// cellClicked comes from the mouse alone.
void CUpdaterGrid::SelectItemRow(int row)
{
    clearSelection();
    if (row >= 1 && row <= rowCount())
        selectRow(row - 1);
}

std::string CUpdaterGrid::GetText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text().toStdString() : std::string();
}

// Splits 0xRRGGBB into its bytes: 0xF05050 becomes 240, 80, 80. Missing cells are created, so the
// whole row is painted.
void CUpdaterGrid::SetRowColour(int row, unsigned rgb)
{
    const QColor colour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    for (int c = 0; c < columnCount(); ++c)
        CellAt(row, c)->setBackground(colour);
}

// Reads the first column as the colour of the row, since SetRowColour paints all columns alike.
// The mask drops the alpha byte that rgb() adds.
unsigned CUpdaterGrid::GetRowColour(int row) const
{
    const QTableWidgetItem* cell = item(row - 1, 0);
    return cell ? static_cast<unsigned>(cell->background().color().rgb() & 0xFFFFFF) : 0xFFFFFF;
}

// Replaces the text of column 0 in either case, so a grid with ticks must keep its own text in
// other columns. The check character is used when no picture has been set.
void CUpdaterGrid::SetChecked(int row, bool checked)
{
    QTableWidgetItem* cell = CellAt(row, 0);
    cell->setData(kCheckedRole, checked);
    cell->setIcon(checked ? QIcon(m_checkPicture) : QIcon());
    cell->setText(checked && m_checkPicture.isNull() ? QString::fromUtf8("\u2713") : QString());
}

bool CUpdaterGrid::IsChecked(int row) const
{
    const QTableWidgetItem* cell = item(row - 1, 0);
    return cell && cell->data(kCheckedRole).toBool();
}
