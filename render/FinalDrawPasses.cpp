// The drawing passes of a compositor frame, each in the map's turned
// model-view matrix unless it says otherwise.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"

#include "AirspaceGL.h"
#include "AirwaysGL.h"
#include "AllPrefs.h"
#include "BuildImageBase.h"
#include "BuildImageNextInfo.h"
#include "BuildTawsLayer.h"
#include "ChartCoordObject.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "DrawTextList.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "GreatCircle.h"
#include "IconsGL.h"
#include "LatLngsGL.h"
#include "MapPrefs.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NavListGlobals.h"
#include "OGLBackgroundLayer.h"
#include "OGLImage.h"
#include "OpenGLColor.h"
#include "OpenGLTextItem.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "RunwayList.h"
#include "TFRList.h"
#include "TFRRasters.h"
#include "TextureTawsTile.h"
#include "Track.h"
#include "TrackList.h"
#include "Waypoint.h"
#include "WindowPart.h"

#include <GL/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <numbers>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kGridColorRef = 0x606060;
constexpr std::uint32_t kAirwayColorRef = 0xA4A4A4;
constexpr std::uint32_t kRunwayBodyColorRef = 0x800000;   // dark blue
constexpr std::uint32_t kTrackRgb = 0x0000FF;
constexpr std::uint32_t kRouteRgb = 0x802020;   // dark red
// Long legs are drawn as great circles in pieces of this length.
constexpr double kRoutePieceNm = 50;

constexpr std::uint32_t kBearingColorRef = 0x8080FF;   // light red
// A long bearing line follows the great circle in pieces of this length.
constexpr double kBearingPieceNm = 150;
constexpr int kBearingTextBelowPx = 50;
constexpr int kBearingTextPoints = 16;
constexpr int kBearingTextBackground = 0x802020;

constexpr std::uint32_t kLocateRgb = 0xFF0000;
constexpr float kOutlineWidth = 2;
constexpr float kRouteWidth = 3;
constexpr int kBigTickHalf = 10;
constexpr int kSmallTickHalf = 5;

// A map pixel in the picture's frame; one pinned at the int range by the
// projection stays pinned instead of wrapping round.
POINT RelativeTo(POINT pixel, POINT origin)
{
    return {CChartCoordObject::ToPixel(static_cast<double>(pixel.x) - origin.x),
            CChartCoordObject::ToPixel(static_cast<double>(pixel.y) - origin.y)};
}

CMovingMapPrefs* MovingMapPrefs()
{
    return theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
}

// The application-wide route transparency as an alpha.
float RouteAlpha()
{
    const CDisplayMapPrefs* display = theAllPrefs ? theAllPrefs->GetDisplayMapPrefs() : nullptr;
    return display ? display->GetRouteLineTrans() / 100.0f : 1.0f;
}

const CChartPoint& PointOf(const CCoreList& list, int index)
{
    return *static_cast<const CChartPoint*>(list.GetAt(index));
}

// The TAWS tiles of the level by their cell, each with itself when it holds
// ground the data set does not know (it paints that itself), else null.
std::map<std::pair<int, int>, const CTextureTawsTile*> TawsCellsCovered(CTextureTileList& tiles, int level)
{
    std::map<std::pair<int, int>, const CTextureTawsTile*> covered;
    for (int i = 0; i < tiles.GetSize(); ++i)
        if (CTextureTile* tile = tiles.TileAt(i); tile->GetLevel() == level) {
            const auto* taws = dynamic_cast<const CTextureTawsTile*>(tile);
            covered[{tile->GetColumn(), tile->GetRow()}] = taws && taws->HasUnknownGround() ? taws : nullptr;
        }
    return covered;
}

