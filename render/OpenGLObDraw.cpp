// The drawing primitives of COpenGLOb.

#include "OpenGLOb.h"

#include "GDImage.h"
#include "GLTexture.h"
#include "IconsGL.h"
#include "OpenGLColor.h"
#include "OpenGLTextItem.h"
#include "QzSystemLog.h"
#include "RendererGlobals.h"
#include "TiledOglImage.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr int kMaxArcPoints = 360;

// Clamp-to-edge and linear magnification came with OpenGL 1.2; older
// drivers get clamp and nearest. Unknown counts as old. A texture is set up
// with a context current, which gives the version when no frame has yet.
bool HasOpenGL12()
{
    return g_pSystemLog && g_pSystemLog->ReadGLVersion() >= 1.2;
}

} // namespace

void COpenGLOb::Vertex(POINT point) const
{
    glVertex2d(ToGLX(point.x), ToGLY(point.y));
}

void COpenGLOb::BeginLines(const COpenGLColor& color, float widthPx)
{
    glPushMatrix();
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
    glLineWidth(widthPx);
    if (color.GetStipple() != COpenGLColor::kSolid) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, color.GetStipple());
    }
}

void COpenGLOb::EndLines(const COpenGLColor& color)
{
    if (color.GetStipple() != COpenGLColor::kSolid)
        glDisable(GL_LINE_STIPPLE);
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
    glPopMatrix();
}

void COpenGLOb::DrawLineStrip(const POINT* points, int count, const COpenGLColor& color, float widthPx)
{
    if (!points || count < 1)
        return;
    BeginLines(color, widthPx);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < count; ++i)
        Vertex(points[i]);
    glEnd();
    EndLines(color);
}

void COpenGLOb::DrawSegments(const POINT* ends, int count, const COpenGLColor& color, float widthPx)
{
    count &= ~1;
    if (!ends || count < 2)
        return;
    // The same coordinates Vertex gives, as one array.
    m_segmentVertices.resize(2 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_segmentVertices[2 * i] = ToGLX(ends[i].x);
        m_segmentVertices[2 * i + 1] = ToGLY(ends[i].y);
    }
    BeginLines(color, widthPx);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_DOUBLE, 0, m_segmentVertices.data());
    glDrawArrays(GL_LINES, 0, count);
    glDisableClientState(GL_VERTEX_ARRAY);
    EndLines(color);
}

void COpenGLOb::DrawArc(POINT centre, int xRadius, int yRadius, double startDeg, double endDeg,
                        const COpenGLColor& color, float widthPx)
{
    std::vector<POINT> points;
    for (double angle = startDeg; angle < endDeg && points.size() < kMaxArcPoints; angle += 1) {
        const double radians = angle * kRadiansPerDegree;
        points.push_back({centre.x + static_cast<int>(std::cos(radians) * xRadius),
                          centre.y + static_cast<int>(std::sin(radians) * yRadius)});
    }
    DrawLineStrip(points.data(), static_cast<int>(points.size()), color, widthPx);
}

void COpenGLOb::BeginTexture(const CGLTexture& texture)
{
    BeginTexture(GL_TEXTURE_2D, texture.GetName());
}

