#pragma once
// The whole world mapped onto the pixel size of one zoom level.

#include "ChartCoordObject.h"

class CCoordSystem : public CChartCoordObject {
public:
    // The world at map zoom level 1.
    CCoordSystem();

    // Plain world maps do not rotate; the track-up system does.
    virtual void SetRotation(double angleDeg);
    // The pixel rectangle becomes (0, 0, width, height) of the level, from
    // the tiled-background table when tiled is set; 0 x 0 for an unknown level.
    virtual void SetZoomLevel(int level, bool tiled);

    int GetZoomLevel() const { return m_zoomLevel; }
    void Copy(const CCoordSystem& other);

protected:
    int m_zoomLevel = 0;
};