// Whether a block of the tile's unknown ground lies in the window; the
// tile's corners (north-west, north-east, south-west, south-east) are
// projected into the picture by project.
template <class Projection>
bool UnknownBlockInWindow(const CTextureTawsTile& tile, const CChartPoint* corners, const SWindowPart& window,
                          Projection project)
{
    constexpr int kBlocks = CTextureTawsTile::kBlocks;
    const auto at = [&](int blockColumn, int blockRow) {
        const double across = double(blockColumn) / kBlocks;
        const double down = double(blockRow) / kBlocks;
        return project(CChartPoint(corners[0].GetLatitude() + down * (corners[2].GetLatitude() - corners[0].GetLatitude()),
                                   corners[0].GetLongitude()
                                       + across * (corners[1].GetLongitude() - corners[0].GetLongitude())));
    };
    for (int blockRow = 0; blockRow < kBlocks; ++blockRow)
        for (int blockColumn = 0; blockColumn < kBlocks; ++blockColumn) {
            if (!tile.HasUnknownGround(blockColumn, blockRow))
                continue;
            const POINT block[4] = {at(blockColumn, blockRow), at(blockColumn + 1, blockRow),
                                    at(blockColumn, blockRow + 1), at(blockColumn + 1, blockRow + 1)};
            if (window.Meets(block, 0))
                return true;
        }
    return false;
}

// What a list of outlines draws: each one's colour, dashes and points. One
// sequence of words differing from another in one word always digests
// otherwise: every step is one-to-one.
std::uint64_t OutlinesDigest(const CCoreList& items)
{
    std::uint64_t digest = 0xcbf29ce484222325;
    const auto mix = [&digest](std::uint64_t word) { digest = std::rotl((digest ^ word) * 0x100000001b3, 29); };
    const auto bits = [](auto value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
    for (int i = 0; i < items.GetSize(); ++i) {
        const auto& item = *static_cast<const CChartPointListGL*>(items.GetAt(i));
        const COpenGLColor& color = item.GetColor();
        mix(bits(color.GetRed()) << 32 | bits(color.GetGreen()));
        mix(bits(color.GetBlue()) << 32 | bits(color.GetAlpha()));
        mix(std::uint64_t{color.GetStipple()} << 32 | static_cast<std::uint32_t>(item.GetCount()));
        for (int k = 0; item.GetPoints() && k < item.GetCount(); ++k) {
            mix(std::bit_cast<std::uint64_t>(item.GetPoints()[k].GetLatitude()));
            mix(std::bit_cast<std::uint64_t>(item.GetPoints()[k].GetLongitude()));
        }
    }
    return digest;
}

} // namespace

bool IsOwnShipShown()
{
    const CMovingMapPrefs* prefs = MovingMapPrefs();
    return g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive() && prefs && !prefs->GetIcon().empty();
}

POINT CFinalDraw::Project(const SFrame& frame, const CChartPoint& point) const
{
    return RelativeTo(frame.builder.GetImageCoords()->PointToPixel(point), frame.origin);
}

void CFinalDraw::AddSegment(POINT from, POINT to)
{
    m_segmentEnds.push_back(from);
    m_segmentEnds.push_back(to);
}

void CFinalDraw::DrawSegmentBatch(const COpenGLColor& color, float widthPx)
{
    DrawSegments(m_segmentEnds.data(), static_cast<int>(m_segmentEnds.size()), color, widthPx);
}

void CFinalDraw::DrawSegment(POINT from, POINT to, const COpenGLColor& color, float widthPx)
{
    const POINT points[2] = {from, to};
    DrawLineStrip(points, 2, color, widthPx);
}

template <class PointAt>
int CFinalDraw::ProjectPath(const SFrame& frame, int count, PointAt pointAt, POINT* pixels) const
{
    // A point on the same pixel as the one before adds a segment of no
    // length, which draws nothing but costs the rasterizer as much as any,
    // and the driver holds every vertex of a frame until it ends: a wide
    // view puts dozens of an outline's points on one pixel, a slow flight
    // as many of its track's fixes.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const POINT pixel = Project(frame, pointAt(i));
        if (kept > 0 && pixel.x == pixels[kept - 1].x && pixel.y == pixels[kept - 1].y)
            continue;
        pixels[kept++] = pixel;
    }
    return kept;
}

template <class PointAt>
void CFinalDraw::DrawOutline(const SFrame& frame, int count, PointAt pointAt, const COpenGLColor& color)
{
    if (count < 1 || count >= kVertexBufferSize)
        return;
    const int kept = ProjectPath(frame, count, pointAt, m_vertices.data());
    DrawLineStrip(m_vertices.data(), kept, color, kOutlineWidth);
}

