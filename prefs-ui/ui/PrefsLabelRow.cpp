/*
 * Draws a row's boxed label by hand and lines the level editors up to the right of it.
 */
#include "PrefsLabelRow.h"

#include <QPainter>

void CPrefsLabelRow::SetRow(const QString& label, bool heading)
{
    m_label = label;
    m_heading = heading;
    update();
}

void CPrefsLabelRow::PlaceEditors(const std::vector<QWidget*>& editors, int editorHeight)
{
    // Columns step by 46 pixels but editors are 47 wide, so neighbours share one: level 0 covers x
    // 140 to 186 and level 1 starts at 186.
    for (int level = 0; level < static_cast<int>(editors.size()); ++level)
        editors[level]->setGeometry(140 + 46 * level, 0, 47, editorHeight);
}

void CPrefsLabelRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 141, height() - 1);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(m_heading);
    painter.setFont(font);
    painter.drawText(QRect(m_heading ? 2 : 10, 1, 131, height() - 2), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}
