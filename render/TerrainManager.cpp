/*
 * Builds a square patch of map, elevation and satellite pictures around an eye point and draws it
 * with OpenGL as a textured height grid. BuildPatch fills the pictures and Init sizes the grid and
 * makes the camera; both must have run before BuildMesh or Draw, which use the results unchecked.
 * Draw takes the eye from the settings or the aircraft, rebuilds the patch if the eye has drifted,
 * refreshes the texture and lifts the eye clear of the ground before drawing. The settings object
 * links commands to frames: OnViewCommand and MoveCamera change it, and the next Draw reads it.
 */
#include "TerrainManager.h"

#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "BuildTawsLayer.h"
#include "CoordSystem.h"
#include "Course.h"
#include "DisplayMapPrefs.h"
#include "Elevation.h"
#include "GDImage.h"
#include "HitsPrefs.h"
#include "IApplication.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentCompassTape.h"
#include "InstrumentSpeedTape.h"
#include "MapPrefsList.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "SatLayer.h"
#include "Speed.h"
#include "TAWSImage.h"
#include "TawsBackgroundLayer.h"
#include "TerrainTilesList.h"
#include "VertexData.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct SLevel {
    const char* name;
    int verticalFactor;   // metres per world unit
    double stepDeg;       // a forward or back step of the manual eye
};
// The order is fixed by the level numbers: level 1 is the first entry, and the detail commands
// count upward in the same order.
constexpr SLevel kDetailLevels[] = {
    {"Very Distant", 20, 0.25},
    {"Distant", 12, 0.15},
    {"Medium", 6, 0.05},
    {"Near", 4, 0.02},
};
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 4;

// Null for a level outside 1 to 4, so callers must test the result before they use it.
const SLevel* FindLevel(int level)
{
    return level >= kFirstLevel && level <= kLastLevel ? &kDetailLevels[level - kFirstLevel] : nullptr;
}

// The height of an elevation image between its pixels.
float SampleElevationBilinear(const CGDImage& image, float x, float y)
{
    // The cell is held back so that c + 1 and r + 1 stay inside the image, which must be at least
    // 2 x 2. In a picture 512 wide, x = 511 gives c = 510 and fx = 1, which reads column 511
    // exactly.
    int c = static_cast<int>(x), r = static_cast<int>(y);
    if (c >= image.GetWidth() - 1)
        c = image.GetWidth() - 2;
    if (r >= image.GetHeight() - 1)
        r = image.GetHeight() - 2;
    const float fx = x - c, fy = y - r;
    return image.GetPixel(c, r) * (1 - fx) * (1 - fy) + image.GetPixel(c + 1, r) * fx * (1 - fy)
           + image.GetPixel(c + 1, r + 1) * fx * fy + image.GetPixel(c, r + 1) * (1 - fx) * fy;
}

// A looking-down tilt that steepens as the eye climbs, never past -0.3.
double TiltForHeight(double start, double height)
{
    // With a start of 0.2, a height of 100 gives 0.1, and from 500 upward the tilt stays at -0.3.
    return std::max(start - height / 1000, -0.3);
}

} // namespace

const char* CTerrainManager::LevelName(int level)
{
    const SLevel* entry = FindLevel(level);
    return entry ? entry->name : "";
}

