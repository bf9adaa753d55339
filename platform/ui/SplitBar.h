#pragma once
// The bar between the two panes of a split window, and the marker that shows
// where a drag would put it. A drag is reported to the split window as it
// goes: its start, each move and its end, each with the distance from the
// press point across the bar.

#include "Types.h"

#include <QWidget>

class CSplitWnd;

class CSplitBar : public QWidget {
public:
    CSplitBar(CSplitWnd* splitWnd, bool visible);

    bool IsDragging() const { return m_bDragging; }
    // Takes the split window's orientation: with the panes one above the
    // other the bar is horizontal and shows the north-south sizing cursor.
    void SyncOrientation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // 5000 plus the press coordinate less the current one, across the bar.
    WPARAM DragParam(const QPoint& current) const;

    CSplitWnd* m_pSplitWnd;
    bool m_bTopBottom = false;
    bool m_bDragging = false;
    int m_nStartX = 0;
    int m_nStartY = 0;
};
