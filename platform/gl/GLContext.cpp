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

bool CGLContext::ReadPixels(std::vector<std::uint8_t>& rgba) const
{
    rgba.clear();
    if (m_targetWidth <= 0 || m_targetHeight <= 0 || !IsCurrent())
        return false;

    const std::size_t rowBytes = static_cast<std::size_t>(m_targetWidth) * 4;
    rgba.resize(rowBytes * static_cast<std::size_t>(m_targetHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_targetWidth, m_targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    // OpenGL hands the rows bottom-up; callers think of pictures top-down.
    for (int top = 0, bottom = m_targetHeight - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * rowBytes, rgba.begin() + (top + 1) * rowBytes,
                         rgba.begin() + bottom * rowBytes);
    return true;
}
