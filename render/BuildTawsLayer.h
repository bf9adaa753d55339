#pragma once
// The terrain warning picture over a map picture: built once per scene for
// an area and a terrain level, then coloured for the aircraft's altitude and
// blended over the map at every draw. When the level's terrain file is
// missing the picture cannot warn of anything, so the layer says so on the
// map instead of blending a picture that shows the ground as clear.

#include "ChartCoordObject.h"
#include "CoreObject.h"
#include "TAWSImage.h"

#include <memory>

class CElevation;
class CGDImage;
class CTAWSImage;
class CTerrainTilesList;

class CBuildTawsLayer : public CCoreObject {
public:
    // The notice drawn over the map when there is no terrain to warn from.
    static constexpr const char* kUnavailableText = "TERRAIN UNAVAILABLE";
    // Said where the warnings would need an altitude the GPS does not give:
    // coloured from 0 ft they would paint every hill red.
    static constexpr const char* kNoAltitudeText = "NO GPS ALTITUDE: NO TERRAIN WARNINGS";
    // The colour of ground whose terrain is not known, never left clear; and
    // what the map says of it while its tiles load or where there is no data.
    static constexpr int kUnknownColor = CTAWSImage::kUnknown;
    static constexpr const char* kLoadingText = "TERRAIN LOADING (MAGENTA)";
    static constexpr const char* kNoDataText = "NO TERRAIN DATA (MAGENTA)";

    explicit CBuildTawsLayer(CTerrainTilesList* terrain);
    ~CBuildTawsLayer() override;

    // The picture's area and pixels, and the terrain level to read.
    void SetView(const CChartCoordObject& coords, int level);
    // A new picture of the area with its elevations.
    void Build();
    // Colours the picture for the altitude and blends it into the target at
    // percent; without terrain, writes the notice instead.
    void DrawBlend(CGDImage& target, int percent, const CElevation& altitude);

    // False when the last build found no terrain file for its level.
    bool IsTerrainAvailable() const { return m_terrainAvailable; }
    CTAWSImage* GetPicture() const { return m_pPicture.get(); }

private:
    CTerrainTilesList* m_pTerrain;
    CChartCoordObject m_coords;
    std::unique_ptr<CTAWSImage> m_pPicture;
    int m_level = 0;
    bool m_terrainAvailable = false;
};