void CFinalDraw::UpdateTawsTiles(std::optional<int> altitudeMetres)
{
    CTextureTileList& tiles = GetTawsTiles();
    m_tawsWithoutAltitude = !altitudeMetres && tiles.GetSize() > 0;
    for (int i = 0; i < tiles.GetSize(); ++i) {
        auto* taws = dynamic_cast<CTextureTawsTile*>(tiles.TileAt(i));
        if (taws && altitudeMetres)
            taws->UpdateTaws(*altitudeMetres);
        else if (taws)
            taws->DropColours();
    }
}

void CFinalDraw::DrawBackgroundNotice(const char* text, int line)
{
    constexpr POINT kNoticeCorner{10, 10};
    constexpr int kNoticeLinePx = 20;
    const POINT free = CBuildImageNextInfo::NoticeCorner();
    DrawTextRotated({free.x + kNoticeCorner.x, free.y + kNoticeCorner.y + line * kNoticeLinePx}, text, 0, 12, 0xFF0000,
                    kWhite);
}

void CFinalDraw::DrawUnknownTerrain(const SFrame& frame)
{
    m_tawsLoading = false;
    m_tawsNoData = false;
    const CBuildImageBase& builder = frame.builder;
    if (builder.GetBackgroundKind() != COGLBackgroundLayer::kTawsKind)
        return;
    const int level = COGLBackgroundLayer::TawsLevel(builder.GetZoomLevel());
    const std::map<std::pair<int, int>, const CTextureTawsTile*> covered = TawsCellsCovered(GetTawsTiles(), level);
    // Only cells in the window's part of the picture are told of; cells a
    // window's size around it are drawn too, for the copy a drag moves.
    const SWindowPart window(frame.pictureSize, frame.angleDeg);
    const double around = std::max(frame.pictureSize.cx, frame.pictureSize.cy);
    // The cells are those of that ground, not of the build's area: a view
    // moved on since its build began (the map gone to the aircraft as the
    // page opens, the aircraft followed, a pan) is drawn from the build
    // until the next is shown, and the ground beyond the build is not known.
    // The picture's mapping runs on past its own area.
    const double reachX = window.boxHalfWidth + around;
    const double reachY = window.boxHalfHeight + around;
    const auto pixel = [](double at) { return static_cast<std::int32_t>(std::lround(at)); };
    const RECT reach{pixel(frame.origin.x + window.middleX - reachX), pixel(frame.origin.y + window.middleY - reachY),
                     pixel(frame.origin.x + window.middleX + reachX), pixel(frame.origin.y + window.middleY + reachY)};
    CChartRect ground;
    builder.GetImageCoords()->PixelRectToChartRect(reach, ground);
    const auto project = [&](const CChartPoint& point) { return Project(frame, point); };
    COGLBackgroundLayer::ForEachTawsCell(ground, level,
                                         [&](int column, int row, const CChartPoint* corners) {
        if (const auto tile = covered.find({column, row}); tile != covered.end()) {
            // The tile paints its unknown ground itself; the map says so
            // when a block of it is in the window.
            if (tile->second && !m_tawsNoData)
                m_tawsNoData = UnknownBlockInWindow(*tile->second, corners, window, project);
            return;
        }
        const POINT ends[4] = {project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])};
        if (!window.Meets(ends, around))
            return;
        const bool noData = m_terrainUnavailable || m_tawsCellsWithoutData.count({level, column, row}) > 0;
        if (window.Meets(ends, 0))
            (noData ? m_tawsNoData : m_tawsLoading) = true;
        if (!m_pUnknownTerrain) {
            CGDImage colour(2, 2);
            colour.FillAll(CBuildTawsLayer::kUnknownColor);
            m_pUnknownTerrain = std::make_unique<CGLTexture>();
            m_pUnknownTerrain->LoadFromImage(colour, CTextureTawsTile::kOpacity, false);
        }
        DrawTextureQuad(*m_pUnknownTerrain, ends[0], ends[1], ends[2], ends[3]);
    });
}

void CFinalDraw::DrawBackgroundTiles(const SFrame& frame)
{
    CTextureTileList* lists[] = {&GetBackgroundTiles(), &GetChartTiles(), &GetOverlayTiles(), &GetTawsTiles()};
    for (CTextureTileList* list : lists) {
        const bool tawsList = list == &GetTawsTiles();
        const bool createFirst = list == &GetChartTiles() || list == &GetOverlayTiles();
        for (int i = 0; i < list->GetSize(); ++i) {
            CTextureTile* tile = list->TileAt(i);
            CGLTexture* texture = tile->GetTexture(true);
            if (!texture && createFirst) {
                tile->CreateTexture();
                texture = tile->GetTexture(true);
            }
            if (!texture || (tawsList && !texture->IsLoaded()))
                continue;
            DrawTextureQuad(*texture, Project(frame, tile->GetNorthWest()), Project(frame, tile->GetNorthEast()),
                            Project(frame, tile->GetSouthWest()), Project(frame, tile->GetSouthEast()));
        }
    }
    DrawUnknownTerrain(frame);
}

