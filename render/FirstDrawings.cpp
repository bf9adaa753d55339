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

// Textures and stacks with sides of powers of two, as the first frames' tiles
// and icons have them: the driver compiles other sides apart, and the labels
// that have them (most are stacked) come later, if at all, on each window.
constexpr SIZE kPieceSize{4, 4};

void DrawTexturedQuad(COpenGLOb& gl, POINT farCorner)
{
    // Uploaded at its own size, as tiles are.
    const COGLImage picture(kPieceSize.cx, kPieceSize.cy);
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

void DrawStackedPiece(COpenGLOb& gl, POINT farCorner)
{
    CTextureStacks stacks;
    const SStackedPiece* piece = stacks.Get(&gl, 0, [] {
        const auto texels = std::make_shared<ImageBytes>(4 * kPieceSize.cx * kPieceSize.cy, 0x80);
        return STextureTexels{kPieceSize.cx, kPieceSize.cy, texels};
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
    case 1: DrawTexturedQuad(gl, farCorner); break;
    case 2: DrawSegments(gl, farCorner, 1); break;
    case 3: DrawAirspaceList(gl, farCorner); break;
    case 4: DrawStackedPiece(gl, farCorner); break;
    // The runways' body and centre line.
    case 5:
        DrawSegments(gl, farCorner, 6);
        DrawSegments(gl, farCorner, 2);
        break;
    default: break;
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace firstdrawings
