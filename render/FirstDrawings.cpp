#include "FirstDrawings.h"

#include "DrawState.h"
#include "GLTexture.h"
#include "OGLImage.h"
#include "OpenGLColor.h"
#include "OpenGLOb.h"
#include "TextureStacks.h"

#include <GL/gl.h>

#include <memory>

namespace firstdrawings {

namespace {

// The driver compiles textures whose sides are powers of two apart from the
// others, and each way round: tiles and icons have sides of powers of two,
// labels (stacked, the largest on textures of their own) sides of any sort.
enum ESides { kBothPowers, kWidthOther, kHeightOther, kBothOther };

SIZE SmallSize(ESides sides)
{
    const bool widthOther = sides == kWidthOther || sides == kBothOther;
    const bool heightOther = sides == kHeightOther || sides == kBothOther;
    return {widthOther ? 3 : 4, heightOther ? 3 : 4};
}

void DrawTexturedQuad(COpenGLOb& gl, POINT farCorner, ESides sides)
{
    // Uploaded at its own size, as tiles and labels are.
    const SIZE size = SmallSize(sides);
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

void DrawStackedPiece(COpenGLOb& gl, POINT farCorner, ESides sides)
{
    CTextureStacks stacks;
    const SStackedPiece* piece = stacks.Get(&gl, 0, [size = SmallSize(sides)] {
        const auto texels = std::make_shared<ImageBytes>(4 * size.cx * size.cy, 0x80);
        return STextureTexels{size.cx, size.cy, texels};
    });
    if (piece) {
        const COpenGLOb::SQuad quad{{0, 0}, {farCorner.x, 0}, {0, farCorner.y}, farCorner};
        gl.DrawStackedQuads(piece->texture, &quad, &piece->slice, 1);
    }
    stacks.Clear();
}

// What the kinds change besides the passes' own state, kept and set again
// by hand: the driver's attribute stacks would keep megabytes with the
// context for each depth used, which frames never use so deep, if at all.
class CKeptState {
public:
    CKeptState()
        : m_draw(SDrawState::Read()), m_scissorTest(glIsEnabled(GL_SCISSOR_TEST)),
          m_texture3D(glIsEnabled(GL_TEXTURE_3D)), m_vertexArray(glIsEnabled(GL_VERTEX_ARRAY)),
          m_texCoordArray(glIsEnabled(GL_TEXTURE_COORD_ARRAY))
    {
        glGetIntegerv(GL_VIEWPORT, m_viewport);
        glGetIntegerv(GL_SCISSOR_BOX, m_scissorBox);
        glGetIntegerv(GL_TEXTURE_BINDING_3D, &m_bound3D);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &m_unpackAlignment);
        glGetIntegerv(GL_MATRIX_MODE, &m_matrixMode);
        glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &m_vertexSize);
        glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &m_vertexType);
        glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &m_vertexStride);
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &m_vertices);
    }
    CKeptState(const CKeptState&) = delete;
    CKeptState& operator=(const CKeptState&) = delete;
    ~CKeptState()
    {
        m_draw.Set();
        SetGLEnabled(GL_SCISSOR_TEST, m_scissorTest);
        SetGLEnabled(GL_TEXTURE_3D, m_texture3D);
        SetClientEnabled(GL_VERTEX_ARRAY, m_vertexArray);
        SetClientEnabled(GL_TEXTURE_COORD_ARRAY, m_texCoordArray);
        glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        glScissor(m_scissorBox[0], m_scissorBox[1], m_scissorBox[2], m_scissorBox[3]);
        glBindTexture(GL_TEXTURE_3D, static_cast<GLuint>(m_bound3D));
        glPixelStorei(GL_UNPACK_ALIGNMENT, m_unpackAlignment);
        glMatrixMode(static_cast<GLenum>(m_matrixMode));
        glVertexPointer(m_vertexSize, static_cast<GLenum>(m_vertexType), m_vertexStride, m_vertices);
    }

private:
    static void SetClientEnabled(GLenum array, bool enabled)
    {
        enabled ? glEnableClientState(array) : glDisableClientState(array);
    }

    const SDrawState m_draw;
    const bool m_scissorTest;
    const bool m_texture3D;
    const bool m_vertexArray;
    const bool m_texCoordArray;
    GLint m_viewport[4] = {};
    GLint m_scissorBox[4] = {};
    GLint m_bound3D = 0;
    GLint m_unpackAlignment = 4;
    GLint m_matrixMode = GL_MODELVIEW;
    GLint m_vertexSize = 4;
    GLint m_vertexType = GL_FLOAT;
    GLint m_vertexStride = 0;
    GLvoid* m_vertices = nullptr;
};

} // namespace

void Draw(COpenGLOb& gl, int kind)
{
    const POINT farCorner{gl.GetWidth(), gl.GetHeight()};
    const CKeptState kept;
    glViewport(0, 0, kTargetSide, kTargetSide);
    // Wide lines reach past the viewport.
    glScissor(0, 0, kTargetSide, kTargetSide);
    glEnable(GL_SCISSOR_TEST);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    switch (kind) {
    case 0: DrawTexturedQuad(gl, farCorner, kBothPowers); break;
    case 1: DrawSegments(gl, farCorner, 1); break;
    case 2: DrawAirspaceList(gl, farCorner); break;
    case 3: DrawStackedPiece(gl, farCorner, kBothPowers); break;
    // The runways' body and centre line.
    case 4:
        DrawSegments(gl, farCorner, 6);
        DrawSegments(gl, farCorner, 2);
        break;
    case 5: DrawStackedPiece(gl, farCorner, kWidthOther); break;
    case 6: DrawStackedPiece(gl, farCorner, kHeightOther); break;
    case 7: DrawStackedPiece(gl, farCorner, kBothOther); break;
    case 8: DrawTexturedQuad(gl, farCorner, kWidthOther); break;
    case 9: DrawTexturedQuad(gl, farCorner, kHeightOther); break;
    case 10: DrawTexturedQuad(gl, farCorner, kBothOther); break;
    default: break;
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace firstdrawings
