#pragma once
// The grey-level cloud-top mosaic of satellite weather as sixteen textures,
// with a filter that shows only the clouds that reach a chosen altitude:
// brighter grey is higher cloud, and the grey levels below the altitude's
// threshold turn transparent.

#include "TiledOglImage.h"

class CTiledOglSatVizImage : public CTiledOglImage {
public:
    explicit CTiledOglSatVizImage(const CGDImage& source);

    // Makes the grey levels at or above the altitude's threshold opaque and
    // everything else transparent, the threshold counted in bands steps
    // from mid grey to white. Nothing happens when the altitude is the one
    // shown already.
    void SetAltitude(int altitudeFt, int bands);
    int GetAltitude() const { return m_nAltitudeFt; }

    // The lowest grey level shown at the altitude (0: every grey).
    static int Threshold(int altitudeFt, int bands);

private:
    int m_nAltitudeFt = -1;
};
