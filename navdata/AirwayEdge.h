#pragma once

#include <cstdint>

// A segment leaving a point of the airway graph: the number of its far end's
// point, its minimum en-route altitude and its length.
struct SAirwayEdge {
    std::int32_t toPoint = 0;
    std::int32_t meaFt = 0;
    double lengthNm = 0;
};
