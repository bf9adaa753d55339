/*
 * Draws one settings row and turns mouse clicks into level changes. SetRow and SetLevels store
 * what paintEvent shows, and mousePressEvent passes the click's x to ApplyClick, which edits the
 * levels in place. Painting and hit testing share the same cell constants, so a changed width
 * moves both together. The levels live in the widget until a caller fetches them with GetLevels.
 */
#include "PrefsCtrl.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCellsLeft = 140;
constexpr int kCellWidth = 46;
constexpr int kLeftBoxWidth = 15;    // up to 155 in the first column
constexpr int kRightBoxStart = 31;   // from 171 in the first column

// Columns count from 0, so zoom level 3 is column 2 and starts at 140 + 46 * 2 = 232.
int CellLeft(int column)
{
    return kCellsLeft + kCellWidth * column;
}

} // namespace

CPrefsCtrl::CPrefsCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PrefsCtrl"));
}

void CPrefsCtrl::SetRow(const QString& label, bool heading, int highlightedLevel, bool hasCells)
{
    m_label = label;
    m_heading = heading;
    m_highlightedLevel = highlightedLevel;
    m_hasCells = hasCells;
    update();
}

void CPrefsCtrl::SetLevels(const Levels& levels)
{
    m_levels = levels;
    update();
}

bool CPrefsCtrl::ApplyClick(int x, Levels& levels)
{
    for (int column = 0; column < kLevelCount; ++column) {
        const int left = CellLeft(column);
        // Both edges are excluded: column 2 takes x from 233 to 277, and a click on the line at
        // 232 or 278 changes nothing.
        if (x <= left || x >= left + kCellWidth)
            continue;
        // The clicked level is flipped and the others in its range are set to the same value, not
        // flipped one by one. In column 2, x = 240 lies in the left box (below 247): if level 3
        // was off, levels 1 to 3 all become 1. x = 250 changes level 3 alone, and x = 270 (above
        // 263) sets levels 3 to 8.
        const int value = levels[column] ? 0 : 1;
        levels[column] = value;
        if (x > left + kRightBoxStart)
            for (int higher = column + 1; higher < kLevelCount; ++higher)
                levels[higher] = value;
        else if (x < left + kLeftBoxWidth)
            for (int lower = 0; lower < column; ++lower)
                levels[lower] = value;
        return true;
    }
    return false;
}

void CPrefsCtrl::mousePressEvent(QMouseEvent* event)
{
    if (m_hasCells && event->button() == Qt::LeftButton && ApplyClick(event->position().toPoint().x(), m_levels))
        update();
}

void CPrefsCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(Qt::black);
    if (m_hasCells) {
        painter.drawRect(0, 0, width() - 1, bottom);
        painter.fillRect(kCellsLeft, 0, width() - kCellsLeft, height(), Qt::white);
        painter.drawRect(kCellsLeft, 0, width() - 1 - kCellsLeft, bottom);
        for (int column = 0; column < kLevelCount; ++column) {
            const int left = CellLeft(column);
            painter.drawLine(left, 0, left, 16);
            // Starts one pixel in to keep the column line visible; in the first column this fills
            // 141 to 154, the pixels that ApplyClick takes as the left box.
            painter.fillRect(left + 1, 1, kLeftBoxWidth - 1, height() - 2, QColor(228, 192, 192));
            painter.fillRect(left + kRightBoxStart, 1, kCellWidth - kRightBoxStart, height() - 2, QColor(192, 192, 228));
        }
        // The level is 1-based and the columns 0-based; 0 or a level beyond the last tints
        // nothing.
        if (m_highlightedLevel >= 1 && m_highlightedLevel <= kLevelCount) {
            const int left = CellLeft(m_highlightedLevel - 1);
            const QRect band(left + kLeftBoxWidth, 1, kRightBoxStart - kLeftBoxWidth, height() - 2);
            painter.fillRect(band, QColor(228, 228, 255));
            // An outline with a one-pixel pen reaches one pixel past the rectangle's size, so it
            // is shrunk to stay inside the band.
            painter.drawRect(band.adjusted(0, 0, -1, -1));
        }
    } else {
        painter.drawRect(0, 0, kCellsLeft + 1, bottom);
    }
    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(14);
    label.setBold(m_heading);
    painter.setFont(label);
    painter.drawText(QRect(m_heading ? 2 : 10, 1, kCellsLeft, height() - 1), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (!m_hasCells)
        return;
    QFont mark(QStringLiteral("Times New Roman"));
    mark.setPixelSize(16);
    mark.setBold(true);
    painter.setFont(mark);
    painter.setPen(Qt::red);
    // The marks come last so that the cell colours and the tinted band cannot cover them.
    for (int column = 0; column < kLevelCount; ++column)
        if (m_levels[column])
            painter.drawText(QRect(CellLeft(column) + 18, 0, 14, height()), Qt::AlignCenter, QStringLiteral("X"));
}
