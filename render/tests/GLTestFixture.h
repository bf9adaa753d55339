#pragma once
// Drawing tests run on EGL surfaceless contexts with software rendering: a
// master context per test, as the application keeps one, and helpers to read
// textures and frames back.

#include "EglContext.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "OpenGLOb.h"
#include "QzSystemLog.h"
#include "RendererGlobals.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class GLTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_master = CEglContext::Create();
        ASSERT_TRUE(m_master) << "no EGL surfaceless context";
        g_pMasterGLContext = m_master.get();
    }
    void TearDown() override
    {
        if (m_master)
            m_master->DoneCurrent();
        g_pMasterGLContext = nullptr;
        g_pSystemLog = nullptr;
    }

    // Textures can be made with the master current and no target at all.
    void UseMaster() { ASSERT_TRUE(m_master->MakeCurrent()); }

    std::unique_ptr<CEglContext> m_master;
};

// The map compositor's square frame: one scale for both axes.
class CSquareGLOb : public COpenGLOb {
public:
    void CreateContext(int width, int height, bool square) override { CreateSizedContext(width, height, square); }
};

// The texels of a texture, rows bottom-up as OpenGL keeps them.
struct STexels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    explicit STexels(const CGLTexture& texture)
    {
        texture.Bind();
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        rgba.resize(std::size_t(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    // x from the left, y from the bottom.
    const std::uint8_t* At(int x, int y) const { return &rgba.at((std::size_t(y) * width + x) * 4); }
    std::uint32_t Rgb(int x, int y) const { return At(x, y)[0] << 16 | At(x, y)[1] << 8 | At(x, y)[2]; }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
};

// True when each channel of a and b differs by at most tolerance.
inline bool NearRgb(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance)
            return false;
    return true;
}

inline std::uint32_t Pixel(const CGDImage& picture, int x, int y)
{
    return static_cast<std::uint32_t>(picture.GetPixel(x, y)) & 0xFFFFFF;
}
