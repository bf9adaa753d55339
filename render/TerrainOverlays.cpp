// What the 3-D view draws over its terrain: the route as boxes in the sky
// with a pin at every route point, airspace volumes, obstacles as
// cylinders, and the overview inset of the draped picture.

#include "DrawState.h"
#include "Elevation.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "HitsPrefs.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "RendererGlobals.h"
#include "RouteList.h"
#include "SUASList.h"
#include "TAWSImage.h"
#include "TermList.h"
#include "TerrainManager.h"
#include "ViewVolume.h"
#include "Waypoint.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

struct SBoxSpacing {
    double nm;
    int halfWidth;
};

SBoxSpacing BoxSpacing(int level)
{
    switch (level) {
    case 1:
        return {2.5, 2};
    case 2:
        return {1.0, 3};
    case 3:
        return {0.5, 6};
    case 4:
        return {0.25, 8};
    default:
        return {10, 50};
    }
}

constexpr int kDefaultCruiseFt = 8000;
constexpr double kBoxHalfHeightFt = 100;
constexpr int kPinRadius = 25;
constexpr int kPinHeightMetres = 1000;
constexpr int kObstacleRadius = 5;
constexpr double kObstacleMarginDeg = 0.5;
// A degree apart round an obstacle, the last on the first.
constexpr int kObstacleRingVertices = 361;
// The software rasteriser bins the triangles it is given into scenes that
// it keeps for reuse, each as large as the most it was handed before
// drawing: the obstacles around a city, a thousand triangles each, left it
// holding some 50 MB. They are handed over in batches, each only once the
// one before the last is drawn: the rasteriser draws a batch while the next
// is binned, and no scene grows past a batch (a flush alone only queues
// more scenes). No pixel changes.
constexpr int kObstaclesPerBatch = 32;
constexpr GLuint64 kSecondNs = 1'000'000'000;
constexpr int kInsetSize = 200;
constexpr int kInsetCrop = 200;
constexpr int kInsetMargin = 16;
constexpr int kInsetAlpha = 228;
constexpr int kArrowKey = 0xFAFAFF;
constexpr int kNoticeBackground = 0xFFFF00;
constexpr int kViewNoticePoints = 12;
constexpr int kNoticePadding = 4;

double Radians(int degrees)
{
    return degrees * std::numbers::pi / 180;
}

struct SCosSin {
    double cos;
    double sin;
};

// The cosine and sine of a whole degree from 0 to 360, worked out once: an
// obstacle takes a thousand of them, a city's towers some millions a frame.
const SCosSin& UnitCircle(int degrees)
{
    static const auto table = [] {
        std::array<SCosSin, 361> circle{};
        for (int d = 0; d <= 360; ++d)
            circle[static_cast<size_t>(d)] = {std::cos(Radians(d)), std::sin(Radians(d))};
        return circle;
    }();
    return table[static_cast<size_t>(degrees)];
}

// A ring of one vertex a degree at height y, from first to last degree.
void Ring(double x, double y, double z, double radius, int first, int last)
{
    const int step = first <= last ? 1 : -1;
    for (int t = first;; t += step) {
        const SCosSin& at = UnitCircle(t);
        glVertex3d(x + radius * at.cos, y, z + radius * at.sin);
        if (t == last)
            break;
    }
}

double Metres(double feet)
{
    return CElevation(feet, CElevation::Feet).GetValue(CElevation::Metres);
}

// An obstacle's cylinder, its wall a quad strip from the ground to its top
// and its top a fan from the middle, handed over as two arrays rather than
// vertex by vertex: the same vertices in the same order, a thousand calls
// fewer an obstacle.
class CObstacleVertices {
public:
    // The vertex array must be on and the others off.
    void Draw(POINT at, double height)
    {
        const auto x = [&](int t) { return static_cast<float>(at.x + kObstacleRadius * UnitCircle(t).cos); };
        const auto z = [&](int t) { return static_cast<float>(at.y + kObstacleRadius * UnitCircle(t).sin); };
        const auto top = static_cast<float>(height);
        float* wall = m_wall.data();
        for (int t = 0; t < kObstacleRingVertices; ++t)
            for (const float y : {0.0f, top}) {
                *wall++ = x(t);
                *wall++ = y;
                *wall++ = z(t);
            }
        float* cap = m_top.data();
        *cap++ = static_cast<float>(at.x);
        *cap++ = top;
        *cap++ = static_cast<float>(at.y);
        for (int t = kObstacleRingVertices - 1; t >= 0; --t) {
            *cap++ = x(t);
            *cap++ = top;
            *cap++ = z(t);
        }
        glVertexPointer(3, GL_FLOAT, 0, m_wall.data());
        glDrawArrays(GL_QUAD_STRIP, 0, 2 * kObstacleRingVertices);
        glVertexPointer(3, GL_FLOAT, 0, m_top.data());
        glDrawArrays(GL_TRIANGLE_FAN, 0, kObstacleRingVertices + 1);
    }

private:
    std::array<float, 3 * 2 * kObstacleRingVertices> m_wall{};
    std::array<float, 3 * (kObstacleRingVertices + 1)> m_top{};
};