void COpenGLOb::BeginTexture(unsigned target, std::uint32_t name)
{
    glColor3f(1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(target);
    // Filters and wraps belong to the bound texture: bind first.
    glBindTexture(target, name);
    const bool modern = HasOpenGL12();
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, modern ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    // A 3-D texture's slices are picked at their centres.
    if (target == GL_TEXTURE_3D)
        glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

void COpenGLOb::EndTexture()
{
    EndTexture(GL_TEXTURE_2D);
}

void COpenGLOb::EndTexture(unsigned target)
{
    glDisable(target);
    glDisable(GL_BLEND);
}

void COpenGLOb::TexturedQuad(POINT topLeft, POINT topRight, POINT bottomLeft, POINT bottomRight)
{
    glBegin(GL_QUADS);
    QuadVertices({topLeft, topRight, bottomLeft, bottomRight});
    glEnd();
}

void COpenGLOb::QuadVertices(const SQuad& quad, const float* slice)
{
    // Texture rows run bottom-up, as the pictures are uploaded.
    const auto corner = [slice](float s, float t) {
        if (slice)
            glTexCoord3f(s, t, *slice);
        else
            glTexCoord2f(s, t);
    };
    corner(0, 0);
    Vertex(quad.bottomLeft);
    corner(1, 0);
    Vertex(quad.bottomRight);
    corner(1, 1);
    Vertex(quad.topRight);
    corner(0, 1);
    Vertex(quad.topLeft);
}

void COpenGLOb::DrawTexturedRect(const CGLTexture& texture, const RECT& rect)
{
    BeginTexture(texture);
    TexturedQuad({rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom},
                 {rect.right, rect.bottom});
    EndTexture();
}

void COpenGLOb::DrawTiledImage(const CTiledOglImage& image, int left, int bottom, int right, int top)
{
    constexpr int n = CTiledOglImage::kTilesPerSide;
    const int w = (right - left) / n;
    const int h = (bottom - top) / n;
    CGLTexture texture;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (const COGLImage* tile = image.GetTile(i, j)) {
                texture.LoadImage(*tile);
                DrawTexturedRect(texture, {left + i * w, bottom - (j + 1) * h, left + (i + 1) * w, bottom - j * h});
            }
}

void COpenGLOb::DrawTextureQuad(const CGLTexture& texture, POINT topLeft, POINT topRight, POINT bottomLeft,
                                POINT bottomRight)
{
    BeginTexture(texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    TexturedQuad(topLeft, topRight, bottomLeft, bottomRight);
    EndTexture();
}

void COpenGLOb::DrawTextureCentered(const CGLTexture& texture, POINT centre)
{
    const int halfWidth = texture.GetWidth() / 2;
    const int halfHeight = texture.GetHeight() / 2;
    DrawTexturedRect(texture, {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
                               centre.y + halfHeight});
}

void COpenGLOb::DrawIconCentered(int x, int y, CIconsGL& icon)
{
    if (const CGLTexture* texture = icon.GetTexture())
        DrawTextureCentered(*texture, {x, y});
}

POINT COpenGLOb::RotatePoint(POINT centre, POINT point, double angleDeg)
{
    // Whole turns leave the point where the sums below put it back after
    // rounding, without their trigonometry: the corners of every icon and
    // label of a north-up map.
    if (std::fmod(angleDeg, 360) == 0)
        return point;
    const double dx = point.x - centre.x;
    const double dy = centre.y - point.y;   // up positive
    const double radius = std::sqrt(dx * dx + dy * dy);
    if (radius == 0)
        return point;
    // The bearing clockwise from up.
    double bearing = std::acos(std::clamp(dy / radius, -1.0, 1.0)) / kRadiansPerDegree;
    if (dx < 0)
        bearing = 360 - bearing;
    const double turned = (bearing - angleDeg) * kRadiansPerDegree;
    return {RoundToInt(centre.x + radius * std::sin(turned)), RoundToInt(centre.y - radius * std::cos(turned))};
}

COpenGLOb::SQuad COpenGLOb::CentredQuad(POINT centre, int width, int height, double angleDeg)
{
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const int left = centre.x - halfWidth;
    const int right = centre.x + halfWidth;
    const int top = centre.y - halfHeight;
    const int bottom = centre.y + halfHeight;
    const double turn = 360 - angleDeg;
    return {RotatePoint(centre, {left, top}, turn), RotatePoint(centre, {right, top}, turn),
            RotatePoint(centre, {left, bottom}, turn), RotatePoint(centre, {right, bottom}, turn)};
}

COpenGLOb::SQuad COpenGLOb::CornerQuad(POINT topLeft, int width, int height, double angleDeg)
{
    const int right = topLeft.x + width;
    const int bottom = topLeft.y + height;
    const double turn = 360 - angleDeg;
    return {topLeft, RotatePoint(topLeft, {right, topLeft.y}, turn), RotatePoint(topLeft, {topLeft.x, bottom}, turn),
            RotatePoint(topLeft, {right, bottom}, turn)};
}

void COpenGLOb::DrawTextureRotated(POINT centre, const CGLTexture& texture, double angleDeg)
{
    const SQuad quad = CentredQuad(centre, texture.GetWidth(), texture.GetHeight(), angleDeg);
    DrawTextureQuad(texture, quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight);
}

void COpenGLOb::DrawTexturedQuads(const CGLTexture& texture, const SQuad* quads, int count)
{
    if (count < 1)
        return;
    BeginTexture(texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBegin(GL_QUADS);
    for (int i = 0; i < count; ++i)
        QuadVertices(quads[i]);
    glEnd();
    EndTexture();
}

void COpenGLOb::DrawStackedQuads(std::uint32_t texture, const SQuad* quads, const float* slices, int count)
{
    if (count < 1)
        return;
    BeginTexture(GL_TEXTURE_3D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBegin(GL_QUADS);
    for (int i = 0; i < count; ++i)
        QuadVertices(quads[i], &slices[i]);
    glEnd();
    EndTexture(GL_TEXTURE_3D);
}

void COpenGLOb::DrawImageRotated(POINT centre, CGDImage& image, double angleDeg, double opacityPercent)
{
    CGLTexture texture;
    texture.LoadFromImage(image, opacityPercent, false);
    DrawTextureRotated(centre, texture, angleDeg);
}

void COpenGLOb::DrawTextureRotatedAtCorner(POINT topLeft, const CGLTexture& texture, double angleDeg)
{
    const SQuad quad = CornerQuad(topLeft, texture.GetWidth(), texture.GetHeight(), angleDeg);
    DrawTextureQuad(texture, quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight);
}

void COpenGLOb::DrawTextRotated(POINT topLeft, const std::string& text, double angleDeg, int fontSize, int color,
                                int background)
{
    COpenGLTextItem* item = GetTextItems().FindOrAdd(text, fontSize, color, background);
    CGLTexture texture;
    texture.LoadFromImage(item->GetPicture(), 100, false);
    const int right = topLeft.x + item->GetWidth();
    const int bottom = topLeft.y + item->GetHeight();
    DrawTextureQuad(texture, topLeft, RotatePoint(topLeft, {right, topLeft.y}, angleDeg),
                    RotatePoint(topLeft, {topLeft.x, bottom}, angleDeg), RotatePoint(topLeft, {right, bottom}, angleDeg));
}
