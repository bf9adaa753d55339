#pragma once
// The route list: one row per trip point and the insertion row, drawn from
// the trip itself. A press and drag selects the points covered, a click on
// the insertion row asks for a new point, a right click opens the point's
// commands.

#include "RouteListRows.h"

#include <QListWidget>

#include <functional>
#include <memory>

class CEntireRouteList;
class CIconList;
class QMenu;

class CRouteListBox : public QListWidget {
public:
    // Menu command ids.
    static constexpr int kInsertBefore = 32793;
    static constexpr int kInsertAfter = 32789;
    static constexpr int kCenterOnMap = 32791;
    static constexpr int kInformation = 32790;
    static constexpr int kWebInfo = 32822;
    static constexpr int kDirectory = 32889;
    static constexpr int kApproaches = 32821;
    static constexpr int kLandNearby = 32855;
    static constexpr int kLand = 32856;
    static constexpr int kDelete = 32792;

    explicit CRouteListBox(QWidget* parent = nullptr);
    ~CRouteListBox() override;

    // The trip (not owned) and the icons the rows show (may be null).
    void SetTrip(CEntireRouteList* trip);
    void SetIcons(const CIconList* icons) { m_pIcons = icons; }
    CEntireRouteList* GetTrip() const { return m_pTrip; }
    // Whether a GPS receiver is active; while it is, the trip's active
    // point is marked by the insertion icon turned round.
    void SetDeviceActive(std::function<bool()> deviceActive) { m_deviceActive = std::move(deviceActive); }

    // One item per row, as the trip has them now.
    void Refill();
    // The commands for the first selected point; null when none is selected.
    QMenu* BuildContextMenu();
    void OnMenuCommand(int id);
    // The main menu's route-list entries, passed on by the view: carried
    // out on the selection, or enabled when they can be.
    void OnAppNotify(int code, void* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool UpdateSelection();
    int FirstSelectedPoint() const;
    int SelectedCount() const;
    void DrawRow(QPainter& painter, int row);

    CEntireRouteList* m_pTrip = nullptr;
    std::unique_ptr<CRouteListRows> m_pRows;
    const CIconList* m_pIcons = nullptr;
    std::function<bool()> m_deviceActive;
    std::unique_ptr<QMenu> m_pMenu;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    bool m_bDragging = false;
    bool m_bRightDown = false;
};
