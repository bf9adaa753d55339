#pragma once
// The "Local" page of the waypoint information: the point's facts painted on
// grey, with an airport's diagram in the top right corner, scrolled when the
// diagram is taller than the page.

#include <QWidget>

class CWaypoint;
class QScrollBar;

class CInfoCoreDlg : public QWidget {
public:
    static constexpr int kTemplateId = 180;

    explicit CInfoCoreDlg(QWidget* parent);

    // Not owned; the caller keeps it alive while the page shows it.
    void SetWaypoint(const CWaypoint* point) { m_pWaypoint = point; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage LoadDiagram() const;
    void UpdateScrollRange();

    const CWaypoint* m_pWaypoint = nullptr;
    QScrollBar* m_pScroll;
};