// The client arrays the obstacles change, read from the current context and
// set again in it: the terrain's mesh arrays stay on for the next frame.
struct SVertexArrayState {
    bool vertexArray = false;
    bool texCoordArray = false;
    GLint size = 4;
    GLint type = GL_FLOAT;
    GLint stride = 0;
    GLvoid* pointer = nullptr;

    static SVertexArrayState Read()
    {
        SVertexArrayState state;
        state.vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
        state.texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &state.size);
        glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &state.type);
        glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &state.stride);
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &state.pointer);
        return state;
    }
    void Set() const
    {
        glVertexPointer(size, static_cast<GLenum>(type), stride, pointer);
        for (const auto& [array, enabled] :
             {std::pair{GL_VERTEX_ARRAY, vertexArray}, {GL_TEXTURE_COORD_ARRAY, texCoordArray}})
            if (enabled)
                glEnableClientState(array);
            else
                glDisableClientState(array);
    }
};

// Keeps the renderer's share of the obstacles to the batch being drawn and
// the batch being handed over (see kObstaclesPerBatch).
class CObstacleBatches {
public:
    CObstacleBatches() = default;
    CObstacleBatches(const CObstacleBatches&) = delete;
    CObstacleBatches& operator=(const CObstacleBatches&) = delete;
    ~CObstacleBatches()
    {
        if (m_drawing)
            glDeleteSync(m_drawing);
    }

    // After each obstacle handed over.
    void Handed()
    {
        if (++m_handed % kObstaclesPerBatch != 0)
            return;
        GLsync handed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        if (!handed) {
            // A context without fences: the batch is drawn before the next.
            glFinish();
            return;
        }
        if (m_drawing) {
            GLenum state = GL_TIMEOUT_EXPIRED;
            while (state == GL_TIMEOUT_EXPIRED)
                state = glClientWaitSync(m_drawing, 0, kSecondNs);
            glDeleteSync(m_drawing);
        }
        m_drawing = handed;
    }

private:
    int m_handed = 0;
    GLsync m_drawing = nullptr;
};

} // namespace

CChartPoint CTerrainManager::NearPatch(const CChartPoint& point) const
{
    return WithinHalfATurnOf(point, m_patchArea.GetCenter().GetLongitude());
}

POINT CTerrainManager::WorldXZ(const CChartPoint& point) const
{
    const POINT pixel = m_worldMapping.PointToPixel(NearPatch(point));
    return {pixel.x, static_cast<int>(m_extent.z) - pixel.y};
}

double CTerrainManager::FeetToWorld(double feet) const
{
    return Metres(feet) / m_verticalFactor;
}

void CTerrainManager::DrawOverlays()
{
    const SDrawState found = SDrawState::Read();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawRoute();
    if (m_pSettings->GetShowAirspace() == 1) {
        DrawSpecialUseAirspace();
        DrawTerminalAirspace();
    }
    if (m_pSettings->GetShowObstructions() == 1)
        DrawObstructions();
    found.Set();
}

