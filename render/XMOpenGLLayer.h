#pragma once
// The satellite-weather products over an OpenGL map frame, each drawn when
// the map's satellite-weather settings switch it on. The products are read
// from the application's product store under its lock, one pass at a time.
// Built so far: the surface-analysis troughs and fronts of the chosen
// analysis set, with their symbols walked along the line.

#include "WeatherGLBaseLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBuildImageBase;
class CDisplayMapPrefs;
class COpenGLOb;
class CXMCurrent;

class CXMOpenGLLayer : public CWeatherGLBaseLayer {
public:
    // The front symbols' icons, in the order of SymbolKind.
    enum SymbolKind { kWarmRed, kColdBlue, kColdPurple, kWarmPurple, kSymbolKinds };
    static const char* const kSymbolIcons[kSymbolKinds];
    static constexpr int kSymbolSpacing = 75;

    CXMOpenGLLayer();
    ~CXMOpenGLLayer() override;

    // Draws the switched-on products of the store (null: nothing); the
    // context must be current.
    void Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CDisplayMapPrefs& settings,
              CXMCurrent* store);

    void DrawSurfaceAnalysis(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                             const std::vector<std::string>& lines);

private:
    static void DrawFrontLine(COpenGLOb& gl, const std::vector<POINT>& line, float width, std::uint32_t colorRef,
                              std::uint16_t stipple);
    void DrawFrontSymbols(COpenGLOb& gl, const std::vector<POINT>& line, SymbolKind kind, int skip, int period,
                          bool flip);

    // The symbol pictures, black clear; null where the icon set lacks one.
    std::array<std::unique_ptr<CGDImage>, kSymbolKinds> m_symbols;
};