// Only the layers that need no patch are made here. Without terrain the survey is a default one,
// and without folders m_pSatLayer stays null, so each use of it has to check.
CTerrainManager::CTerrainManager(CHitsPrefs* settings, const STerrainSources& sources)
    : m_pSettings(settings), m_sources(sources), m_pDisplayPrefs(std::make_unique<CDisplayMapPrefs>(nullptr)),
      m_survey(sources.terrain ? CTerrainSurvey(sources.terrain->GetLevelPath(CTerrainTilesList::kFirstLevel))
                               : CTerrainSurvey())
{
    m_pDisplayPrefs->SetBackground(1);
    if (m_sources.folders)
        m_pSatLayer = std::make_unique<CSatLayer>(m_sources.dataPath, *m_sources.folders);
    m_pTawsLayer = std::make_unique<CBuildTawsLayer>(m_sources.terrain);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
CTerrainManager::~CTerrainManager() = default;

int CTerrainManager::LevelZoom() const
{
    // Levels 1 to 4 become zoom levels 4 to 7.
    return m_pSettings->GetLevel() + 3;
}

CTerrainManager::SFix CTerrainManager::ReadFix() const
{
    SFix fix;
    // Without a moving map the last eye position stands in for the aircraft, and known and
    // altitudeKnown stay false, so the zero speed, course and altitude are not taken for readings.
    if (!g_pMovingMapCtrl) {
        fix.position = m_pSettings->GetCurrentPos();
        return fix;
    }
    fix.position = g_pMovingMapCtrl->GetPosition();
    const CCourse course = g_pMovingMapCtrl->GetCourse();
    fix.trueCourse = course.GetValue(CCourse::TrueCourse);
    fix.magneticCourse = course.GetValue(CCourse::MagneticCourse);
    fix.knots = g_pMovingMapCtrl->GetSpeed().GetValue(CSpeed::Knots);
    fix.altitudeMetres = g_pMovingMapCtrl->GetAltitude().GetValue(CElevation::Metres);
    fix.altitudeFeet = g_pMovingMapCtrl->GetAltitude().GetValue(CElevation::Feet);
    fix.known = g_pMovingMapCtrl->HasValidFix();
    fix.altitudeKnown = fix.known && g_pMovingMapCtrl->HasAltitude();
    return fix;
}

void CTerrainManager::BuildPatch()
{
    const int zoom = LevelZoom();
    CCoordSystem projection;
    projection.SetZoomLevel(zoom, true);
    // Set before the heights are scaled below, as they are stored already divided by it. An
    // unknown level keeps the previous factor.
    if (const SLevel* level = FindLevel(m_pSettings->GetLevel()))
        m_verticalFactor = level->verticalFactor;

    // A manual eye is the centre itself; otherwise the patch follows the aircraft, whatever
    // position the settings still hold.
    const CChartPoint centre = m_pSettings->GetManual() == 1 ? m_pSettings->GetCurrentPos() : ReadFix().position;
    const POINT p = projection.PointToPixel(centre);
    const int half = kPatchSize / 2;
    CChartRect area;
    projection.PixelRectToChartRect(RECT{p.x - half, p.y - half, p.x + half, p.y + half}, area);
    m_patchArea = area;
    m_patchMapping = CChartCoordObject(area, RECT{0, 0, kPatchSize, kPatchSize});
    // The world rectangle uses the present extent; Init sets it again when it changes the extent,
    // so the two may run in either order.
    m_worldMapping = CChartCoordObject(area, RECT{0, 0, int(m_extent.x), int(m_extent.z)});

    m_pTaws = std::make_unique<CTAWSImage>(kPatchSize, kPatchSize, true);
    if (m_sources.terrain)
        m_pTaws->FillElevations(*m_sources.terrain, m_patchMapping, zoom);

    // Sea, ground below it and samples the terrain does not reach lie at sea
    // level: a height held from ground met earlier would raise water to the
    // height of a hill far away. Rows are stored south first, as the grid runs.
    auto elevation = std::make_unique<CGDImage>(kPatchSize, kPatchSize);
    // The division is between integers: at factor 6, 1000 m is stored as 166 units.
    for (int x = 0; x < kPatchSize; ++x)
        for (int y = 0; y < kPatchSize; ++y)
            elevation->SetPixel(x, kPatchSize - 1 - y, std::max(0, m_pTaws->GetSample(x, y) / m_verticalFactor));
    BuildMapTexture(kPatchSize, p);
    m_pElevation = std::move(elevation);

    m_pTawsLayer->SetView(m_patchMapping, zoom);
    m_pTawsLayer->Build();

    // The imagery is read one zoom level finer than the map for the same area, then resized to the
    // patch so that both pictures cover the ground alike.
    if (m_pSatLayer) {
        m_pSatLayer->OpenLevel(zoom + 1);
        RECT pixels{};
        m_pSatLayer->GetLevelCoords(zoom + 1)->ChartRectToPixelRect(area, pixels);
        m_pSatLayer->BuildImage(pixels);
        if (CGDImage* satellite = m_pSatLayer->GetImage())
            satellite->ResizeSmooth({kPatchSize, kPatchSize});
    }
    // Part of the texture key: the new count makes the next MakeTextureImage drape the new
    // pictures even if the map type is unchanged.
    ++m_patchBuilds;
}

void CTerrainManager::BuildMapTexture(int size, const POINT& centre)
{
    const int zoom = LevelZoom();
    // m_pMapBuilder stays null until the new picture is complete, so it never points to a
    // half-built one.
    m_pMapBuilder.reset();
    auto builder = std::make_unique<CBuildImageBase>(zoom, m_pDisplayPrefs.get(), m_sources.mapTiles,
                                                     m_sources.dataPath, g_pFindIcon, true);
    builder->SetBackgroundLayer(new CTawsBackgroundLayer);
    auto* navigation = new CBuildImageNavInfo(g_pUserWaypoints);
    navigation->SetZoomLevel(zoom);
    navigation->SetMapPrefs(m_pDisplayPrefs->GetMapPrefsList()->GetLevelPrefs(zoom));
    builder->AddLayer(navigation);
    builder->SetViewParams(RECT{0, 0, size, size}, centre.x, centre.y, 0);
    builder->Build();
    m_pMapBuilder = std::move(builder);
}

void CTerrainManager::Init(const CVector3D& origin, const CVector3D& extent, double detail)
{
    m_pCamera = std::make_unique<CTerrainCamera>(CVector3D{extent.x / 2, 100, extent.z / 2});
    m_origin = origin;
    m_extent = extent;
    m_worldMapping.SetPixelRect(RECT{0, 0, int(extent.x), int(extent.z)});

    // Odd, so that the grid has a middle vertex.
    unsigned n = std::max(3u, static_cast<unsigned>(kPatchSize * detail));
    // An even count drops to the odd one below: detail 0.5 gives 256 and then 255, while an odd
    // count stays as it is.
    n = 2 * ((n - 1) / 2) + 1;
    m_gridSize = n;
    m_pVertices = std::make_unique<CVertexData>(n, n);

    // One triangle strip per pair of rows.
    m_indices.assign(2 * size_t(n) * n, 0);
    // Each strip alternates between a row and the row above it: for n = 3 the first is 0, 3, 1, 4,
    // 2, 5. The indices have 16 bits, so n * n must not exceed 65536; 255 x 255 ends at index
    // 65024.
    size_t k = 0;
    for (unsigned i = 0; i + 1 < n; ++i)
        for (unsigned j = 0; j < n; ++j) {
            m_indices[k++] = static_cast<std::uint16_t>(i * n + j);
            m_indices[k++] = static_cast<std::uint16_t>((i + 1) * n + j);
        }
}

void CTerrainManager::BuildMesh()
{
    const unsigned n = m_gridSize;
    const float size = static_cast<float>(n);
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = 0; j < n; ++j) {
            // Divided by n, not n - 1, so the last vertex stops one step short of the patch's
            // edge: at n = 255 it lies at 254/255 of the extent. MeshHeightUnder relies on the
            // same spacing.
            const float u = j / size, v = i / size;
            const float h = SampleElevationBilinear(*m_pElevation, kPatchSize * u, kPatchSize * v);
            m_pVertices->SetVertex(j, i, u * m_extent.x + m_origin.x, h, v * m_extent.z + m_origin.z);
            m_pVertices->SetTexCoord(j, i, u, v);
        }
    // OpenGL keeps these addresses and reads the arrays only when DrawTerrain draws. After Init
    // replaces m_pVertices, BuildMesh has to run again before any drawing.
    glVertexPointer(3, GL_FLOAT, 0, m_pVertices->GetVertices());
    glTexCoordPointer(2, GL_FLOAT, 0, m_pVertices->GetTexCoords());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

float CTerrainManager::MeshHeightUnder(float x, float z) const
{
    const int last = static_cast<int>(m_gridSize) - 1;
    // The inverse of BuildMesh's spacing: with n = 255 and origin 0, x = 3750 of 7500 gives 127.5
    // and so column 127, whose cell reaches to 128. Points off the patch take the nearest edge.
    const auto cell = [&](float world, float origin, float extent) {
        return std::clamp(static_cast<int>((world - origin) / extent * m_gridSize), 0, last);
    };
    const int column = cell(x, m_origin.x, m_extent.x), row = cell(z, m_origin.z, m_extent.z);
    // Starting from 0 makes sea level the lowest answer.
    float highest = 0;
    for (int i : {row, std::min(row + 1, last)})
        for (int j : {column, std::min(column + 1, last)})
            highest = std::max(highest, m_pVertices->GetVertex(j, i).y);
    return highest;
}

void CTerrainManager::DrawTerrain()
{
    m_texture.Bind();
    glEnable(GL_TEXTURE_2D);
    const GLsizei strip = static_cast<GLsizei>(2 * m_gridSize);
    // Every pair of rows is its own draw call, so no joining triangles are needed between the end
    // of one strip and the start of the next.
    for (unsigned i = 0; i + 1 < m_gridSize; ++i)
        glDrawElements(GL_TRIANGLE_STRIP, strip, GL_UNSIGNED_SHORT, &m_indices[size_t(strip) * i]);
    glDisable(GL_TEXTURE_2D);
}

// Gives the settings a starting eye at the aircraft. Draw calls it while the saved position is
// still 0, 0, which counts as not yet set.
void CTerrainManager::TakeFirstEyeFromAircraft()
{
    const SFix fix = ReadFix();
    const double height = fix.altitudeMetres / m_verticalFactor;
    m_pSettings->SetCurrentPos(fix.position);
    m_pSettings->SetAngle(fix.trueCourse);
    m_pSettings->SetElev(height);
    m_pSettings->SetTilt(TiltForHeight(0.2, height));
}

CTerrainManager::SEye CTerrainManager::FollowAircraft(const SFix& fix) const
{
    SEye eye;
    eye.position = fix.position;
    eye.heading = fix.trueCourse;
    eye.height = fix.altitudeMetres / m_verticalFactor;
    eye.tilt = TiltForHeight(0.1, eye.height);
    return eye;
}

CTerrainManager::SEye CTerrainManager::TakeEye()
{
    // In manual mode the settings are the eye, as MoveCamera left them.
    if (m_pSettings->GetManual() == 1)
        return {m_pSettings->GetCurrentPos(), m_pSettings->GetAngle(), m_pSettings->GetElev(), m_pSettings->GetTilt()};
    const SEye eye = FollowAircraft(ReadFix());
    // The followed eye is written back, so a switch to manual carries on from the last view
    // instead of jumping to an old one.
    m_pSettings->SetCurrentPos(eye.position);
    m_pSettings->SetAngle(eye.heading);
    m_pSettings->SetElev(eye.height);
    m_pSettings->SetTilt(eye.tilt);
    return eye;
}

void CTerrainManager::SendStatusChanged()
{
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_TERRAIN_STATUS_CHANGED, m_pSettings);
}

