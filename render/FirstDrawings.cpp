#include "FirstDrawings.h"

#include "GLTexture.h"
#include "LayerCopy.h"
#include "OGLImage.h"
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

void DrawTexturedQuad(COpenGLOb& gl, POINT farCorner, SIZE size)
{
    // Uploaded at its own size, as tiles and picture labels are.
    const COGLImage picture(size.cx, size.cy);
    CGLTexture texture;
    texture.LoadImage(picture);
    gl.DrawTextureQuad(texture, {0, 0}, {farCorner.x, 0}, {0, farCorner.y}, farCorner);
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

void DrawStackedPiece(COpenGLOb& gl, POINT farCorner, SIZE size)
{
    CTextureStacks stacks;
    const SStackedPiece* piece = stacks.Get(&gl, 0, [size] {
        const auto texels = std::make_shared<ImageBytes>(4 * size.cx * size.cy, 0x80);
        return STextureTexels{size.cx, size.cy, texels};
    });
    if (piece) {
        const COpenGLOb::SQuad quad{{0, 0}, {farCorner.x, 0}, {0, farCorner.y}, farCorner};
        gl.DrawStackedQuads(piece->texture, &quad, &piece->slice, 1);
    }
    stacks.Clear();
}

} // namespace

void Draw(COpenGLOb& gl, int kind)
{
    const POINT farCorner{gl.GetWidth(), gl.GetHeight()};
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    switch (kind) {
    case 0: DrawLayerCopy(gl); break;
    // Sides of both sorts, each way round.
    case 1: DrawTexturedQuad(gl, farCorner, {4, 4}); break;
    case 2: DrawTexturedQuad(gl, farCorner, {3, 4}); break;
    case 3: DrawTexturedQuad(gl, farCorner, {4, 3}); break;
    case 4: DrawTexturedQuad(gl, farCorner, {3, 3}); break;
    case 5: DrawSegments(gl, farCorner, 1); break;
    case 6: DrawAirspaceList(gl, farCorner); break;
    case 7: DrawStackedPiece(gl, farCorner, {4, 4}); break;
    case 8: DrawStackedPiece(gl, farCorner, {3, 4}); break;
    case 9: DrawStackedPiece(gl, farCorner, {4, 3}); break;
    case 10: DrawStackedPiece(gl, farCorner, {3, 3}); break;
    // The runways' body and centre line.
    case 11:
        DrawSegments(gl, farCorner, 6);
        DrawSegments(gl, farCorner, 2);
        break;
    default: break;
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace firstdrawings
