#pragma once
// The colour and line style the OpenGL primitives take.

#include "CoreObject.h"

#include <cstdint>

class COpenGLColor : public CCoreObject {
public:
    // A stipple with every bit set draws a solid line.
    static constexpr std::uint16_t kSolid = 0xFFFF;

    // Opaque black, solid.
    COpenGLColor() = default;
    // The colour of a COLORREF, or of 0x00RRGGBB, with that alpha.
    static COpenGLColor OfColorRef(std::uint32_t colorRef, float alpha = 1);
    static COpenGLColor OfRgb(std::uint32_t rgb, float alpha = 1);

    // A COLORREF: red in the low byte. Alpha back to opaque.
    void SetColorRef(std::uint32_t colorRef);
    // 0x00RRGGBB. Alpha back to opaque.
    void SetRGB(std::uint32_t rgb);
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // Factor-1 line pattern, first pixel in the low bit.
    void SetStipple(std::uint16_t pattern) { m_stipple = pattern; }

    float GetRed() const { return m_red; }
    float GetGreen() const { return m_green; }
    float GetBlue() const { return m_blue; }
    float GetAlpha() const { return m_alpha; }
    std::uint16_t GetStipple() const { return m_stipple; }

private:
    void SetChannels(std::uint32_t red, std::uint32_t green, std::uint32_t blue);

    float m_red = 0;
    float m_green = 0;
    float m_blue = 0;
    float m_alpha = 1;
    std::uint16_t m_stipple = kSolid;
};