void CFinalDraw::DrawGridLines(const SFrame& frame)
{
    // Lines and their ticks in one batch.
    m_segmentEnds.clear();
    for (int i = 0; i < m_gridLines.GetSize(); ++i) {
        const auto& line = *static_cast<CLatLngsGL*>(m_gridLines.GetAt(i));
        AddSegment(Project(frame, line.GetStart()), Project(frame, line.GetEnd()));
        // Ticks run across the line.
        const auto tick = [&](const CChartPoint& point, int half) {
            const POINT p = Project(frame, point);
            if (line.IsMeridian())
                AddSegment({p.x + half, p.y}, {p.x - half, p.y});
            else
                AddSegment({p.x, p.y + half}, {p.x, p.y - half});
        };
        for (int t = 0; t < line.GetBigTicks().GetSize(); ++t)
            tick(PointOf(line.GetBigTicks(), t), kBigTickHalf);
        for (int t = 0; t < line.GetSmallTicks().GetSize(); ++t)
            tick(PointOf(line.GetSmallTicks(), t), kSmallTickHalf);
    }
    DrawSegmentBatch(COpenGLColor::OfColorRef(kGridColorRef), 1);
}

void CFinalDraw::DrawAirways(const SFrame& frame)
{
    m_segmentEnds.clear();
    for (int i = 0; i < m_airways.GetSize(); ++i) {
        const auto& airway = *static_cast<CAirwaysGL*>(m_airways.GetAt(i));
        AddSegment(Project(frame, airway.GetStart()), Project(frame, airway.GetEnd()));
    }
    DrawSegmentBatch(COpenGLColor::OfColorRef(kAirwayColorRef), 1);
}

void CFinalDraw::DrawAirspaces(const SFrame& frame)
{
    if (m_airspaces.GetSize() == 0)
        return;
    const std::pair<int, int> items{m_itemsGeneration, m_airspaces.GetSize()};
    if (std::exchange(m_airspaceDigestOf, items) != items)
        m_airspaceDigest = OutlinesDigest(m_airspaces);
    // The build makes the picture's mapping from these two alone.
    const CChartRect area = frame.builder.GetViewChartRect();
    const RECT pixels = frame.builder.GetImageCoords()->GetPixelRect();
    const SAirspaceListKey key{{pixels.left, pixels.top, pixels.right, pixels.bottom},
                               {area.GetWest(), area.GetNorth(), area.GetEast(), area.GetSouth()},
                               m_airspaceDigest,
                               GetXScale(),
                               GetYScale(),
                               GetViewportX(),
                               GetViewportY()};
    if (!m_airspaceList || !(key == m_airspaceListKey)) {
        CompileAirspaces(frame);
        m_airspaceListKey = key;
        ++m_airspaceCompiles;
    }
    glPushMatrix();
    glTranslated(-frame.origin.x * GetXScale(), frame.origin.y * GetYScale(), 0);
    glCallList(m_airspaceList);
    glPopMatrix();
}

void CFinalDraw::CompileAirspaces(const SFrame& frame)
{
    if (!m_airspaceList)
        m_airspaceList = glGenLists(1);
    SFrame atPictureOrigin = frame;
    atPictureOrigin.origin = {0, 0};
    glNewList(m_airspaceList, GL_COMPILE);
    for (int i = 0; i < m_airspaces.GetSize(); ++i) {
        const auto& item = *static_cast<CChartPointListGL*>(m_airspaces.GetAt(i));
        const CChartPoint* points = item.GetPoints();
        if (points)
            DrawOutline(atPictureOrigin, item.GetCount(),
                        [points](int k) -> const CChartPoint& { return points[k]; }, item.GetColor());
    }
    glEndList();
}

void CFinalDraw::DeleteAirspaceList()
{
    if (m_airspaceList)
        glDeleteLists(m_airspaceList, 1);
    m_airspaceList = 0;
}

