#pragma once
// The "Local" page of the waypoint information: the point's facts painted on
// grey, with an airport's diagram in the top right corner (below the facts
// when the page is too narrow for both side by side), scrolled when the
// diagram reaches below the page.

#include <QWidget>

class CWaypoint;
class QScrollBar;

class CInfoCoreDlg : public QWidget {
public:
    static constexpr int kTemplateId = 180;

    explicit CInfoCoreDlg(QWidget* parent);

    // Not owned; the caller keeps it alive while the page shows it.
    void SetWaypoint(const CWaypoint* point) { m_pWaypoint = point; }

    // Where a diagram of the given size goes on a page of that width whose
    // facts end at factsRight and factsBottom: in the top right corner when
    // it leaves them clear, else below them, so that it never covers them.
    static QPoint DiagramOrigin(int pageWidth, const QSize& diagram, int factsRight, int factsBottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage LoadDiagram() const;
    // The right and bottom edges of the title and fact rows, unscrolled.
    QPoint FactsExtent() const;
    void UpdateScrollRange();

    const CWaypoint* m_pWaypoint = nullptr;
    QScrollBar* m_pScroll;
};
