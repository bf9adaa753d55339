/*
 * Draws a multiple-choice list whose rows show a check mark, a description and a code at fixed
 * pixel columns. AddRow stores both texts in one list item, the description as its display text
 * and the code under a role of its own. The delegate reads them back whenever a row is painted,
 * and takes the chosen state from the list's selection, so no separate flag has to be kept in
 * step.
 */
#include "SelectedWeatherBox.h"

#include "QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kCodeRole = Qt::UserRole;
const QColor kFocusColour(128, 128, 255);
// Blank pixels between a cut description and the code.
constexpr int kColumnGap = 6;
// A check mark; the symbol font's character 252.
const QString kCheckMark = QString(QChar(0x2713));

class CRowDelegate : public QStyledItemDelegate {
public:
    CRowDelegate(CSelectedWeatherBox::SColumns columns, QObject* parent)
        : QStyledItemDelegate(parent), m_columns(columns)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The two states are independent: selection changes the font and adds the mark, while
        // focus changes only the background.
        const bool chosen = option.state & QStyle::State_Selected;
        const bool focused = option.state & QStyle::State_HasFocus;
        const QRect row = option.rect;
        painter->save();
        painter->fillRect(row, focused ? kFocusColour : QColor(Qt::white));
        painter->setPen(Qt::black);
        QFont text(QStringLiteral("Arial"));
        text.setPixelSize(15);
        text.setBold(chosen);
        text.setItalic(chosen);
        if (chosen) {
            QFont symbol(text);
            symbol.setPixelSize(16);
            // The mark stays upright and of normal weight although the rest of a chosen row is
            // bold italic.
            symbol.setBold(false);
            symbol.setItalic(false);
            painter->setFont(symbol);
            painter->drawText(row.adjusted(m_columns.check, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, kCheckMark);
        }
        painter->setFont(text);
        // A long description is cut with an ellipsis before the code column,
        // which would otherwise be written over and unreadable.
        const int descriptionWidth = std::max(m_columns.code - m_columns.description - kColumnGap, 0);
        // Measured with the font just set, since bold text is wider and is cut earlier. With
        // kProductColumns the width is 250 - 25 - 6 = 219 pixels, with kChartColumns 230 - 20 - 6
        // = 204.
        const QString description = QFontMetrics(text, painter->device()).elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, descriptionWidth);
        painter->drawText(QRect(row.left() + m_columns.description, row.top(), descriptionWidth, row.height()),
                          Qt::AlignLeft | Qt::AlignTop, description);
        painter->drawText(row.adjusted(m_columns.code, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(kCodeRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CSelectedWeatherBox::kRowHeight};
    }

private:
    CSelectedWeatherBox::SColumns m_columns;
};

} // namespace

CSelectedWeatherBox::CSelectedWeatherBox(SColumns columns, QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    // Lets the view measure one row for all of them, which holds while sizeHint gives every row
    // the same height.
    setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so the box is made its parent to have it
    // deleted.
    setItemDelegate(new CRowDelegate(columns, this));
}

void CSelectedWeatherBox::AddRow(const std::string& description, const std::string& code, bool chosen)
{
    // Passing the list as parent inserts the item at the end at once; setSelected below has no
    // effect on an item outside a list.
    auto* item = new QListWidgetItem(ToQString(description), this);
    item->setData(kCodeRole, ToQString(code));
    item->setSelected(chosen);
}
