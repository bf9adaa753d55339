#pragma once

#include <cmath>
#include <cstdint>

// A segment leaving a point of the airway graph: the number of its far end's
// point, its minimum en-route altitude and its length.
//
// The length is a whole number of grains (2^-30 nm, some 2 micrometres), so
// that every sum of lengths along a way over the graph is exact: the same
// way adds up to the same length whatever the order, and two ways of equal
// length compare equal. The path search's lower bounds then tie exactly with
// the ways they bound, rather than falling a rounding short of them.
struct SAirwayEdge {
    std::int32_t toPoint = 0;
    std::int32_t meaFt = 0;
    double lengthNm = 0;

    // The length rounded up to a whole number of grains: never shorter than
    // the segment, and exact in sums up to 2^23 nm. (Scaled by multiplying:
    // by a power of two that is exact, as ldexp is, at a fraction of its
    // cost, for any length short of 2^993 nm.)
    static double WholeGrainsNm(double lengthNm) { return std::ceil(lengthNm * 0x1p30) * 0x1p-30; }
};
