#pragma once
// One page of the full-screen waypoint information: a white page about the
// shown waypoint (not owned; null for none), drawn in large Arial text.

#include <QWidget>

#include <string>

class CWaypoint;

class CInflightFullPage : public QWidget {
public:
    explicit CInflightFullPage(QWidget* parent);

    virtual void SetWaypoint(const CWaypoint* point);
    const CWaypoint* GetWaypoint() const { return m_pWaypoint; }

    // The single-byte code-page text (degree signs and all) with its top-left
    // corner at (x, y), in black Arial whose character cell is that many pixels high.
    static void DrawText(QPainter& painter, int x, int y, int height, const std::string& text);

protected:
    // Draws over the white page while there is a waypoint.
    virtual void PaintWaypoint(QPainter& painter, const CWaypoint& point) = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    const CWaypoint* m_pWaypoint = nullptr;
};
