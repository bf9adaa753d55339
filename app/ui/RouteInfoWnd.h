#pragma once
// The "Route Information" tool window: time, distance, fuel and time en
// route of the trip up to its first stop, painted in a size that fits, and a
// red line under them when the fuel aboard does not cover the leg.

#include "DialogBar.h"

#include <span>
#include <string>

class CEntireRouteList;
class CGDImage;

class CRouteInfoWnd : public CDialogBar {
public:
    static constexpr int kLargestPoints = 12;
    // Below this the text would not be read; it is clipped instead.
    static constexpr int kSmallestPoints = 6;

    CRouteInfoWnd() = default;

    // The trip it sums up (not owned); without one it paints its background.
    void SetTrip(const CEntireRouteList* trip) { m_pTrip = trip; }

    // The size, from the largest down in steps of 2 points, at which every
    // line fits the width; never below the smallest.
    static int FitPointSize(CGDImage& image, std::span<const std::string> lines, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CEntireRouteList* m_pTrip = nullptr;
};
