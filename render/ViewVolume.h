#pragma once
// The part of the world a frame shows, as its projection and model-view
// matrices give it: what lies wholly outside it draws no pixel, so the
// renderer need not be handed it.

#include <array>

class CViewVolume {
public:
    using Matrix = std::array<double, 16>;   // column-major, as GL keeps it
    using Point = std::array<double, 3>;

    CViewVolume(const Matrix& projection, const Matrix& modelView);
    // The matrices current in the GL context.
    static CViewVolume Current();

    // Whether the box between two opposite corners lies wholly outside:
    // every corner beyond the same face of the volume. A box that only
    // straddles a face or an edge is kept.
    bool Excludes(const Point& low, const Point& high) const;

private:
    Matrix m_clip{};
};
