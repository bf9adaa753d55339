#pragma once
// What a row of the vector map page's layer menu changes: the background,
// the navigation layers of the map's current zoom level, the satellite
// weather drawn over it, or the zoom level.

class CDisplayMapPrefs;
struct SMapLevelLayers;

struct SLayerRowEffect {
    // A rebuild for the chart's own layers; a repaint for the weather, which
    // is drawn over the built picture.
    enum EKind { kNothing, kRebuild, kRepaint, kZoom };
    EKind kind = kNothing;
    // For kZoom: the level to show.
    int zoomLevel = 0;

    bool operator==(const SLayerRowEffect&) const = default;
};

// Applies the row of that value to the page's display settings and to the
// layers of the level the map shows; what the map has to do about it.
SLayerRowEffect ApplyVectorLayerRow(int value, CDisplayMapPrefs& display, SMapLevelLayers& level);
