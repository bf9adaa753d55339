#pragma once
// One special-use or terminal airspace outline of the OpenGL map: a polyline
// through points that live elsewhere (the airspace list's cached shapes, or
// an array the terminal pass keeps as long as the item).

#include "ChartPoint.h"
#include "CoreObject.h"
#include "OpenGLColor.h"

#include <cstdint>

class CChartPointListGL : public CCoreObject {
public:
    // The points are not copied: they must outlive the item.
    void SetPoints(const CChartPoint* points, int count);
    // 0x00RRGGBB at alpha 0.7, solid again.
    void SetColor(std::uint32_t rgb);
    void SetDashed(bool dashed);

    const CChartPoint* GetPoints() const { return m_pPoints; }
    int GetCount() const { return m_count; }
    const COpenGLColor& GetColor() const { return m_color; }
    // Drawn only with some points, and fewer than the compositor's buffer holds.
    bool IsDrawable() const;

private:
    const CChartPoint* m_pPoints = nullptr;
    int m_count = 0;
    COpenGLColor m_color;
};
