#include "LayerCopy.h"

#include <GL/gl.h>

#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// Textures of any size came with OpenGL 2.0 (an extension before it).
bool TakesAnyTextureSize()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::atoi(version) >= 2)
        return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two");
}

} // namespace

bool CLayerCopy::Take(int width, int height)
{
    if (width < 1 || height < 1)
        return false;
    // The target's own size where the driver takes it; else power-of-two
    // sides, which every OpenGL 1.1 driver takes, up to four times the
    // memory for a window a little wider than a power of two.
    const bool anySize = TakesAnyTextureSize();
    const int textureWidth = anySize ? width : static_cast<int>(std::bit_ceil(static_cast<unsigned>(width)));
    const int textureHeight = anySize ? height : static_cast<int>(std::bit_ceil(static_cast<unsigned>(height)));
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (textureWidth > largest || textureHeight > largest)
        return false;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!m_texture) {
        GLuint name = 0;
        glGenTextures(1, &name);
        m_texture = name;
    }
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (textureWidth != m_textureWidth || textureHeight != m_textureHeight) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // One texel a pixel, never blended with its neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_textureWidth = textureWidth;
        m_textureHeight = textureHeight;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    m_state = SDrawState::Read();
    return true;
}

void CLayerCopy::DrawBack(int width, int height, int left, int bottom) const
{
    // The texture's part over the whole target, texel on pixel, written as it is.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const float textureLeft = static_cast<float>(left) / m_textureWidth;
    const float textureBottom = static_cast<float>(bottom) / m_textureHeight;
    const float textureRight = static_cast<float>(left + width) / m_textureWidth;
    const float textureTop = static_cast<float>(bottom + height) / m_textureHeight;
    glBegin(GL_QUADS);
    glTexCoord2f(textureLeft, textureBottom);
    glVertex2f(-1, -1);
    glTexCoord2f(textureRight, textureBottom);
    glVertex2f(1, -1);
    glTexCoord2f(textureRight, textureTop);
    glVertex2f(1, 1);
    glTexCoord2f(textureLeft, textureTop);
    glVertex2f(-1, 1);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    m_state.Set();
}

void CLayerCopy::Release()
{
    if (m_texture) {
        const GLuint name = m_texture;
        glDeleteTextures(1, &name);
    }
    m_texture = 0;
    m_textureWidth = m_textureHeight = 0;
}