void CTerrainManager::DrawRoute()
{
    CEntireRouteList* trip = m_sources.trip;
    if (!trip)
        return;
    const double halfHeight = Metres(kBoxHalfHeightFt);
    const SBoxSpacing spacing = BoxSpacing(m_pSettings->GetLevel());
    for (int l = 0; l < trip->GetSize(); ++l) {
        const CRouteList* leg = trip->GetLegAt(l);
        if (!leg)
            continue;
        // The altitude the leg's log reaches, where its climb and descent
        // distances lead: a leg too short for its planned one tops out lower.
        const double cruise = leg->GetCurrentAltitude() > 0 ? leg->GetCurrentAltitude() : kDefaultCruiseFt;
        const double climb = std::max(0.0, leg->GetClimbDistance(trip->GetAircraft()));
        const double descent = std::max(0.0, leg->GetDescentDistance(trip->GetAircraft()));
        const double total = leg->GetTotalDistance();
        double departure = 0, destination = 0, along = 0;
        CChartPoint last;
        if (leg->GetSize() >= 2) {
            departure = leg->GetPointAt(0)->GetElevation();
            destination = leg->GetPointAt(leg->GetSize() - 1)->GetElevation();
            last = leg->GetPointAt(0)->GetPosition();
        }
        for (int j = 0; j < leg->GetSize(); ++j) {
            const CChartPoint& here = leg->GetPointAt(j)->GetPosition();
            const POINT world = WorldXZ(here);
            const POINT pixel = EyePatchPixel(here);
            if (j > 0 && m_pSettings->GetShowBoxes() == 1) {
                const CChartPoint& previous = leg->GetPointAt(j - 1)->GetPosition();
                const int length = static_cast<int>(GreatCircleDistanceNm(previous, here));
                for (double d = 0; d < length; d += spacing.nm) {
                    const CChartPoint p = GreatCirclePointAtDistance(previous, here, d);
                    along += GreatCircleDistanceNm(last, p);
                    last = p;
                    double altitude = cruise;
                    if (climb > along)
                        altitude = (cruise - departure) * along / climb + departure;
                    else if (along > total - descent)
                        altitude = (cruise - destination) * (1 - (along - (total - descent)) / descent) + destination;
                    double unused = 0;
                    const double course = Radians(1) * GreatCircleCourse(here, previous, unused);
                    const POINT box = WorldXZ(p);
                    if (box.x < 0 || box.x > m_extent.x || box.y < 0 || box.y > m_extent.z)
                        continue;
                    const double dx = std::cos(course) * spacing.halfWidth, dz = -std::sin(course) * spacing.halfWidth;
                    const double low = (Metres(altitude) - halfHeight) / m_verticalFactor;
                    const double high = (Metres(altitude) + halfHeight) / m_verticalFactor;
                    glLineWidth(2);
                    glColor4d(0.9, 0.9, 0.9, 0.7);
                    glBegin(GL_LINE_STRIP);
                    glVertex3d(box.x - dx, low, box.y - dz);
                    glVertex3d(box.x + dx, low, box.y + dz);
                    glVertex3d(box.x + dx, high, box.y + dz);
                    glVertex3d(box.x - dx, high, box.y - dz);
                    glVertex3d(box.x - dx, low, box.y - dz);
                    glEnd();
                }
            }
            if (pixel.x < 0 || pixel.x >= kPatchSize || pixel.y < 0 || pixel.y >= kPatchSize)
                continue;
            const int ground = std::max(0, int(m_pTaws->GetSample(pixel.x, pixel.y))) / m_verticalFactor;
            const int top = ground + kPinHeightMetres / m_verticalFactor;
            glBegin(GL_TRIANGLE_FAN);
            glColor4d(0.9, 0.9, 0.9, 0.5);
            glVertex3d(world.x, ground, world.y);
            glColor4d(0.9, 0.1, 0.1, 0.7);
            Ring(world.x, top, world.y, kPinRadius, 0, 360);
            glEnd();
            glBegin(GL_TRIANGLE_FAN);
            glColor4d(0.9, 0.1, 0.1, 0.5);
            glVertex3d(world.x, top, world.y);
            Ring(world.x, top, world.y, kPinRadius, 360, 0);
            glEnd();
            glLineWidth(1);
            glColor4d(0.5, 0.5, 0.5, 0.5);
            glBegin(GL_LINE_STRIP);
            Ring(world.x, top, world.y, kPinRadius, 360, 0);
            glEnd();
        }
    }
}