void CFinalDraw::DrawChartOutlines(const SFrame& frame)
{
    for (int i = 0; i < m_chartOutlines.GetSize(); ++i) {
        const auto& item = *static_cast<CAirspaceGL*>(m_chartOutlines.GetAt(i));
        const CCoreList& points = item.GetPoints();
        DrawOutline(frame, points.GetSize(), [&points](int k) -> const CChartPoint& { return PointOf(points, k); },
                    item.GetColor());
    }
}

void CFinalDraw::AddQuad(const CGLTexture& texture, const SQuad& quad)
{
    if (&texture != m_runTexture)
        DrawQuadRun();
    m_runTexture = &texture;
    m_runQuads.push_back(quad);
}

void CFinalDraw::AddQuad(const SStackedPiece& piece, const SQuad& quad)
{
    if (piece.texture != m_runStack)
        DrawQuadRun();
    m_runStack = piece.texture;
    m_runQuads.push_back(quad);
    m_runSlices.push_back(piece.slice);
}

void CFinalDraw::DrawQuadRun()
{
    const int count = static_cast<int>(m_runQuads.size());
    if (m_runTexture)
        DrawTexturedQuads(*m_runTexture, m_runQuads.data(), count);
    else if (m_runStack)
        DrawStackedQuads(m_runStack, m_runQuads.data(), m_runSlices.data(), count);
    m_runTexture = nullptr;
    m_runStack = 0;
    m_runQuads.clear();
    m_runSlices.clear();
}

void CFinalDraw::DrawNavIcons(const SFrame& frame)
{
    // In the list's order, in runs over one texture.
    for (int i = 0; i < m_navIcons.GetSize(); ++i) {
        const auto& item = *static_cast<CDrawSingleIcon*>(m_navIcons.GetAt(i));
        CGDImage* icon = item.GetIcon();
        if (!icon)
            continue;
        // An upright icon keeps its angle on the screen as the map turns.
        const POINT centre = Project(frame, item.GetPosition());
        const double angleDeg = item.GetAngle() + (item.IsUpright() ? frame.angleDeg : 0);
        const SQuad quad = CentredQuad(centre, icon->GetWidth(), icon->GetHeight(), angleDeg);
        const SStackedPiece* piece =
            m_stacks.Get(icon, 0, [icon] { return CGLTexture::PictureTexels(*icon, 100, false); });
        if (piece)
            AddQuad(*piece, quad);
        else
            AddQuad(*m_iconTextures.GetTexture(icon), quad);
    }
    DrawQuadRun();
}

void CFinalDraw::DrawUserWaypoints(const SFrame& frame)
{
    if (frame.userWaypoints.empty())
        return;
    CGDImage* icon = FindIconImage("waypoint.png");
    if (!icon)
        return;
    const CGLTexture& texture = *m_iconTextures.GetTexture(icon);
    for (const CChartPoint& place : frame.userWaypoints)
        DrawTextureRotated(Project(frame, place), texture, 0);
}

void CFinalDraw::DrawRunways(const SFrame& frame)
{
    const CRunwayList* runways = theRunwayList.load();
    if (!runways || m_runways.empty())
        return;
    m_segmentEnds.clear();
    for (const int index : m_runways) {
        const SRunwayRecord record = runways->GetRecord(index);
        const auto missing = [](const CChartPoint& p) { return p.GetLatitude() == 0 && p.GetLongitude() == 0; };
        if (missing(record.firstEnd) || missing(record.secondEnd))
            continue;
        AddSegment(Project(frame, record.firstEnd), Project(frame, record.secondEnd));
    }
    // A white centre line on a blue body: all bodies first.
    DrawSegmentBatch(COpenGLColor::OfColorRef(kRunwayBodyColorRef), 6);
    DrawSegmentBatch(COpenGLColor::OfColorRef(kWhite), 2);
}

