#include "XMOpenGLLayer.h"

#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "OpenGLColor.h"
#include "OpenGLOb.h"
#include "RendererGlobals.h"
#include "SurfaceFront.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductType37.h"

const char* const CXMOpenGLLayer::kSymbolIcons[kSymbolKinds] = {"frontwarmred.png", "frontcoldblue.png",
                                                                "frontcoldpurple.png", "frontwarmpurple.png"};

namespace {
constexpr std::uint16_t kSolid = 0xFFFF;
constexpr std::uint16_t kDashed = 0xFF00;
// The period of the fronts whose symbols never pause, and of those whose
// two kinds take turns.
constexpr int kEndless = 100000;
constexpr int kAlternate = 100;
} // namespace

CXMOpenGLLayer::CXMOpenGLLayer()
{
    for (int kind = 0; kind < kSymbolKinds; ++kind)
        if (const CGDImage* icon = FindIconImage(kSymbolIcons[kind])) {
            auto symbol = std::make_unique<CGDImage>(icon->GetWidth(), icon->GetHeight());
            symbol->CopyPixels(*icon);
            symbol->SetTransparentColor(0);
            m_symbols[kind] = std::move(symbol);
        }
}

CXMOpenGLLayer::~CXMOpenGLLayer() = default;

void CXMOpenGLLayer::Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CDisplayMapPrefs& settings,
                          CXMCurrent* store)
{
    if (!store)
        return;
    const CXMMapPrefs& switches = *settings.GetXMMapPrefs();
    if (switches.GetValue(CXMMapPrefs::kSurfaceAnalysis) == 1) {
        const CSingleLock lock = store->ScopedLock();
        if (const CXMProductType37* analysis = store->GetProductType37())
            DrawSurfaceAnalysis(builder, gl, origin,
                                analysis->GetSection(switches.GetValue(CXMMapPrefs::kSurfaceAnalysisHour)));
    }
}

void CXMOpenGLLayer::DrawSurfaceAnalysis(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                         const std::vector<std::string>& lines)
{
    for (const std::string& text : lines) {
        const CSurfaceFront front = CSurfaceFront::Parse(text);
        std::vector<POINT> line;
        for (const CChartPoint& point : front.GetPoints())
            line.push_back(Project(builder, point, origin));
        switch (front.GetKind()) {
        case CSurfaceFront::kTrough:
            DrawFrontLine(gl, line, 6, 0x0B0B0B, kDashed);
            DrawFrontLine(gl, line, 4, 0x20A0FF, kDashed);
            break;
        case CSurfaceFront::kWarm:
            DrawFrontSymbols(gl, line, kWarmRed, 0, kEndless, false);
            DrawFrontLine(gl, line, 5, 0x0000FF, kSolid);
            break;
        case CSurfaceFront::kCold:
            DrawFrontSymbols(gl, line, kColdBlue, 0, kEndless, false);
            DrawFrontLine(gl, line, 5, 0xFF0000, kSolid);
            break;
        case CSurfaceFront::kStationary:
            DrawFrontSymbols(gl, line, kColdBlue, kAlternate, kAlternate, false);
            DrawFrontSymbols(gl, line, kWarmRed, 0, kAlternate, true);
            DrawFrontLine(gl, line, 5, 0x0000FF, kSolid);
            break;
        case CSurfaceFront::kOccluded:
            DrawFrontSymbols(gl, line, kColdPurple, 0, kAlternate, false);
            DrawFrontSymbols(gl, line, kWarmPurple, kAlternate, kAlternate, false);
            DrawFrontLine(gl, line, 5, 0xFF09E7, kSolid);
            break;
        case CSurfaceFront::kNone:
            break;
        }
    }
}

void CXMOpenGLLayer::DrawFrontLine(COpenGLOb& gl, const std::vector<POINT>& line, float width,
                                   std::uint32_t colorRef, std::uint16_t stipple)
{
    COpenGLColor color;
    color.SetColorRef(colorRef);
    color.SetStipple(stipple);
    gl.DrawLineStrip(line.data(), static_cast<int>(line.size()), color, width);
}

void CXMOpenGLLayer::DrawFrontSymbols(COpenGLOb& gl, const std::vector<POINT>& line, SymbolKind kind, int skip,
                                      int period, bool flip)
{
    if (!m_symbols[kind])
        return;
    CGLTexture texture;
    texture.LoadFromImage(*m_symbols[kind], 100, false);
    for (const CSurfaceFront::SSymbol& symbol :
         CSurfaceFront::PlaceSymbols(line, kSymbolSpacing, skip, period, flip))
        gl.DrawTextureRotated(symbol.centre, texture, symbol.angleDeg);
}
