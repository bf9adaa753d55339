#pragma once
// The layer that paints the picture's background before the other layers
// draw, from what the builder tells it: the background kind, the zoom
// level, the picture's place in the world and the tile files. This base
// paints nothing, which is the "none" background (the builder's white
// picture shows); the picture and relief backgrounds derive from it.

#include "BaseLayer.h"
#include "ChartPoint.h"
#include "PixelTypes.h"

#include <string>

class CMapTilesList;

class CBackgroundLayer : public CBaseLayer {
public:
    // Called by the builder just before it draws the background.
    void SetView(int backgroundKind, int zoomLevel, const RECT& imageRect, const CChartPoint& northWest,
                 const CChartPoint& southEast, const std::string& dataFolder, CMapTilesList* mapTiles,
                 POINT origin);

    void Draw(CGDImage* image, int flag) override;

    int GetBackgroundKind() const { return m_backgroundKind; }
    int GetZoomLevel() const { return m_zoomLevel; }
    const RECT& GetImageRect() const { return m_imageRect; }
    const CChartPoint& GetNorthWest() const { return m_northWest; }
    const CChartPoint& GetSouthEast() const { return m_southEast; }
    const std::string& GetDataFolder() const { return m_dataFolder; }
    CMapTilesList* GetMapTiles() const { return m_pMapTiles; }
    POINT GetOrigin() const { return m_origin; }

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