void CTerrainManager::MakeTextureImage(const SFix& fix)
{
    // The draped picture changes only with the patch, the map type and, for
    // the terrain warning colours, the altitude: a frame that changes none of
    // them keeps the texture and its mipmaps.
    const bool warnings = m_pSettings->GetMapType() == kCmdMapTaws && fix.altitudeKnown;
    // The altitude counts only while warnings are drawn; otherwise it is held at 0, so a climb
    // from 1000 to 1001 m leaves a vector map's texture alone.
    const STextureKey key{m_patchBuilds, m_pSettings->GetMapType(), warnings, warnings ? fix.altitudeMetres : 0.0};
    if (m_texture.IsLoaded() && key == m_textureKey)
        return;
    m_textureKey = key;
    const CGDImage* source = nullptr;
    if (m_pSettings->GetMapType() == kCmdMapLandsat)
        source = m_pSatLayer ? m_pSatLayer->GetImage() : nullptr;
    else if (m_pMapBuilder)
        source = m_pMapBuilder->GetMainImage();
    // Drawn on a copy, so the warning colours and hatching do not build up in the source picture.
    // With no source the picture has the patch's size.
    auto picture = std::make_unique<CGDImage>(source ? source->GetWidth() : kPatchSize,
                                              source ? source->GetHeight() : kPatchSize);
    if (source)
        picture->CopyPixels(*source);
    if (warnings)
        m_pTawsLayer->DrawBlend(*picture, 50, CElevation(fix.altitudeMetres, CElevation::Metres));
    // Comes after the warning blend, so that the colours do not cover the hatching.
    m_textureModelled = HatchModelledGround(*picture);
    m_pTextureImage = std::move(picture);
    m_texture.LoadImage(*m_pTextureImage);
}