void CFinalDraw::DrawLabels(const SFrame& frame)
{
    const CDrawTextList* labels = frame.builder.GetLabelList();
    if (!labels)
        return;
    if (!m_pTextPictures)
        m_pTextPictures = std::make_unique<CGDImage>(1, 1);
    for (int i = 0; i < labels->GetSize(); ++i) {
        CDrawTextItem& label = *labels->ItemAt(i);
        const POINT at = RelativeTo(label.GetPosition(), frame.origin);
        if (const CGDImage* picture = label.GetPicture()) {
            // A picture label holds text (a navaid's name and frequency): it
            // stays upright on the screen about the place its middle turns to.
            DrawQuadRun();
            const int width = picture->GetWidth();
            const int height = picture->GetHeight();
            const SQuad quad = CentredQuad({at.x + width / 2, at.y + height / 2}, width, height, frame.angleDeg);
            DrawTextureQuad(m_pictureLabels.Get(frame.builder.GetBuildSerial(), label), quad.topLeft, quad.topRight,
                            quad.bottomLeft, quad.bottomRight);
            continue;
        }
        const SIZE size = label.GetSize();
        const CGDImage* rendered =
            m_pTextPictures->GetTextImage(label.GetText(), label.GetFontSize(), true, {size.cx, size.cy});
        if (!rendered)
            continue;
        // Text stays upright on the screen.
        const SQuad quad = CornerQuad(at, rendered->GetWidth(), rendered->GetHeight(), frame.angleDeg);
        const int color = label.GetColor();
        const SStackedPiece* piece =
            m_stacks.Get(rendered, color, [rendered, color] { return CGLTexture::MaskTexels(*rendered, color); });
        if (piece)
            AddQuad(*piece, quad);
        else
            AddQuad(*GetTextTexture(rendered, color), quad);
    }
    DrawQuadRun();
}

void CFinalDraw::DrawTfrImages(const SFrame& frame)
{
    const CMapPrefs* level = frame.settings.GetMapPrefsList()->GetLevelPrefs(frame.builder.GetZoomLevel());
    if (!level || !level->GetLayers().tfrs)
        return;
    // Another window's build may be making the set's pictures.
    const std::lock_guard<std::mutex> guard(TFRListMutex());
    if (!g_pTFRList)
        return;
    const RECT bounds = frame.builder.GetPixelRect();
    const RECT cull{0, 0, bounds.right, bounds.bottom};
    DrawTfrRasters(*this, *g_pTFRList, frame.builder, frame.origin, &cull);
}

void CFinalDraw::DrawRoute(const SFrame& frame)
{
    const CEntireRouteList* route = frame.route;
    if (!route)
        return;
    const std::vector<CWaypoint*> points = route->GetWaypoints();
    if (points.empty())
        return;
    if (!m_pRouteCopy || !route->IsEqual(*m_pRouteCopy)) {
        m_pRouteCopy = std::make_unique<CEntireRouteList>(*m_pRouteProfile, nullptr);
        m_pRouteCopy->CopyFrom(*route);
        m_routePoints.assign(1, points[0]->GetPosition());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const CChartPoint& next = points[i]->GetPosition();
            // A leg along a meridian is straight on the map already.
            while (std::abs(m_routePoints.back().GetLongitude() - next.GetLongitude()) > 1e-8 &&
                   GreatCircleDistanceNm(m_routePoints.back(), next) > kRoutePieceNm) {
                const CChartPoint piece = GreatCirclePointAtDistance(m_routePoints.back(), next, kRoutePieceNm);
                if (!GreatCircleStepGains(m_routePoints.back(), piece, next, kRoutePieceNm / 2))
                    break;
                m_routePoints.push_back(piece);
            }
            m_routePoints.push_back(next);
        }
        m_routeVertices.resize(m_routePoints.size());
    }
    // Across the date line the line runs the short way round, on the side of
    // it the map shows: a piece from 179.9 W to 179.9 E would cross the
    // whole map the other way.
    const double centre = frame.builder.GetCenterPoint().GetLongitude();
    const std::vector<CChartPoint> line = UnwrappedLongitudes(m_routePoints, centre);
    for (std::size_t i = 0; i < line.size(); ++i)
        m_routeVertices[i] = Project(frame, line[i]);
    DrawLineStrip(m_routeVertices.data(), static_cast<int>(m_routeVertices.size()),
                  COpenGLColor::OfRgb(kRouteRgb, RouteAlpha()), kRouteWidth);

    // Symbols and names only for the points in the picture.
    const RECT bounds = frame.builder.GetPixelRect();
    CIconsGL& symbol = *GetIconList().FindOrAdd(CIconsGLList::kRoutePoint);
    std::vector<std::pair<POINT, const CWaypoint*>> shown;
    for (const CWaypoint* point : points) {
        const POINT pixel = Project(frame, WithinHalfATurnOf(point->GetPosition(), centre));
        if (pixel.x >= 0 && pixel.x <= bounds.right && pixel.y >= 0 && pixel.y <= bounds.bottom)
            shown.emplace_back(pixel, point);
    }
    for (const auto& [pixel, point] : shown)
        DrawIconCentered(pixel.x, pixel.y, symbol);
    // The names, without blanks, stay upright on the screen; a name that
    // would cover an earlier one (an airport and its VOR) moves below it.
    std::vector<RECT> named;
    for (const auto& [pixel, point] : shown) {
        std::string ident = point->GetIdent();
        std::erase(ident, ' ');
        const COpenGLTextItem& text = *GetTextItems().FindOrAdd(ident, 10, kWhite, kRouteRgb);
        RECT box{pixel.x + 10, pixel.y - 10, pixel.x + 10 + text.GetWidth(), pixel.y - 10 + text.GetHeight()};
        const auto overlaps = [&box](const RECT& other) {
            return box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom;
        };
        for (auto taken = std::find_if(named.begin(), named.end(), overlaps); taken != named.end();
             taken = std::find_if(named.begin(), named.end(), overlaps)) {
            box.bottom += taken->bottom - box.top + 1;
            box.top = taken->bottom + 1;
        }
        named.push_back(box);
        DrawTextRotated({box.left, box.top}, ident, -frame.angleDeg, 10, kWhite, kRouteRgb);
    }
}

