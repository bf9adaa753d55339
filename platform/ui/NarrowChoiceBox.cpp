#include "NarrowChoiceBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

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
    // The label is drawn a pixel in from each side of the field.
    return fontMetrics().elidedText(choice, Qt::ElideRight, field.width() - 2);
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

void CNarrowChoiceBox::FitOpenListToEntries()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
}
