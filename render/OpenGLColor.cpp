#include "OpenGLColor.h"

void COpenGLColor::SetChannels(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    m_red = static_cast<float>(red & 0xFF) / 255.0f;
    m_green = static_cast<float>(green & 0xFF) / 255.0f;
    m_blue = static_cast<float>(blue & 0xFF) / 255.0f;
    m_alpha = 1;
}

COpenGLColor COpenGLColor::OfColorRef(std::uint32_t colorRef, float alpha)
{
    COpenGLColor color;
    color.SetColorRef(colorRef);
    color.SetAlpha(alpha);
    return color;
}

COpenGLColor COpenGLColor::OfRgb(std::uint32_t rgb, float alpha)
{
    COpenGLColor color;
    color.SetRGB(rgb);
    color.SetAlpha(alpha);
    return color;
}

void COpenGLColor::SetColorRef(std::uint32_t colorRef)
{
    SetChannels(colorRef, colorRef >> 8, colorRef >> 16);
}

void COpenGLColor::SetRGB(std::uint32_t rgb)
{
    SetChannels(rgb >> 16, rgb >> 8, rgb);
}
