/*
 * Lets the widget's style draw every cell, after changing the option: a picture cell loses its
 * text and icon and gets the picture painted on top, another cell gets the grid's font.
 */
#include "InflightGridCell.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "InFlightGridCtrl.h"

#include <QApplication>
#include <QPainter>

CInflightGridCell::CInflightGridCell(CInFlightGridCtrl* grid) : QStyledItemDelegate(grid), m_pGrid(grid) {}

void CInflightGridCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // A cell without this data gives null and is drawn as text.
    const auto* picture = static_cast<const CGDImage*>(index.data(kPictureRole).value<void*>());
    if (picture) {
        // The background and the focus as usual, then the picture alone.
        cell.text.clear();
        cell.icon = QIcon();
    } else {
        cell.font = m_pGrid->GetCellFont();
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (picture) {
        const QRect& r = option.rect;
        // QRect's right() is the last pixel inside, hence the 1: a cell from 0 to 99 has its
        // middle at 50, and a picture 40 wide starts at 30.
        const int x = (r.left() + r.right() + 1) / 2 - picture->GetWidth() / 2;
        PaintGDImage(*painter, QPoint(x, r.top() + 2), *picture);
    }
}
