/*
 * Keeps a table's columns fitted to its width and to its heading texts. Most changes to columns,
 * headings or font end in FillStretchColumn, which gives one chosen column the width the others
 * leave. Cell items are made on first writing, so the readers take a missing item for an empty
 * cell. SetScaledColumnWidth does not refill the stretch column, so a caller that changes widths
 * calls FillStretchColumn afterwards.
 */
#include "InFlightGridCtrl.h"

#include "InflightGridCell.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

CInFlightGridCtrl::CInFlightGridCtrl(QWidget* parent) : QTableWidget(0, 0, parent)
{
    setItemDelegate(new CInflightGridCell(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kDefaultCellHeight);
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    // The handler is looked up at each click, so it can be set or replaced after construction;
    // until then clicks do nothing.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (m_onClick)
            m_onClick(row, column);
    });
}

CInFlightGridCtrl::~CInFlightGridCtrl() = default;

void CInFlightGridCtrl::SetRowCount(int rows)
{
    setRowCount(rows);
    // Rows just added may fall within the heading rows and need their look. It also lets an owner
    // set the fixed count while the grid still has no rows.
    SetFixedRowCount(m_fixedRows);
}

void CInFlightGridCtrl::SetColumnCount(int columns)
{
    setColumnCount(columns);
    SetFixedRowCount(m_fixedRows);
    FillStretchColumn();
}

void CInFlightGridCtrl::SetFixedRowCount(int rows)
{
    m_fixedRows = rows;
    for (int row = 0; row < std::min(rows, rowCount()); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            QTableWidgetItem* item = Item(row, column);
            // Enabled without being selectable: a click on a heading is still reported but does
            // not select the row.
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(palette().button());
        }
    }
}

QTableWidgetItem* CInFlightGridCtrl::Item(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // The table owns the item from here on.
        setItem(row, column, cell);
    }
    return cell;
}

void CInFlightGridCtrl::SetItemText(int row, int column, const std::string& text)
{
    // Without this check Item would make an item for a cell the table does not have.
    if (row >= rowCount() || column >= columnCount())
        return;
    Item(row, column)->setText(ToQString(text));
    if (row < m_fixedRows)
        FitHeadings();
}

std::string CInFlightGridCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text().toStdString() : std::string();
}

// The cell keeps the bare pointer, so the picture must outlive its use here. The const is cast
// away just to fit a void pointer, and GetItemPicture puts it back.
void CInFlightGridCtrl::SetItemPicture(int row, int column, const CGDImage* picture)
{
    if (row < rowCount() && column < columnCount())
        Item(row, column)->setData(CInflightGridCell::kPictureRole,
                                   QVariant::fromValue(static_cast<void*>(const_cast<CGDImage*>(picture))));
}

const CGDImage* CInFlightGridCtrl::GetItemPicture(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? static_cast<const CGDImage*>(cell->data(CInflightGridCell::kPictureRole).value<void*>()) : nullptr;
}

void CInFlightGridCtrl::SetStretchColumn(int column)
{
    m_stretchColumn = column;
    FillStretchColumn();
}

// A stretch column chosen before it exists is skipped here and filled once SetColumnCount adds it.
// With a viewport of 386 and two other columns of 70, it gets 246; when the others need more than
// the viewport, it shrinks to 0.
void CInFlightGridCtrl::FillStretchColumn()
{
    if (m_stretchColumn < 0 || m_stretchColumn >= columnCount())
        return;
    int others = 0;
    for (int column = 0; column < columnCount(); ++column) {
        if (column != m_stretchColumn)
            others += columnWidth(column);
    }
    setColumnWidth(m_stretchColumn, std::max(0, viewport()->width() - others));
    viewport()->update();
}

// The cast drops the fraction: 15 gives 10, not 11.
int CInFlightGridCtrl::ScaledWidth(int width)
{
    return static_cast<int>(width * kColumnWidthScale);
}

void CInFlightGridCtrl::SetScaledColumnWidth(int column, int width)
{
    setColumnWidth(column, std::max(ScaledWidth(width), HeadingWidth(column)));
}

void CInFlightGridCtrl::SetFontHeight(int height)
{
    m_fontHeight = height;
    FitHeadings();
    viewport()->update();
}

QFont CInFlightGridCtrl::GetCellFont() const
{
    QFont font("Arial");
    font.setPixelSize(m_fontHeight);
    font.setWeight(QFont::Normal);
    return font;
}

// Returns the widest heading text plus margins, or 0 when the column has no heading text, which
// leaves its design width to decide. The hinting allowance is 5 pixels at a font height of 20 and
// 4 at 18.
int CInFlightGridCtrl::HeadingWidth(int column) const
{
    const QFontMetrics metrics(GetCellFont());
    // The style's text margin on either side, the grid line, and room for
    // the glyphs' hinting, which differs a pixel or two between screens.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1 +
                        m_fontHeight / 4;
    int needed = 0;
    for (int row = 0; row < std::min(m_fixedRows, rowCount()); ++row) {
        if (const QTableWidgetItem* cell = item(row, column); cell && !cell->text().isEmpty())
            needed = std::max(needed, metrics.horizontalAdvance(cell->text()) + margins);
    }
    return needed;
}

// Columns are widened here but not narrowed, so a smaller font keeps the earlier widths. A column
// of 70 whose heading needs 85 grows to 85, and the stretch column gives up the 15.
void CInFlightGridCtrl::FitHeadings()
{
    for (int column = 0; column < columnCount(); ++column) {
        if (column != m_stretchColumn && columnWidth(column) < HeadingWidth(column))
            setColumnWidth(column, HeadingWidth(column));
    }
    FillStretchColumn();
}

void CInFlightGridCtrl::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the scroll bars first, which can change the viewport width measured
    // next.
    QTableWidget::resizeEvent(event);
    FillStretchColumn();
}
