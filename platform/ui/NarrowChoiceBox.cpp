#include "NarrowChoiceBox.h"

#include <QAbstractItemView>
#include <QAbstractItemDelegate>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

CNarrowChoiceBox::CNarrowChoiceBox(const QStringList& choices, QWidget* parent) : QComboBox(parent)
{
    setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; } QComboBox::drop-down { width: 10px; }"));
    addItems(choices);
    FitOpenListToEntries();
    setToolTip(currentText());
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

QString CNarrowChoiceBox::ShownText(const QString& choice) const
{
    if (isEditable())
        return choice;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn a pixel in from each side of the field. A text
    // whose ink fits is drawn whole though its advance runs a pixel past
    // ("Term" in a level's column).
    const int roomPx = field.width() - 2;
    const QRect ink = fontMetrics().tightBoundingRect(choice);
    if (ink.left() >= 0 && ink.right() < roomPx)
        return choice;
    return fontMetrics().elidedText(choice, Qt::ElideRight, roomPx);
}

void CNarrowChoiceBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText(option.currentText);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CNarrowChoiceBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitOpenListToEntries();
}

void CNarrowChoiceBox::showPopup()
{
    FitOpenListToEntries();
    QComboBox::showPopup();
}

void CNarrowChoiceBox::FitOpenListToEntries()
{
    // The list's item painter sizes an entry round the room its text is
    // given (a menu-like list sizes round the cell it is handed, not round
    // the text): it is handed each text's own width.
    const QAbstractItemView& list = *view();
    const QFontMetrics metrics(list.font());
    int widestPx = 0;
    for (int entry = 0; entry < count(); ++entry) {
        const QModelIndex index = model()->index(entry, modelColumn(), rootModelIndex());
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.font = list.font();
        option.fontMetrics = metrics;
        option.rect = QRect(0, 0, metrics.horizontalAdvance(itemText(entry)), metrics.height());
        if (!itemIcon(entry).isNull())
            option.rect.setWidth(option.rect.width() + iconSize().width() + 4);
        widestPx = std::max(widestPx, list.itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // A long list scrolls, and its scroll bar takes room from the entries.
    if (count() > maxVisibleItems())
        widestPx += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    view()->setMinimumWidth(widestPx + 2 * list.frameWidth());
}