void CTerrainManager::DrawAirspaceVolume(const std::vector<CChartPoint>& boundary, double floorFt, double ceilingFt)
{
    if (boundary.empty())
        return;
    const double floor = Metres(floorFt) / m_verticalFactor, ceiling = Metres(ceilingFt) / m_verticalFactor;
    std::vector<POINT> ring;
    for (const CChartPoint& point : boundary)
        ring.push_back(WorldXZ(point));
    GLint cullFace = GL_BACK;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
    glLineWidth(2);
    // The wall from outside and from inside.
    for (const GLenum face : {GL_FRONT, GL_BACK}) {
        glCullFace(face);
        glBegin(GL_QUAD_STRIP);
        for (size_t k = 0; k <= ring.size(); ++k) {
            const POINT& p = ring[k % ring.size()];
            glVertex3d(p.x, floor, p.y);
            glVertex3d(p.x, ceiling, p.y);
        }
        glEnd();
    }
    glCullFace(GL_FRONT);
    for (const double y : {floor, ceiling}) {
        glBegin(GL_POLYGON);
        for (size_t k = 0; k <= ring.size(); ++k)
            glVertex3d(ring[k % ring.size()].x, y, ring[k % ring.size()].y);
        glEnd();
    }
    glCullFace(static_cast<GLenum>(cullFace));
}

namespace {

// Whether the record's box overlaps the area, met on the area's side of the
// date line.
bool Overlaps(const SAirspaceRecord& record, const CChartRect& area)
{
    const CChartRect box = WithinHalfATurnOf(CChartRect(record.west, record.east, record.north, record.south),
                                             area.GetCenter().GetLongitude());
    return !(area.GetWest() > box.GetEast() || area.GetEast() < box.GetWest() || area.GetSouth() > box.GetNorth()
             || area.GetNorth() < box.GetSouth());
}

} // namespace

void CTerrainManager::DrawSpecialUseAirspace()
{
    CSUASList* list = theSUASList;
    if (!list)
        return;
    const CChartRect area = m_patchArea;
    const CSingleLock lock = list->ScopedLock();
    for (int i = 0; i < list->GetCount(); ++i) {
        const SAirspaceRecord* record = list->SelectRecord(i);
        if (!record || !Overlaps(*record, area))
            continue;
        // Military operations areas in the colour of Class C, the others blue;
        // a type of no known kind keeps the colour last set.
        if (record->type == 3)
            glColor4d(0.643, 0.25, 0.25, 0.25);
        else if (record->type >= 1 && record->type <= 7)
            glColor4d(0.5, 0.5, 1.0, 0.25);
        const CSUASList::Shape* shape = list->GetShape(i);
        if (shape)
            DrawAirspaceVolume(*shape, record->lowerAltitudeFt, record->upperAltitudeFt);
    }
}

void CTerrainManager::DrawTerminalAirspace()
{
    CTermList* list = theTermList;
    if (!list)
        return;
    const CChartRect area = m_patchArea;
    const CSingleLock lock = list->ScopedLock();
    for (int i = 0; i < list->GetCount(); ++i) {
        const SAirspaceRecord record = list->SelectRecord(i);
        if (record.type < 2 || record.type > 4 || !Overlaps(record, area))
            continue;
        if (record.type == 3)
            glColor4d(0.643, 0.25, 0.25, 0.25);
        else
            glColor4d(0.247, 0.196, 0.471, 0.25);
        std::vector<CChartPoint> boundary;
        for (int k = 0; k < record.pointCount; ++k)
            boundary.push_back(list->GetBoundaryPoint(k));
        DrawAirspaceVolume(boundary, record.lowerAltitudeFt, record.upperAltitudeFt);
    }
}

void CTerrainManager::DrawObstructions()
{
    const COBSList* list = theOBSList;
    if (!list)
        return;
    const CChartRect area = m_patchArea;
    // Only the obstacles in the view are handed over: the city's towers
    // behind the eye and beside the view cost the renderer as much as
    // those it shows.
    const CViewVolume view = CViewVolume::Current();
    glColor4d(0.2, 0.2, 0.2, 0.5);
    const SVertexArrayState found = SVertexArrayState::Read();
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    CObstacleVertices cylinder;
    CObstacleBatches batches;
    for (int i = list->FindLatitudeIndex(area.GetSouth()); i < list->GetCount(); ++i) {
        list->SelectRecord(i);
        const CChartPoint p = list->GetPosition();
        if (p.GetLatitude() > area.GetNorth() + kObstacleMarginDeg)
            break;
        const double longitude = NearPatch(p).GetLongitude();
        if (longitude < area.GetWest() - kObstacleMarginDeg || longitude > area.GetEast() + kObstacleMarginDeg)
            continue;
        const double height = FeetToWorld(list->GetHeightValue());
        const POINT at = WorldXZ(p);
        // A world unit around the cylinder for the rounding of its vertices.
        const double reach = kObstacleRadius + 1;
        if (view.Excludes({at.x - reach, std::min(0.0, height) - 1, at.y - reach},
                          {at.x + reach, std::max(0.0, height) + 1, at.y + reach}))
            continue;
        cylinder.Draw(at, height);
        batches.Handed();
    }
    found.Set();
}