void CFinalDraw::DrawTrack(const SFrame& frame)
{
    const CMovingMapPrefs* prefs = MovingMapPrefs();
    if (!g_pTrackList || !prefs || prefs->GetTrack() != 1)
        return;
    std::vector<POINT> points(g_pTrackList->GetSize());
    // A flight across the date line goes on the short way round, as its
    // route does.
    double before = frame.builder.GetCenterPoint().GetLongitude();
    const auto fixAt = [&before](int i) {
        const CChartPoint fix = WithinHalfATurnOf(g_pTrackList->GetTrack(i)->GetPosition(), before);
        before = fix.GetLongitude();
        return fix;
    };
    points.resize(ProjectPath(frame, g_pTrackList->GetSize(), fixAt, points.data()));
    DrawLineStrip(points.data(), static_cast<int>(points.size()), COpenGLColor::OfRgb(kTrackRgb, RouteAlpha()),
                  kRouteWidth);
}

void CFinalDraw::DrawBearingToWaypoint(const SFrame& frame)
{
    const CMovingMapPrefs* prefs = MovingMapPrefs();
    // Through the trip's active index, which settles a one-point trip on
    // its only point.
    const int activeIndex = frame.route ? frame.route->GetActiveIndex() : -1;
    if (!prefs || activeIndex < 0 || activeIndex >= frame.route->GetWaypointCount())
        return;
    const CWaypoint* active = frame.route->GetWaypointAt(activeIndex);
    const CChartPoint position = g_pMovingMapCtrl->GetPosition();
    if (prefs->GetShowNextBearingLine() == 1) {
        const COpenGLColor color = COpenGLColor::OfColorRef(kBearingColorRef, RouteAlpha());
        CChartPoint from = position;
        double distanceNm = 0;
        double courseDeg = GreatCircleCourse(from, active->GetPosition(), distanceNm);
        while (distanceNm >= kBearingPieceNm) {
            const CChartPoint to = GreatCircleDestination(from, courseDeg, kBearingPieceNm);
            DrawSegment(Project(frame, to), Project(frame, from), color, kRouteWidth);
            from = to;
            courseDeg = GreatCircleCourse(from, active->GetPosition(), distanceNm);
        }
        // The pieces run on past the date line; the point is met there.
        DrawSegment(Project(frame, from), Project(frame, WithinHalfATurnOf(active->GetPosition(), from.GetLongitude())),
                    color, kRouteWidth);
    }
    if (prefs->GetShowNextBearingText() != 1)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%s %.0f\260", frame.route->GetActiveIdent().c_str(),
                  frame.route->GetCourseToActive());
    // Measuring needs no pixels.
    const SImageSize size = CGDImage().GetTextExtent(text, kBearingTextPoints, true);
    CGDImage picture(size.cx + 4, size.cy + 4);
    picture.FillAll(kBearingTextBackground);
    picture.DrawText(text, {1, 1}, kWhite, kBearingTextPoints, true, -1);
    // Upright on the screen, 50 pixels below the aircraft.
    const POINT aircraft = Project(frame, position);
    const double angleRad = frame.angleDeg * std::numbers::pi / 180;
    const POINT centre{aircraft.x - static_cast<int>(std::sin(angleRad) * kBearingTextBelowPx),
                       aircraft.y + static_cast<int>(std::cos(angleRad) * kBearingTextBelowPx)};
    DrawImageRotated(centre, picture, frame.angleDeg, prefs->GetInstrumentTrans());
}

