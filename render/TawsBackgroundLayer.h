#pragma once
// The background of the vector map windows and of the 3-D view's draped
// map: like the picture background, but at zoom levels 6 to 8 the terrain
// kinds show relief tinted by elevation from the terrain tiles (zoom 8 with
// each level-7 sample as a 2 x 2 block), and the "W" overlay is never drawn.

#include "BackgroundLayer.h"

class CTawsBackgroundLayer : public CBackgroundLayer {
public:
    // The base or relief and the picture file; no overlay.
    void Draw(CGDImage* image, int flag) override;
    void DrawBaseTiles(CGDImage& picture) override;

private:
    // The relief of the picture's area from the terrain level; doubled
    // paints half the picture's pixels and doubles them.
    void DrawRelief(CGDImage& picture, int level, bool doubled) const;
};
