#include "TFRList.h"

#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "TFRImage.h"
#include "TFRLog.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "XercesXMLParser.h"
#include "ZoomLevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

int ItemsOf(const CTFRObject& tfr)
{
    int items = 0;
    for (int i = 0; i < tfr.GetShapeCount(); ++i)
        items += tfr.GetShape(i)->GetPointCount() + 1;
    return items;
}

// The hit-test tiles cover the restrictions the server sends, all north of
// the equator and west of Greenwich; anything else would wrap or mirror.
bool InOverlayArea(const CTFRShapeObject& shape)
{
    for (int i = 0; i < shape.GetPointCount(); ++i) {
        const CChartPoint* point = shape.GetPoint(i);
        const double lat = point->GetLatitude();
        const double lon = point->GetLongitude();
        if (!(lat >= 0 && lat <= 90 && lon >= -180 && lon <= 0))
            return false;
    }
    return true;
}

std::int32_t ToTilePixel(std::int64_t worldPixel, std::int64_t origin)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(worldPixel - origin, Limits::min(), Limits::max()));
}

} // namespace

CTFRList::CTFRList() : m_pImages(new CTFRImageList) {}

CTFRList::~CTFRList()
{
    delete m_pParser;
    delete m_pOverlay;
    SafeDeleteList(m_pImages);
}

CMarkupNode* CTFRList::FindSet(CXercesXMLParser* parser, int& count, std::string& problem)
{
    count = -1;
    CMarkupNode* set = parser ? parser->FindChildNode("TFRSET", parser->GetRootNode()) : nullptr;
    if (!set) {
        problem = "no TFRSET element";
        return nullptr;
    }
    count = parser->GetChildInt("TFRCOUNT", set, -1);
    if (count < 0 || count > kMaxRestrictions) {
        problem = "TFRCOUNT " + std::to_string(count) + " is not a count of 0 to " + std::to_string(kMaxRestrictions);
        return nullptr;
    }
    // Each numbered element is looked for among all of them, so their number is bounded too.
    int elements = 0;
    for (CMarkupNode* child = parser->FindChildNode({}, set); child && elements <= kMaxSetElements;
         child = parser->FindNextNode({}, child))
        ++elements;
    if (elements > kMaxSetElements) {
        problem = "TFRSET has more than " + std::to_string(kMaxSetElements) + " elements";
        return nullptr;
    }
    return set;
}

void CTFRList::ReadXml(CXercesXMLParser* parser)
{
    DeleteAll();
    delete m_pOverlay;
    m_pOverlay = nullptr;
    m_nOverlayColumn = m_nOverlayRow = -1;
    if (parser != m_pParser)
        delete m_pParser;
    m_pParser = parser;

    int count = 0;
    std::string problem;
    CMarkupNode* set = FindSet(parser, count, problem);
    if (!set) {
        WriteTFRLog("no restrictions read: " + problem);
        return;
    }
    int items = 0;
    for (int i = 1; i <= count; ++i) {
        if (items >= kMaxSetItems) {
            WriteTFRLog("set cut after " + std::to_string(GetSize()) + " restrictions of "
                        + std::to_string(items) + " points and shapes");
            break;
        }
        CMarkupNode* node = parser->FindChildNode("TFR" + std::to_string(i), set);
        if (!node)
            continue;
        auto* tfr = new CTFRObject;
        tfr->ReadXml(parser, node);
        Add(tfr);
        items += ItemsOf(*tfr);
    }
}

CTFRObject* CTFRList::GetTFR(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return static_cast<CTFRObject*>(GetAt(index));
}

CTFRImage* CTFRList::RenderOverlay(int column, int row)
{
    if (m_pOverlay && column == m_nOverlayColumn && row == m_nOverlayRow)
        return m_pOverlay;
    m_nOverlayColumn = column;
    m_nOverlayRow = row;
    DrawOverlay();
    return m_pOverlay;
}

void CTFRList::DrawOverlay()
{
    const SIZE world = GetTileZoomLevelSize(kOverlayZoomLevel);
    const SIZE tile = GetZoomLevelTileSize(kOverlayZoomLevel);
    const CChartCoordObject mapping(CChartRect(-180, 180, 90, -90), RECT{0, 0, world.cx, world.cy});
    const std::int64_t originX = std::int64_t{m_nOverlayColumn} * tile.cx;
    const std::int64_t originY = std::int64_t{m_nOverlayRow} * tile.cy;

    delete m_pOverlay;
    m_pOverlay = new CTFRImage(tile.cx, tile.cy);
    m_pOverlay->FillAll(-1);
    std::vector<POINT> pixels;
    for (int i = 0; i < GetSize(); ++i) {
        const CTFRObject* tfr = GetTFR(i);
        for (int s = 0; s < tfr->GetShapeCount(); ++s) {
            const CTFRShapeObject& shape = *tfr->GetShape(s);
            if (!InOverlayArea(shape))
                continue;
            pixels.clear();
            for (int p = 0; p < shape.GetPointCount(); ++p) {
                const POINT onWorld = mapping.PointToPixel(*shape.GetPoint(p));
                pixels.push_back({ToTilePixel(onWorld.x, originX), ToTilePixel(onWorld.y, originY)});
            }
            m_pOverlay->DrawFilledPolygon(pixels.data(), static_cast<int>(pixels.size()),
                                          shape.GetCutOut() ? -1 : i);
        }
    }
}

int CTFRList::AddUniqueImage(CTFRImage* image)
{
    return m_pImages->AddIfAbsent(image);
}

CTFRImage* CTFRList::GetImageAt(int index) const
{
    return m_pImages->GetImage(index);
}
