#include "GLContext.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

void CGLContext::SetTargetSize(int width, int height)
{
    m_targetWidth = width;
    m_targetHeight = height;
}

bool CGLContext::ShrinkRenderTarget()
{
    const bool shrunk = SetRenderTarget(1, 1);
    if (shrunk) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    }
    // Let go either way: the calling thread may end, and a context left
    // current on it could be made current nowhere else.
    DoneCurrent();
    return shrunk;
}

bool CGLContext::ReadTarget(std::uint8_t* pixels, unsigned format) const
{
    if (m_targetWidth <= 0 || m_targetHeight <= 0 || !IsCurrent())
        return false;
    // Errors left over from drawing must not be taken for the read's own.
    for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_targetWidth, m_targetHeight, format, GL_UNSIGNED_BYTE, pixels);
    return glGetError() == GL_NO_ERROR;
}

bool CGLContext::ReadPixels(std::vector<std::uint8_t>& rgba) const
{
    rgba.resize(static_cast<std::size_t>(std::max(m_targetWidth, 0)) * 4 *
                static_cast<std::size_t>(std::max(m_targetHeight, 0)));
    if (!ReadTarget(rgba.data(), GL_RGBA)) {
        rgba.clear();
        return false;
    }
    // OpenGL hands the rows bottom-up; callers think of pictures top-down.
    const std::size_t rowBytes = static_cast<std::size_t>(m_targetWidth) * 4;
    for (int top = 0, bottom = m_targetHeight - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * rowBytes, rgba.begin() + (top + 1) * rowBytes,
                         rgba.begin() + bottom * rowBytes);
    return true;
}

bool CGLContext::ReadPixelsBottomUpBgra(std::uint8_t* bgra) const
{
    return ReadTarget(bgra, GL_BGRA);
}
