#pragma once
// The satellite picture the 3-D view drapes over its terrain: the tiles of
// one satellite level's file pasted into one picture for a pixel rectangle
// of that level, lightened by 30 percent white.

#include "ChartCoordObject.h"
#include "CoreObject.h"

#include <memory>
#include <string>

class CGDImage;
class CMapTiles;
class IDataFileFolders;

class CSatLayer : public CCoreObject {
public:
    // As the satellite pictures are lightened: 70 percent of the pixel, 30 white.
    static constexpr int kLightenPercent = 70;

    static constexpr int kFirstLevel = 2;
    static constexpr int kLastLevel = 9;
    // Said over a map or the 3-D view that no satellite tile covers.
    static constexpr const char* kUnavailableText = "SATELLITE IMAGERY UNAVAILABLE";

    // The folders source must outlive the layer.
    CSatLayer(const std::string& dataPath, const IDataFileFolders& folders);
    ~CSatLayer() override;

    // Opens the level's file (2 to 9); another level leaves none.
    void OpenLevel(int level);
    // The level's pixel mapping (2 to 9); another level leaves the last one.
    CChartCoordObject* GetLevelCoords(int level);
    // The picture of that pixel rectangle of the open level; where the file
    // or its tiles are missing it stays black, lightened to grey.
    void BuildImage(const RECT& pixels);
    CGDImage* GetImage() const { return m_pPicture.get(); }
    // Hands the last picture over; the layer holds none until the next build.
    std::unique_ptr<CGDImage> TakeImage() { return std::move(m_pPicture); }
    // Whether the last picture holds at least one tile of the file.
    bool HasImagery() const { return m_hasImagery; }

    // The tile side of a level: 400 up to level 5, 512 above.
    static int TileSize(int level) { return level > 5 ? 512 : 400; }
    // The file's grid and its mapping of a level (2 to 9); false for others.
    static bool LevelGeometry(int level, int& columns, int& rows, CChartCoordObject& mapping);

private:
    std::string m_dataPath;
    const IDataFileFolders& m_folders;
    std::unique_ptr<CGDImage> m_pPicture;
    std::unique_ptr<CMapTiles> m_pTiles;
    CChartCoordObject m_levelCoords;
    int m_level = 0;
    bool m_hasImagery = false;
};
