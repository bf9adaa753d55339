#include "ListCtrlEx.h"

#include "QtText.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws each cell's text shortened to its column, left-aligned once cut.
class CShortenedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* cell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(cell, index);
        const int margin = index.column() == 0 ? CListCtrlEx::kFirstColumnMargin : CListCtrlEx::kColumnMargin;
        const QFontMetrics metrics(cell->font);
        const std::string text = FromQString(cell->text);
        const std::string shown = CListCtrlEx::ShortenText(
            text, cell->rect.width(), margin,
            [&metrics](const std::string& part) { return metrics.horizontalAdvance(ToQString(part)); });
        if (shown != text.substr(0, CListCtrlEx::kMaxTextLength))
            cell->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        cell->text = ToQString(shown);
        cell->textElideMode = Qt::ElideNone;
    }
};

} // namespace

std::string CListCtrlEx::ShortenText(const std::string& text, int width, int margin,
                                     const std::function<int(const std::string&)>& measure)
{
    // Each try measures a prefix anew, so the text is bounded first: a cell
    // of any length must not hold the whole list up.
    const std::string read = text.substr(0, kMaxTextLength);
    if (read.empty() || measure(read) + margin <= width)
        return read;
    const int ellipsis = measure("...");
    std::size_t length = read.size() - 1;
    while (length > 1 && measure(read.substr(0, length)) + margin + ellipsis > width)
        --length;
    return read.substr(0, length) + "...";
}

CListCtrlEx::CListCtrlEx(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemDelegate(new CShortenedTextDelegate(this));
    SetFullRowSelect(true);
}

void CListCtrlEx::SetFullRowSelect(bool on)
{
    m_fullRowSelect = on;
    setAllColumnsShowFocus(on);
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    viewport()->update();
}

void CListCtrlEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, option, index);
    const int rowEnd = header()->length() - header()->offset();
    const int rightEdge = viewport()->width();
    if (!m_fullRowSelect || rowEnd >= rightEdge || !selectionModel()->isSelected(index))
        return;
    // The colour group the cells' own highlight is drawn in.
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->fillRect(QRect(rowEnd, option.rect.top(), rightEdge - rowEnd, option.rect.height()),
                      option.palette.brush(group, QPalette::Highlight));
}

QRegion CListCtrlEx::visualRegionForSelection(const QItemSelection& selection) const
{
    const QRegion rows = QTreeWidget::visualRegionForSelection(selection);
    if (!m_fullRowSelect)
        return rows;
    QRegion wide;
    for (const QRect& row : rows)
        wide += QRect(row.left(), row.top(), std::max(row.width(), viewport()->width() - row.left()), row.height());
    return wide;
}
