#pragma once
// How a cell of the cockpit's grid is drawn: as any table cell, but its
// text in Arial at the grid's font height, and a cell holding a picture
// shows only the picture, centred at the top.

#include <QStyledItemDelegate>

class CInFlightGridCtrl;

class CInflightGridCell : public QStyledItemDelegate {
public:
    // The item data role that holds the cell's picture (a CGDImage*).
    static constexpr int kPictureRole = Qt::UserRole + 1;

    explicit CInflightGridCell(CInFlightGridCtrl* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CInFlightGridCtrl* m_pGrid;
};
