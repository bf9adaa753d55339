#pragma once
// What the passes of one compositor frame share. Private to the compositor.

#include "FinalDraw.h"
#include "ChartPoint.h"
#include "PixelTypes.h"

#include <vector>

class CBuildImageBase;
class CDisplayMapPrefs;

struct CFinalDraw::SFrame {
    CBuildImageBase& builder;
    CDisplayMapPrefs& settings;
    POINT centrePixel{0, 0};
    SIZE pictureSize{0, 0};
    CEntireRouteList* route = nullptr;
    bool readBack = false;
    // The instruments, notices and drag outlines fixed to the window.
    bool screenOverlays = true;
    // The pilot is dragging the map.
    bool dragged = false;
    // The window's top-left in the builder's picture pixels.
    POINT origin{0, 0};
    POINT scroll{0, 0};
    // The map's turn, counter-clockwise on the screen (track-up).
    double angleDeg = 0;
    bool gpsActive = false;
    // The places of the pilot's user waypoints, read from the program's list
    // on the window's thread.
    std::vector<CChartPoint> userWaypoints{};
};

// A receiver is active and the moving-map settings name an own-ship icon:
// the frame shows the aircraft and what belongs to it.
bool IsOwnShipShown();
