#pragma once
// A terminal airspace outline of the OpenGL map. Terminal boundaries are
// stored in micro-degrees, so the outline keeps its own points in degrees
// for as long as the compositor draws it.

#include "ChartPointListGL.h"

#include <vector>

class CTermOutlineGL : public CChartPointListGL {
public:
    explicit CTermOutlineGL(std::vector<CChartPoint> points);

private:
    std::vector<CChartPoint> m_ownPoints;
};
