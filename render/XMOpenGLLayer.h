#pragma once
// The satellite-weather products over an OpenGL map frame, each drawn when
// the map's satellite-weather settings switch it on. The products are read
// from the application's product store under its lock, one pass at a time.
// Station flags and pilot reports paint a hit picture whose pixels say what
// lies under the mouse: -1 nothing, bit 31 a PIREP and bit 30 an AIREP (the
// low bits their index in the report lists), else a flag's index in the tip
// list. The four describe the last frame drawn.

#include "CoreList.h"
#include "WeatherGLBaseLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBuildImageBase;
class CChartRect;
class CDisplayMapPrefs;
class CDuatsMapPrefs;
class CGLTexture;
class CMetarList;
class COpenGLOb;
class CTAFList;
class CTFRList;
class CTiledOglImage;
class CTiledOglSatVizImage;
class CXMAdvisory;
class CXMCurrent;

class CXMOpenGLLayer : public CWeatherGLBaseLayer {
public:
    // The front symbols' icons, in the order of SymbolKind.
    enum SymbolKind { kWarmRed, kColdBlue, kColdPurple, kWarmPurple, kSymbolKinds };
    static const char* const kSymbolIcons[kSymbolKinds];
    static constexpr int kSymbolSpacing = 75;
    static constexpr int kMetarFlagWidth = 23;
    static constexpr int kTafFlagWidth = 25;
    static constexpr int kFlagHeight = 13;
    static constexpr int kReportSize = 20;
    static constexpr std::uint32_t kPirepBit = 0x80000000u;
    static constexpr std::uint32_t kAirepBit = 0x40000000u;
    static constexpr std::uint32_t kAirmetColorRef = 0x4040C0;
    static constexpr std::uint32_t kSigmetColorRef = 0xC04040;

    CXMOpenGLLayer();
    ~CXMOpenGLLayer() override;

    // Draws the switched-on products of the store (null: nothing) over a
    // map the frame turns by the angle (track-up), the flags upright; the
    // context must be current.
    void Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CDisplayMapPrefs& settings,
              CXMCurrent* store, double mapAngleDeg);

    // Sizes the hit picture to the builder's main picture and clears it
    // with the tip list; Draw starts every frame with it. The picture, as big
    // as the map, is made with a frame's first mark: a frame that marks
    // nothing (no flag or report shown) holds none, and lets go of the one
    // the frame before made.
    void ClearHits(const CBuildImageBase& builder);
    // Null while nothing is marked.
    const CGDImage* GetHitImage() const { return m_pHitImage.get(); }
    // CWaypoint copies of the flagged stations, in hit value order.
    const CCoreList& GetTips() const { return m_tips; }
    // CChartPoint copies of the reports drawn.
    const CCoreList& GetPireps() const { return m_pireps; }
    const CCoreList& GetAireps() const { return m_aireps; }

    // What the last frame drew at the window pixel: a flag's station
    // (kind kFlagHit), a PIREP's or an AIREP's position; null for nothing.
    enum HitKind { kFlagHit, kPirepHit, kAirepHit };
    CObject* ItemAt(POINT pixel, HitKind& kind) const;

    // The passes, on the product parts they draw; flags and reports need
    // ClearHits first.
    // The cloud tops that reach the altitude, over the mosaic's box; steps
    // is the mosaic's count of cloud-top levels.
    static void DrawCloudTops(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                              CTiledOglSatVizImage& image, int steps, const CChartRect& bounds, int altitudeFt);
    // The mosaic's first rows lie at the north edge of its box.
    static void DrawRadar(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CTiledOglImage& image,
                          const CChartRect& bounds);
    // A translucent green disc of 150 nm around each radar site.
    void DrawRadarCoverage(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& sites);
    // The bolts stand upright over a map the frame turns by the angle.
    void DrawLightning(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& strikes,
                       double mapAngleDeg);
    // The flags stand upright over a map the frame turns by the angle.
    void DrawTafs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CTAFList& tafs,
                  double mapAngleDeg);
    // The areas' corners joined in order, not closed.
    static void DrawOutlines(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                             const std::vector<const CXMAdvisory*>& areas, std::uint32_t colorRef);
    void DrawStormCells(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& cells);
    // Categorised by the limits of the given DUATS settings; the worse
    // category keeps a crowded place, a station without room is left out.
    void DrawMetars(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CMetarList& metars,
                    const CDuatsMapPrefs& limits, double mapAngleDeg);
    void DrawWinds(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& windPoints);
    void DrawPireps(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& reports);
    void DrawAireps(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& reports);

    // The restrictions' pictures, made first when the list has none yet.
    static void DrawTfrs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CTFRList& tfrs);

    void DrawSurfaceAnalysis(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                             const std::vector<std::string>& lines);

private:
    // Every report drawn as a disc of its colour and marked with its index
    // in the list and the kind's bit; a later report overwrites an earlier
    // one's hit pixels.
    template <class Report>
    void DrawReports(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CCoreList& reports,
                     CCoreList& positions, std::uint32_t kindBit, int (*color)(const Report&));
    static void DrawFrontLine(COpenGLOb& gl, const std::vector<POINT>& line, float width, std::uint32_t colorRef,
                              std::uint16_t stipple);
    void DrawFrontSymbols(COpenGLOb& gl, const std::vector<POINT>& line, SymbolKind kind, int skip, int period,
                          bool flip);

    // The symbol pictures, black clear; null where the icon set lacks one.
    std::array<std::unique_ptr<CGDImage>, kSymbolKinds> m_symbols;
    // The hit picture for this frame's marks, made with the first.
    CGDImage& Hits();

    std::unique_ptr<CGDImage> m_pHitImage;
    SImageSize m_hitArea{0, 0};
    bool m_hitsMarked = false;
    CCoreList m_tips;
    CCoreList m_pireps;
    CCoreList m_aireps;
    // The coverage disc, made again when the zoom level changes.
    std::unique_ptr<CGLTexture> m_pCoverage;
    int m_coverageZoomLevel = -1;
};
