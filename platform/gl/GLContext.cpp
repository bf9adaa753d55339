#include "GLContext.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace {

std::atomic<bool (*)()> g_releaseForeignContext{nullptr};

} // namespace

void CGLContext::SetForeignContextReleaser(bool (*release)())
{
    g_releaseForeignContext = release;
}

bool CGLContext::ReleaseForeignContext()
{
    bool (*release)() = g_releaseForeignContext;
    return release && release();
}

void CGLContext::SetTargetSize(int width, int height)
{
    m_targetWidth = width;
    m_targetHeight = height;
}

bool CGLContext::ReadTarget(std::vector<std::uint8_t>& pixels, unsigned format) const
{
    if (m_targetWidth <= 0 || m_targetHeight <= 0 || !IsCurrent()) {
        pixels.clear();
        return false;
    }
    // A buffer of the right size already is reused as it is.
    pixels.resize(static_cast<std::size_t>(m_targetWidth) * 4 * static_cast<std::size_t>(m_targetHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_targetWidth, m_targetHeight, format, GL_UNSIGNED_BYTE, pixels.data());
    return true;
}

bool CGLContext::ReadPixels(std::vector<std::uint8_t>& rgba) const
{
    if (!ReadTarget(rgba, GL_RGBA))
        return false;
    // OpenGL hands the rows bottom-up; callers think of pictures top-down.
    const std::size_t rowBytes = static_cast<std::size_t>(m_targetWidth) * 4;
    for (int top = 0, bottom = m_targetHeight - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * rowBytes, rgba.begin() + (top + 1) * rowBytes,
                         rgba.begin() + bottom * rowBytes);
    return true;
}

bool CGLContext::ReadPixelsBottomUpBgra(std::vector<std::uint8_t>& bgra) const
{
    return ReadTarget(bgra, GL_BGRA);
}