void CTerrainManager::DrawThumbnail(POINT eye)
{
    if (!m_pTextureImage)
        return;
    CGDImage inset;
    inset.CopyFrom(*m_pTextureImage);
    inset.Crop({eye.x - kInsetCrop, eye.y - kInsetCrop, eye.x + kInsetCrop, eye.y + kInsetCrop});
    inset.ResizeSmooth({kInsetSize, kInsetSize});
    inset.SetThickness(1);
    inset.DrawLine(0, 0, 0, kInsetSize, 0);
    inset.DrawLine(0, 0, kInsetSize, 0, 0);
    inset.DrawLine(0, kInsetSize - 1, kInsetSize - 1, kInsetSize - 1, 0);
    inset.DrawLine(kInsetSize - 1, 0, kInsetSize - 1, kInsetSize - 1, 0);

    const std::string title = LevelName(m_pSettings->GetLevel());
    const SImageSize extent = inset.GetTextExtent(title, 12, false);
    CGDImage banner(kInsetSize - 2, extent.cy + 3);
    banner.FillAll(0xFFFFFF);
    banner.DrawLine(0, extent.cy + 2, kInsetSize - 1, extent.cy + 2, 0);
    banner.DrawText(title, {kInsetSize / 2 - extent.cx / 2, 1}, 0, 12, false, -1);
    inset.PasteImage(banner, 1, 1, 0, 0);

    if (const CGDImage* icon = FindIconImage("directionarrow.png")) {
        CGDImage arrow;
        arrow.CopyFrom(*icon);
        arrow.SetTransparentColor(kArrowKey);
        arrow.RotateByAngle(static_cast<int>(m_pSettings->GetAngle() * 100), false, kArrowKey);
        inset.MergeImage(arrow, 75, kInsetSize / 2 - arrow.GetWidth() / 2, kInsetSize / 2 - arrow.GetHeight() / 2);
    }
    DrawOverlayImage(inset, {kInsetMargin, InsetLowerEdge()}, kInsetAlpha);
}

int CTerrainManager::InsetLowerEdge() const
{
    if (m_pSettings->GetThumbNail() != 1 || !m_pTextureImage)
        return m_viewHeight;
    return m_viewHeight - kInsetSize - kInsetMargin;
}

void CTerrainManager::DrawNotice(const char* text)
{
    CGDImage measure(1, 1);
    const SImageSize extent = measure.GetTextExtent(text, kViewNoticePoints, true);
    CGDImage notice(extent.cx + 2 * kNoticePadding, extent.cy + 2 * kNoticePadding);
    notice.FillAll(kNoticeBackground);
    notice.DrawText(text, {kNoticePadding, kNoticePadding}, 0, kViewNoticePoints, true, -1);
    // A raster position left of the view would drop the whole picture.
    int left = std::max(0, m_viewWidth / 2 - notice.GetWidth() / 2);
    // Clear of the inset map at the top left, which would hide the notice's
    // start: beside the inset where the view has room, else under it.
    if (m_pSettings->GetThumbNail() == 1 && m_pTextureImage) {
        const int besideInsetPx = kInsetMargin + kInsetSize + kNoticePadding;
        if (besideInsetPx + notice.GetWidth() <= m_viewWidth)
            left = std::max(left, besideInsetPx);
        else
            m_noticesHeight = std::max(m_noticesHeight, kInsetSize + kNoticePadding);
    }
    DrawOverlayImage(notice, {left, m_viewHeight - notice.GetHeight() - kInsetMargin - m_noticesHeight}, kInsetAlpha);
    m_noticesHeight += notice.GetHeight() + kNoticePadding;
}

void CTerrainManager::DrawOverlayImage(CGDImage& image, POINT at, int alpha)
{
    const auto buffer = image.GetGLBuffer(alpha, false);
    const SDrawState found = SDrawState::Read();
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLint matrixMode = GL_MODELVIEW, unpackAlignment = 4;
    GLint viewport[4] = {};
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, m_viewWidth, 0, m_viewHeight);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, m_viewWidth, m_viewHeight);
    glRasterPos2i(at.x, at.y);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(image.GetWidth(), image.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, buffer->data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    SetGLEnabled(GL_DEPTH_TEST, depthTest);
    found.Set();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
}
