#pragma once
// The plate-marker layer of the plate map: every airport with approach
// plates in the view gets a disc in the marker index picture (its index in
// the plate-airport list, -1 elsewhere) as large as the disc the compositor
// draws for it, a hover tip and its ident as a label. The plate map reads the picture and the list under a tap once the
// build has finished; both stay until the next Draw or the layer's end.

#include "BaseLayer.h"
#include "PlateMap.h"

#include <memory>
#include <string>
#include <vector>

class CGDImage;

class CBuildImagePlate : public CBaseLayer {
public:
    static constexpr int kNoMarker = -1;

    CBuildImagePlate();
    ~CBuildImagePlate() override;

    // The edge in pixels of the hover tip's disc and of the place kept
    // free of labels at a zoom level: 40 / (8 - level), and 40, the
    // largest, from level 8 on, where the ratio has no value.
    static int MarkerSize(int zoomLevel);

    void Draw(CGDImage* image, int flag) override;
    // The plate window's current airport: its entry is marked selected and
    // its label drawn in the selection colour. Set before the build.
    void SetSelectedIdent(const std::string& ident) { m_selectedIdent = ident; }

    // Null before the first Draw with the plates loaded.
    const CGDImage* GetMarkerImage() const { return m_pMarkerImage.get(); }
    const std::vector<SPlateMap>& GetPlateAirports() const { return m_plateAirports; }
    // The list entry whose disc covers the picture's pixel; null.
    const SPlateMap* MarkerAt(int x, int y) const;

private:
    std::string m_selectedIdent;
    std::unique_ptr<CGDImage> m_pMarkerImage;
    std::vector<SPlateMap> m_plateAirports;
};
