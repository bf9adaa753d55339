#include "FirstDrawings.h"

#include "GDImage.h"
#include "GLTexture.h"
#include "LayerCopy.h"
#include "OpenGLColor.h"
#include "OpenGLOb.h"
#include "TextureStacks.h"

#include <GL/gl.h>

#include <bit>
#include <memory>

namespace firstdrawings {

namespace {

// The driver compiles textures whose sides are powers of two apart from the
// others: a small side of the same sort as the given one.
int SmallSideLike(int side)
{
    return std::has_single_bit(static_cast<unsigned>(side)) ? 4 : 3;
}

// Both sorts of side, each way round.
constexpr SIZE kPieceSizes[] = {{4, 4}, {3, 4}, {4, 3}, {3, 3}};

void DrawLayerCopy(const COpenGLOb& gl)
{
    // The copy of a window-sized target, whose sides are of the window's sorts.
    const int width = SmallSideLike(gl.GetWidth());
    const int height = SmallSideLike(gl.GetHeight());
    CLayerCopy copy;
    if (copy.Take(width, height))
        copy.DrawBack(width, height);
    copy.Release();
}

void DrawTexturedQuads(COpenGLOb& gl, POINT farCorner)
{
    for (const SIZE size : {SIZE{4, 4}, SIZE{3, 3}}) {
        CGDImage picture(size.cx, size.cy);
        picture.FillAll(0x808080);
        CGLTexture texture;
        texture.LoadFromImage(picture, 100, false);
        gl.DrawTextureQuad(texture, {0, 0}, {farCorner.x, 0}, {0, farCorner.y}, farCorner);
    }
}

void DrawSegments(COpenGLOb& gl, POINT farCorner, float widthPx)
{
    const POINT ends[] = {{0, 0}, farCorner};
    gl.DrawSegments(ends, 2, COpenGLColor::OfRgb(0x808080), widthPx);
}

void DrawAirspaceList(COpenGLOb& gl, POINT farCorner)
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    const POINT outline[] = {{0, 0}, {farCorner.x, 0}, farCorner};
    gl.DrawLineStrip(outline, 3, COpenGLColor::OfRgb(0x808080), 2);
    glEndList();
    glPushMatrix();
    glTranslated(gl.GetXScale(), gl.GetYScale(), 0);
    glCallList(list);
    glPopMatrix();
    glDeleteLists(list, 1);
}

void DrawStackedPieces(COpenGLOb& gl, POINT farCorner)
{
    CTextureStacks stacks;
    for (const SIZE& size : kPieceSizes) {
        const SStackedPiece* piece = stacks.Get(&size, 0, [&size] {
            const auto texels = std::make_shared<ImageBytes>(4 * size.cx * size.cy, 0x80);
            return STextureTexels{size.cx, size.cy, texels};
        });
        if (!piece)
            continue;
        const COpenGLOb::SQuad quad{{0, 0}, {farCorner.x, 0}, {0, farCorner.y}, farCorner};
        gl.DrawStackedQuads(piece->texture, &quad, &piece->slice, 1);
    }
    stacks.Clear();
}

} // namespace

void Draw(COpenGLOb& gl, EKind kind)
{
    const POINT farCorner{gl.GetWidth(), gl.GetHeight()};
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    switch (kind) {
    case EKind::kLayerCopy: DrawLayerCopy(gl); break;
    case EKind::kTexturedQuads: DrawTexturedQuads(gl, farCorner); break;
    case EKind::kThinSegments: DrawSegments(gl, farCorner, 1); break;
    case EKind::kAirspaceList: DrawAirspaceList(gl, farCorner); break;
    case EKind::kStackedPieces: DrawStackedPieces(gl, farCorner); break;
    // The runways' body and centre line.
    case EKind::kWideSegments:
        DrawSegments(gl, farCorner, 6);
        DrawSegments(gl, farCorner, 2);
        break;
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace firstdrawings
