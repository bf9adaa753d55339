#pragma once
// A world map turned clockwise about its centre (track-up maps) and shifted
// into a view rectangle, the smallest upright image that holds the turned
// map. Pixels of this system are view pixels.

#include "CoordSystem.h"

class CRotatedCoordSystem : public CCoordSystem {
public:
    // Empty view and angle 0 until SetRotation or SetViewRotation.
    CRotatedCoordSystem();
    CRotatedCoordSystem(const CChartRect& chartRect, const RECT& pixelRect);

    // The view rectangle, not the unrotated pixel rectangle.
    RECT GetPixelRect() const override;
    // The bounding rectangle of the view rectangle's four corners.
    void PixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const override;
    // Same as PointToPixel: no rounding here.
    POINT LatLonToPixel(double latitude, double longitude) const override;
    POINT PointToPixel(const CChartPoint& point) const override;
    void PixelToPoint(const POINT& pixel, CChartPoint& point) const override;

    // Stores the angle and sizes the view to hold the turned map.
    void SetRotation(double angleDeg) override;
    void SetZoomLevel(int level, bool tiled) override;
    // Stores the angle with a view rectangle of the caller's choosing.
    void SetViewRotation(double angleDeg, const RECT& viewRect);

    // Turns a map pixel about the map centre so that the direction of the
    // angle points straight up, and back.
    void RotateToView(POINT& pixel) const;
    void RotateFromView(POINT& pixel) const;
    // As RotateToView, but the pixel is taken by its middle and turned
    // about the middle of the frame's square over the pixel grid
    // (FrameSquareOf): the pixel whose colour the turned frame shows there.
    void RotatePixelMiddleToView(POINT& pixel) const;
    // Map pixel to view pixel and back.
    void MapToView(POINT& pixel) const;
    void ViewToMap(POINT& pixel) const;

    void UnrotatedPixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const;

private:
    void Rotate(POINT& pixel, double byDeg) const;
    static void RotateAbout(POINT& pixel, double cx, double cy, double byDeg);
    void CentreOn(const RECT& viewRect);
    // Moves the pixel by (to - from), pinned to the pixel range.
    static void Shift(POINT& pixel, const POINT& to, const POINT& from);

    RECT m_viewRect{};
    POINT m_viewCenter{};
    POINT m_mapCenter{};
    double m_angleDeg = 0;  // clockwise
};
