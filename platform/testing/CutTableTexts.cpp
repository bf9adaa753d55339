/*
 * Finds the header and cell texts of a table that its columns do not show whole. For each column
 * it first asks whether the column itself runs past the view, then measures the header's text,
 * then every cell's, with the same geometric test. A text whose tool tip equals it is passed over.
 * What is left comes back as lines holding the text and the column's width, in column order.
 */
#include "CutTableTexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace {

// Whether a text drawn in a column, as its alignment places it, lies whole
// inside the column's margins, inside the table's right edge, and within
// the height it has.
bool ShownWhole(const QTableWidget& table, int column, const QFontMetrics& metrics, const QString& text,
                int alignment, bool wraps, int marginPx, int heightPx)
{
    // The position is relative to the viewport. Alignment matters only for the table's edge: in a
    // column at 0, 100 px wide with margins of 4, a centred text of 60 px starts at 20 and ends at
    // 80, so a 70 px viewport cuts it, while left-aligned it ends at 64 and is whole.
    const int leftPx = table.columnViewportPosition(column) + marginPx;
    const int rightPx = table.columnViewportPosition(column) + table.columnWidth(column) - marginPx;
    const int flags = wraps ? Qt::TextWordWrap : 0;
    // The height of 100000 never limits the text, so the drawn height can be compared with the
    // row's. Without the wrap flag the width may exceed the rectangle given.
    const QRect drawn = metrics.boundingRect(QRect(0, 0, rightPx - leftPx, 100000), flags, text);
    int startPx = leftPx;
    if (alignment & Qt::AlignRight)
        startPx = rightPx - drawn.width();
    else if (alignment & Qt::AlignHCenter)
        startPx = leftPx + (rightPx - leftPx - drawn.width()) / 2;
    return drawn.width() <= rightPx - leftPx && drawn.height() <= heightPx
           && (ReachedByScrolling(table, table.columnWidth(column))
               || startPx + drawn.width() <= table.viewport()->width());
}

std::string Described(const QString& text, int widthPx)
{
    return text.toStdString() + " (" + std::to_string(widthPx) + " px)";
}

} // namespace

bool ReachedByScrolling(const QAbstractItemView& view, int columnWidthPx)
{
    // Scrolling by columns never shows the end of a column wider than the
    // view; scrolling by pixels reaches every part of it.
    return view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
           && (columnWidthPx <= view.viewport()->width()
               || view.horizontalScrollMode() == QAbstractItemView::ScrollPerPixel);
}

std::vector<std::string> CutTableTexts(const QTableWidget& table)
{
    std::vector<std::string> cut;
    const QHeaderView& header = *table.horizontalHeader();
    const int headerMarginPx = table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Qt's common style keeps the focus frame's margin plus one pixel on each side of an item's
    // text.
    const int cellMarginPx = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (int column = 0; column < table.columnCount(); ++column) {
        const int widthPx = table.columnWidth(column);
        const QTableWidgetItem* title = table.horizontalHeaderItem(column);
        const QString name = title ? title->text() : QStringLiteral("column %1").arg(column);
        // A column running past the edge is cut there, whatever it holds.
        if (table.columnViewportPosition(column) + widthPx > table.viewport()->width()
            && !ReachedByScrolling(table, widthPx))
            cut.push_back(Described(name + " past the edge", widthPx));
        else if (title && !header.isHidden() && title->toolTip() != title->text()
                 && !ShownWhole(table, column, QFontMetrics(header.font()), title->text(), title->textAlignment(),
                                (title->textAlignment() | header.defaultAlignment()) & Qt::TextWordWrap,
                                headerMarginPx, header.height()))
            cut.push_back(Described(title->text(), widthPx));
        for (int row = 0; row < table.rowCount(); ++row) {
            // A cell that was never given an item is null and has no text to cut.
            const QTableWidgetItem* cell = table.item(row, column);
            if (cell && cell->toolTip() != cell->text() && !ShownWhole(table, column, QFontMetrics(cell->font()), cell->text(), cell->textAlignment(),
                                    table.wordWrap(), cellMarginPx, table.rowHeight(row)))
                cut.push_back(Described(cell->text(), widthPx));
        }
    }
    return cut;
}
