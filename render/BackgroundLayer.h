#pragma once
// The layer that paints the picture's background before the other layers
// draw, from what the builder tells it: the background kind, the zoom
// level, the picture's place in the world and the tile files. It pastes the
// tiles of the prepared background pictures: the terrain base ("TB", from
// the shared store) for the terrain kinds, the general ("G"), brown ("B") or
// TAWS ("TW") picture, and the "W" overlay over every kind but brown. An
// even zoom level other than 6 reads the level below with every pixel
// doubled. Missing files paint nothing (the builder's white picture shows).

#include "BaseLayer.h"
#include "ChartPoint.h"
#include "PixelTypes.h"

#include <string>

class CMapTiles;
class CMapTilesList;

class CBackgroundLayer : public CBaseLayer {
public:
    // Called by the builder just before it draws the background.
    void SetView(int backgroundKind, int zoomLevel, const RECT& imageRect, const CChartPoint& northWest,
                 const CChartPoint& southEast, const std::string& dataFolder, CMapTilesList* mapTiles,
                 POINT origin);

    // Background kinds of the map settings.
    enum { kNone = 0, kTerrain = 1, kLight = 2, kBrown = 3, kTaws = 5 };
    // The paper colour of the "G" picture, clear where it lies over terrain.
    static constexpr int kPaperColor = 0xF9F5D4;
    // The clear colour of the "W" overlay.
    static constexpr int kOverlayKey = 0xFAFAFF;

    // The base, then the "W" overlay unless the kind is brown.
    void Draw(CGDImage* image, int flag) override;
    // The terrain base for the terrain kinds, then the picture file over it
    // or in its place.
    virtual void DrawBaseTiles(CGDImage& picture);
    // The full background when no base was drawn; over a drawn base above
    // zoom 5, the "G" picture with its paper clear.
    void DrawBackgroundFile(bool baseDrawn, const std::string& suffix, CGDImage& picture);
    // The one-letter overlay of the zoom level, its key colour clear.
    void DrawOverlayFile(char letter, CGDImage& picture);

    // The file level a zoom level's pictures are read from, and whether its
    // tiles are drawn doubled.
    static int FileLevel(int zoomLevel, bool& doubled);

    int GetBackgroundKind() const { return m_backgroundKind; }
    int GetZoomLevel() const { return m_zoomLevel; }
    const RECT& GetImageRect() const { return m_imageRect; }
    const CChartPoint& GetNorthWest() const { return m_northWest; }
    const CChartPoint& GetSouthEast() const { return m_southEast; }
    const std::string& GetDataFolder() const { return m_dataFolder; }
    CMapTilesList* GetMapTiles() const { return m_pMapTiles; }
    POINT GetOrigin() const { return m_origin; }

protected:
    // The picture's top-left world pixel at the zoom level.
    POINT TopLeftWorldPixel() const;
    // Pastes the file's tiles that the picture covers; see the source.
    void PasteTiles(CMapTiles& file, CGDImage& picture, bool doubled, int clearColor) const;
    // The store's terrain base of the zoom level; true when it was drawn.
    bool DrawTerrainBase(CGDImage& picture);

private:
    int m_backgroundKind = 0;
    int m_zoomLevel = 0;
    RECT m_imageRect{0, 0, 0, 0};
    CChartPoint m_northWest;
    CChartPoint m_southEast;
    std::string m_dataFolder;
    CMapTilesList* m_pMapTiles = nullptr;
    POINT m_origin{0, 0};
};
