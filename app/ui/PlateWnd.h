#pragma once
// The image window of an approach plate: on a plate drawn to scale it draws
// the aircraft and keeps it centred while following; a plate that is not
// drawn to scale carries a red warning label at the top. Following stops
// for good at the pilot's first scroll or click.

#include "AppNotifyReceiver.h"
#include "GDImageWnd.h"

#include <vector>

class CChartPoint;
class CPlate;

class CPlateWnd : public CGDImageWnd, public CAppNotifyReceiver {
public:
    static constexpr const char* kNotGeoReferencedLabel = ">>> IMAGE NOT GEO-REFERENCED <<<";
    enum { kFollowOff = 0, kFollowCentre = 2 };

    explicit CPlateWnd(QWidget* parent = nullptr);

    // The plate stays the caller's (the plates database).
    void SetPlateRecord(const CPlate* plate);
    // SetZoom, and the map views hear of the change.
    void SetZoomPercent(int mode);
    // The hosting pane hands on the zoom choice, new fixes and track changes.
    int OnAppNotify(int code, void* data) override;

    const CPlate* GetPlateRecord() const { return m_pPlate; }
    bool HasLabel() const { return m_hasLabel; }
    int GetFollowMode() const { return m_followMode; }
    // Where the aircraft lies on the shown (turned, zoomed) image; (-1, -1)
    // when it is not on the plate.
    QPoint OwnShipPixel() const;
    // The GPS track's fixes on the plate, on the shown image, as drawn: on
    // a plate drawn to scale, with two fixes at least, and while a receiver
    // runs only when the moving map shows its track too.
    std::vector<QPoint> TrackPixels() const;

protected:
    void OnImageChanged() override;
    void OnUserScroll() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A position on the shown image; (-1, -1) off the plate.
    QPoint ShownPixel(const CChartPoint& position) const;
    void DrawTrack(QPainter& painter) const;
    void DrawOwnShip(QPainter& painter) const;

    const CPlate* m_pPlate = nullptr;
    bool m_hasLabel = false;
    int m_followMode = kFollowCentre;
};
