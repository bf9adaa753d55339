/*
 * Shows one row per item of a check list and ticks items by mouse or space bar. The marks belong
 * to the check list: ToggleItem changes them there, and the delegate reads them back at each
 * paint, so a change needs only a repaint. Row numbers serve directly as item indexes, so
 * FillItems has to follow SetItemList or a change in the number of items.
 */
#include "CheckListItemBox.h"

#include "CheckList.h"
#include "CheckListItem.h"
#include "QtText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws one item: the selection colours, the red tick of a ticked item and
// its text in bold italic, else the text alone.
class CItemDelegate : public QStyledItemDelegate {
public:
    CItemDelegate(CCheckListItemBox* box) : QStyledItemDelegate(box), m_pBox(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CCheckList* list = m_pBox->GetItemList();
        // Rows left over from a longer list have no item behind them and are not painted.
        if (!list || index.row() >= list->GetSize())
            return;
        const CCheckListItem* item = list->GetItem(index.row());
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : QBrush(Qt::white));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        if (item->GetMark()) {
            // The tick is bold but upright, so it gets its own copy of the font before the text's
            // font turns italic as well.
            QFont tick = font;
            tick.setBold(true);
            painter->setFont(tick);
            painter->setPen(QColor(255, 0, 0));
            painter->drawText(option.rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QString(QChar(0x2714)));
            font.setBold(true);
            font.setItalic(true);
        }
        painter->setFont(font);
        painter->setPen(selected ? Qt::white : Qt::black);
        painter->drawText(option.rect.adjusted(CCheckListItemBox::kTextLeft, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          ToQString(item->GetDesc()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, CCheckListItemBox::kItemHeight};
    }

private:
    CCheckListItemBox* m_pBox;
};

} // namespace

CCheckListItemBox::CCheckListItemBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CItemDelegate(this));
}

void CCheckListItemBox::SetItemList(CCheckList* list)
{
    m_pList = list;
}

void CCheckListItemBox::FillItems()
{
    clear();
    for (int i = 0; m_pList && i < m_pList->GetSize(); ++i)
        addItem(ToQString(m_pList->GetItem(i)->GetDesc()));
}

// Any nonzero mark counts as ticked and goes to 0; an index outside the list is ignored.
void CCheckListItemBox::ToggleItem(int index)
{
    if (!m_pList || index < 0 || index >= m_pList->GetSize())
        return;
    CCheckListItem* item = m_pList->GetItem(index);
    item->SetMark(item->GetMark() ? 0 : 1);
    viewport()->update();
}

void CCheckListItemBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A release below the last row gives an invalid index and ticks nothing.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            ToggleItem(index.row());
    }
    QListWidget::mouseReleaseEvent(event);
}

void CCheckListItemBox::keyPressEvent(QKeyEvent* event)
{
    // Space is taken over only when there is a row to tick; other keys, such as the arrows, keep
    // the list widget's own handling.
    if (event->key() != Qt::Key_Space || !m_pList || m_pList->GetSize() == 0 || currentRow() < 0) {
        QListWidget::keyPressEvent(event);
        return;
    }
    const int row = currentRow();
    ToggleItem(row);
    // With three items, space on row 0 moves to row 1, and on row 2 back to row 0, since 3 < 3
    // fails.
    setCurrentRow(row + 1 < m_pList->GetSize() ? row + 1 : 0);
}
