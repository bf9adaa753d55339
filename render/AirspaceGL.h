#pragma once
// One raster chart's coverage outline on the OpenGL map: its own polyline
// in degrees.

#include "ChartPoint.h"
#include "CoreList.h"
#include "CoreObject.h"
#include "OpenGLColor.h"

#include <cstdint>

class CAirspaceGL : public CCoreObject {
public:
    // Deletes the points.
    ~CAirspaceGL() override;

    void AddPoint(const CChartPoint& point);
    // 0x00RRGGBB at alpha 0.7, solid.
    void SetColor(std::uint32_t rgb);

    // CChartPoint items.
    const CCoreList& GetPoints() const { return m_points; }
    const COpenGLColor& GetColor() const { return m_color; }
    // Drawn only with some points, and fewer than the compositor's buffer holds.
    bool IsDrawable() const;

private:
    CCoreList m_points;
    COpenGLColor m_color;
};