bool CTerrainManager::HatchModelledGround(CGDImage& picture) const
{
    if (!m_survey.IsPartlyModelled())
        return false;
    // Thin lines close together: the texture is stretched over the patch,
    // and wide ones read as dark ridges across the ground.
    constexpr int kSpacing = 8;
    constexpr int kInk = 0x202020;
    // Turns picture pixels into patch pixels: in a picture 1024 wide, x = 1000 is patch pixel 500.
    // The width sets the scale for both axes, so the picture is taken to be square.
    const double scale = static_cast<double>(kPatchSize) / picture.GetWidth();
    bool hatched = false;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            // Keeps the pixels whose x + y is a multiple of 8, such as (8, 0) and (7, 1), which
            // form the diagonals. The other seven in eight are skipped before the costlier survey
            // lookup.
            if ((x + y) % kSpacing != 0)
                continue;
            CChartPoint place;
            m_patchMapping.PixelToPoint(POINT{static_cast<int>(x * scale), static_cast<int>(y * scale)}, place);
            if (m_survey.IsModelled(place.GetLatitude(), place.GetLongitude())) {
                picture.SetPixel(x, y, kInk);
                hatched = true;
            }
        }
    return hatched;
}

void CTerrainManager::Draw(int width, int height)
{
    if (m_pSettings->GetCurrentPos() == CChartPoint(0, 0))
        TakeFirstEyeFromAircraft();
    BuildMesh();
    if (m_statusChanged) {
        // Cleared before the notification, so that a change marked while it is handled is still
        // sent with the next frame.
        m_statusChanged = false;
        SendStatusChanged();
    }
    m_viewWidth = width;
    m_viewHeight = height;

    SEye eye = TakeEye();
    glClearColor(kSky[0], kSky[1], kSky[2], 1);

    POINT pixel = EyePatchPixel(eye.position);
    const int half = kPatchSize / 2;
    // Pixels 206 to 306 on each axis leave the patch alone; 307 is 51 from the middle and rebuilds
    // it. The eye's pixel is then worked out again, because the mapping has moved.
    if (std::abs(pixel.x - half) > kRecentreLimit || std::abs(pixel.y - half) > kRecentreLimit) {
        BuildPatch();
        BuildMesh();
        pixel = EyePatchPixel(eye.position);
    }
    // Taken after a possible rebuild, which also replaces the world mapping.
    const POINT world = WorldXZ(eye.position);
    // The drawn ground joins the heights of the grid's corners, which stand
    // higher than the eye's own sample where it lies in a valley between
    // them: an eye above the sample alone would sit under the mesh and see
    // only sky through the ground's back faces.
    const double ground = std::max<double>(m_pTaws->GetSample(std::clamp<int>(pixel.x, 0, kPatchSize - 1),
                                                              std::clamp<int>(pixel.y, 0, kPatchSize - 1))
                                               / m_verticalFactor,
                                           MeshHeightUnder(float(world.x), m_extent.z - float(world.y)));

    const SFix fix = ReadFix();
    // Must follow the rebuild check, so that the texture belongs to the patch being drawn, and
    // precede DrawTerrain, which binds it.
    MakeTextureImage(fix);
    // Only this frame's eye is raised: over ground at 160 an eye at 150 is drawn from 170, but the
    // settings keep 150, and the view sinks back once the hill is passed.
    eye.height = std::max(eye.height, ground + kEyeClearance);

    m_pCamera->SetOrientation(eye.heading, eye.tilt);
    m_pCamera->SetPosition(float(world.x), float(eye.height), m_extent.z - float(world.y));
    m_pCamera->Apply(width, height);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawTerrain();
    DrawOverlays();
    // A grey ground would pass for imagery that is merely pale.
    m_noticesHeight = 0;
    // Also true when there is no satellite layer at all. The notices stack downward in the order
    // of these calls.
    if (m_pSettings->GetMapType() == kCmdMapLandsat && !(m_pSatLayer && m_pSatLayer->HasImagery()))
        DrawNotice(CSatLayer::kUnavailableText);
    if (m_textureModelled)
        DrawNotice(CTerrainSurvey::kLegendText);
    if (m_pSettings->GetMapType() == kCmdMapTaws && !fix.altitudeKnown)
        DrawNotice(CBuildTawsLayer::kNoAltitudeText);
    if (m_pSettings->GetThumbNail() == 1)
        DrawThumbnail(pixel);
    // Hidden in manual mode, where the view is no longer the aircraft's.
    if (m_pSettings->GetShowInstruments() == 1 && m_pSettings->GetManual() == 0)
        DrawInstruments();
}

