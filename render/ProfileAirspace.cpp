// The route profile's airspace: for each kind, each column over an area of
// that kind gets a line from the area's floor to its ceiling in the kind's
// colour and a tip. The kinds' rasters (16 x 12 tiles of 675 x 450 pixels
// over the north-west quarter of the world, 60 pixels a degree) hold the
// number of the area's record, 0xFFFFFF where there is none; the record file
// holds 48 bytes a record: floor and ceiling in feet, then the name.

#include "ByteOrder.h"
#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "FileException.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "IDataFileFolders.h"
#include "ProfileImage.h"
#include "SecureFile.h"
#include "TipElement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kNavFileId = 116;
constexpr int kColumns = 16;
constexpr int kRows = 12;
constexpr int kTileWidth = 675;
constexpr int kTileHeight = 450;
constexpr int kNoArea = 0xFFFFFF;
constexpr int kRecordBytes = 48;
constexpr int kNameBytes = 40;

struct SAirspaceKind {
    const char* label;
    const char* fileBase;
    int color;
};

constexpr SAirspaceKind kKinds[] = {
    {"Alert", "suasA", 0x8080FF},   {"Danger", "suasD", 0x8080FF},     {"MOA", "suasM", 0xE48080},
    {"Prohibited", "suasP", 0x8080FF}, {"Restricted", "suasR", 0x8080FF}, {"", "suasT", 0x8080FF},
    {"Warning", "suasW", 0x8080FF}, {"Class D", "ClassD", 0x4040C0},   {"Class C", "ClassC", 0xFF8080},
    {"Class B", "ClassB", 0x8080FF},
};

} // namespace

void CProfileImage::DrawAirspace()
{
    if (!m_pAirspaceFolders)
        return;
    for (const SAirspaceKind& kind : kKinds)
        DrawAirspaceFile(kind.fileBase, kind.label, kind.color);
}

void CProfileImage::DrawAirspaceFile(const std::string& fileBase, const std::string& label, int color)
{
    const std::string folder = m_pAirspaceFolders->GetDataFileFolder(kNavFileId);
    const std::string base = CMapTilesList::JoinDataFilePath(m_airspaceDataPath, folder, "US\\Vector\\" + fileBase);
    if (base.empty() || m_hScale <= 0)
        return;
    try {
        CMapTiles tiles(base + ".map", kColumns, kRows, kTileWidth, kTileHeight, 1, 1);
        CSecureFile records;
        records.OpenDataFile(base + ".dat", 1, CFile::modeRead | CFile::shareDenyNone);
        const CChartCoordObject raster(CChartRect(-180, 0, 90, 0), RECT{0, 0, kColumns * kTileWidth, kRows * kTileHeight});
        for (int x = 1; x < m_width; ++x) {
            CChartPoint point, end;
            if (!RoutePointAt(x / m_hScale, point, end))
                continue;
            const POINT pixel = raster.PointToPixel(point);
            if (pixel.x < 0 || pixel.y < 0)
                continue;
            const int column = pixel.x / kTileWidth, row = pixel.y / kTileHeight;
            const CGDImage* tile = tiles.GetTileImage(column, row, true);
            if (!tile)
                continue;
            const int record = tile->GetPixel(pixel.x - column * kTileWidth, pixel.y - row * kTileHeight) & kNoArea;
            if (record == kNoArea)
                continue;
            unsigned char bytes[kRecordBytes] = {};
            records.SeekData(record * kRecordBytes);
            if (records.Read(bytes, kRecordBytes) != kRecordBytes)
                continue;
            const int floor = GetInt32(bytes);
            const int ceiling = GetInt32(bytes + 4);
            char name[kNameBytes + 1] = {};
            std::memcpy(name, bytes + 8, kNameBytes);
            const int yFloor = AltitudeY(floor);
            const int yCeiling = std::max(AltitudeY(ceiling), kTopMargin);
            m_pImage->DrawLine(kLeftMargin + x, yFloor, kLeftMargin + x, yCeiling, color);
            const std::string floorText = floor <= 0 ? "SFC" : std::to_string(floor);
            char text[160];
            std::snprintf(text, sizeof text, "%s: %s (%s-%d)", label.c_str(), name, floorText.c_str(), ceiling);
            const int tip = m_pTips->GetSize();
            m_pTips->Add(new CTipElement(text, 0, 0, 0, 0, ""));
            m_pHitImage->DrawLine(kLeftMargin + x, yFloor, kLeftMargin + x, yCeiling, tip);
        }
    } catch (const CFileException&) {
        // A kind without its files is left out.
    }
}
