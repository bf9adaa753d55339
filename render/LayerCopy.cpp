#include "LayerCopy.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>

namespace {

// Framebuffer objects and their blits came with OpenGL 3.0 (an extension
// before it).
bool CanBlit()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::atoi(version) >= 3)
        return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
}

// Whether the framebuffer bound there is the window system's (a window's
// or a pbuffer's), whose rows the software driver keeps from the top down,
// while a texture's run from the bottom up.
bool IsWindowSystems(GLenum binding)
{
    GLint bound = 0;
    glGetIntegerv(binding, &bound);
    return bound == 0;
}

// Runs blit with a framebuffer of the current context bound to target
// (GL_READ_FRAMEBUFFER or GL_DRAW_FRAMEBUFFER) whose colour is the
// texture, then binds the framebuffer that was bound there again; false,
// with nothing run, when the driver cannot draw into or read the texture.
template <class Blit>
bool WithTextureFramebuffer(GLenum target, GLuint texture, const Blit& blit)
{
    GLint bound = 0;
    glGetIntegerv(target == GL_READ_FRAMEBUFFER ? GL_READ_FRAMEBUFFER_BINDING : GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // Framebuffer objects, unlike textures, belong to one context.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(target, framebuffer);
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(target) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        blit();
    glBindFramebuffer(target, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

} // namespace

bool CLayerCopy::Take(int width, int height)
{
    if (width < 1 || height < 1 || !CanBlit())
        return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest)
        return false;
    if (!m_texture) {
        GLuint name = 0;
        glGenTextures(1, &name);
        m_texture = name;
    }
    if (width != m_textureWidth || height != m_textureHeight) {
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // Of the window system's format (blue, green, red, alpha), in which
        // the driver copies bytes; in another it converts each pixel.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        // A single level, which a framebuffer can draw into.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        m_textureWidth = width;
        m_textureHeight = height;
    }
    // Rows kept in the order the target keeps them, which the driver copies
    // as they lie; the copy remembers which way round they are.
    m_rowsTopDown = IsWindowSystems(GL_READ_FRAMEBUFFER_BINDING);
    const bool taken = WithTextureFramebuffer(GL_DRAW_FRAMEBUFFER, m_texture, [&] {
        glBlitFramebuffer(0, 0, width, height, 0, m_rowsTopDown ? height : 0, width, m_rowsTopDown ? 0 : height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
    m_state = SDrawState::Read();
    return taken;
}

void CLayerCopy::DrawBack(int width, int height, int left, int bottom) const
{
    const int lowRow = m_rowsTopDown ? m_textureHeight - bottom : bottom;
    const int highRow = m_rowsTopDown ? m_textureHeight - bottom - height : bottom + height;
    WithTextureFramebuffer(GL_READ_FRAMEBUFFER, m_texture, [&] {
        glBlitFramebuffer(left, lowRow, left + width, highRow, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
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