void CTerrainManager::OnViewCommand(int code)
{
    CHitsPrefs& s = *m_pSettings;
    // Flips a setting through its getter and setter: 0 becomes 1, and any other value becomes 0.
    auto toggle = [&](int (CHitsPrefs::*get)() const, void (CHitsPrefs::*set)(int)) { (s.*set)(!(s.*get)()); };
    switch (code) {
    case kCmdMapVector:
    case kCmdMapTaws:
    case kCmdMapLandsat:
        // No rebuild is needed: the map type is in the texture key, so the next frame drapes the
        // other picture.
        s.SetMapType(code);
        break;
    case kCmdThumbnail:
        toggle(&CHitsPrefs::GetThumbNail, &CHitsPrefs::SetThumbNail);
        break;
    case kCmdInstruments:
        toggle(&CHitsPrefs::GetShowInstruments, &CHitsPrefs::SetShowInstruments);
        break;
    case kCmdAirspace:
        toggle(&CHitsPrefs::GetShowAirspace, &CHitsPrefs::SetShowAirspace);
        break;
    case kCmdObstructions:
        toggle(&CHitsPrefs::GetShowObstructions, &CHitsPrefs::SetShowObstructions);
        break;
    case kCmdBoxes:
        toggle(&CHitsPrefs::GetShowBoxes, &CHitsPrefs::SetShowBoxes);
        break;
    default:
        // The four detail commands are consecutive: the third, two above kCmdVeryDistant, gives
        // level 3, Medium. The level is stored first because BuildPatch reads it, and BuildMesh
        // then refills the grid at the new vertical factor. It makes OpenGL calls, so the context
        // must be current here too.
        if (code >= kCmdVeryDistant && code <= kCmdNear) {
            s.SetLevel(code - kCmdVeryDistant + kFirstLevel);
            BuildPatch();
            BuildMesh();
        }
        break;
    }
    // The manual switch belongs to the frame window; the status still changed.
    m_statusChanged = true;
}