void CFinalDraw::DrawProjectedCourse(const SFrame& frame)
{
    const CMovingMapPrefs* prefs = MovingMapPrefs();
    if (!prefs || prefs->GetShowProjectedCourse() != 1)
        return;
    const CChartPoint position = g_pMovingMapCtrl->GetPosition();
    const CChartPoint ahead = GreatCircleDestination(position, g_pMovingMapCtrl->GetCourse().GetValue(CCourse::TrueCourse),
                                                     prefs->GetProjectedCourseDist());
    // Black over the light backgrounds and the enroute charts.
    const int background = frame.settings.GetBackground();
    const bool dark = background == 2 || background == 11 || background == 12;
    DrawSegment(Project(frame, position), Project(frame, ahead),
                COpenGLColor::OfColorRef(dark ? 0 : kWhite, frame.settings.GetRouteLineTrans() / 100.0f), kRouteWidth);
}

void CFinalDraw::DrawAircraft(const SFrame& frame)
{
    const CMovingMapPrefs* prefs = MovingMapPrefs();
    if (!m_pAircraftIcon) {
        const CGDImage* icon = frame.builder.LoadIcon(prefs->GetIcon());
        if (!icon)
            return;
        // White is the own-ship's key; the package's picture keeps its own.
        CGDImage keyed;
        keyed.CopyFrom(*icon);
        keyed.SetTransparentColor(kWhite);
        m_pAircraftIcon = std::make_unique<COGLImage>(keyed, true, prefs->GetTrans());
        m_pAircraftIcon->MakeColorTransparent(kWhite);
        m_pAircraftIcon->ResizeToPowerOfTwo(true);
    }
    CGLTexture texture;
    texture.LoadImage(*m_pAircraftIcon);
    DrawTextureRotated(Project(frame, g_pMovingMapCtrl->GetPosition()), texture,
                       g_pMovingMapCtrl->GetReceiverCourse().GetValue(CCourse::TrueCourse));
}

void CFinalDraw::DrawLocateMarker(const SFrame& frame)
{
    const CDisplayMapPrefs& settings = frame.settings;
    if (!settings.GetLocateMarker())
        return;
    const COpenGLColor color = COpenGLColor::OfRgb(kLocateRgb, 0.7f);
    const POINT pixel = frame.builder.PointToPixel(settings.GetLocateMarkerPosition());
    const POINT marker = RelativeTo(pixel, frame.origin);
    const int radius = settings.GetLocateMarkerRadius();
    if (radius > 0)
        DrawArc(marker, radius, radius, 0, 360, color, kRouteWidth);
    if (settings.GetLocateMarkerKind() == 1 && g_pMovingMapCtrl)
        DrawSegment(Project(frame, g_pMovingMapCtrl->GetPosition()), marker, color, kRouteWidth);
}

// The bands the pilot drags are black edged with white: they show over the
// black map of the wide levels as over a light background.
void CFinalDraw::DrawRubberRectangle(POINT start, POINT end)
{
    const POINT outline[5] = {start, {end.x, start.y}, end, {start.x, end.y}, start};
    DrawLineStrip(outline, 5, COpenGLColor::OfRgb(kWhite, 0.7f), 8);
    DrawLineStrip(outline, 5, COpenGLColor::OfRgb(0, 0.7f), 4);
}

void CFinalDraw::DrawRubberLine(POINT start, POINT end)
{
    DrawSegment(start, end, COpenGLColor::OfRgb(kWhite, 0.7f), 8);
    DrawSegment(start, end, COpenGLColor::OfRgb(0, 0.7f), 4);
}