// Changes only the settings, which the next frame reads. Unless manual mode is on, TakeEye
// overwrites these moves with the aircraft's position.
void CTerrainManager::MoveCamera(int code)
{
    CHitsPrefs& s = *m_pSettings;
    const SLevel* level = FindLevel(s.GetLevel());
    // Moves the eye by the level's step in degrees and leaves the heading alone. At Medium a
    // bearing of 90 adds 0.05 to the longitude and nothing to the latitude; an unknown level does
    // not move it.
    auto step = [&](double bearingDeg) {
        if (!level)
            return;
        const double radians = bearingDeg * 2 * std::numbers::pi / 360;
        const CChartPoint at = s.GetCurrentPos();
        s.SetCurrentPos(CChartPoint(at.GetLatitude() + std::cos(radians) * level->stepDeg,
                                    at.GetLongitude() + std::sin(radians) * level->stepDeg));
    };
    switch (code) {
    case kCamLeft:
        s.SetAngle(s.GetAngle() - 10);
        break;
    case kCamRight:
        s.SetAngle(s.GetAngle() + 10);
        break;
    case kCamUp:
        // 250 m in world units, so the climb is the same real height at each level: about 41.7
        // units at factor 6 and 62.5 at factor 4.
        s.SetElev(s.GetElev() + 250.0 / m_verticalFactor);
        break;
    case kCamDown:
        s.SetElev(s.GetElev() - 250.0 / m_verticalFactor);
        break;
    case kCamForward:
        step(s.GetAngle());
        break;
    case kCamBack:
        // The opposite bearing, so the eye backs away while still looking ahead.
        step(s.GetAngle() + 180);
        break;
    case kCamTiltUp:
        s.SetTilt(s.GetTilt() + 0.05);
        break;
    case kCamTiltDown:
        s.SetTilt(s.GetTilt() - 0.05);
        break;
    case kCamFollow:
        // From the next frame TakeEye puts the eye back at the aircraft, and the manual position
        // is lost.
        s.SetManual(0);
        break;
    default:
        break;
    }
}
