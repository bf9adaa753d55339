/*
 * Paints the store's weather products over the OpenGL map and remembers which flag or report
 * covers which pixel. Draw empties the hit picture, then runs a pass for each product switched on,
 * under the store's lock; the helpers project places to window pixels and draw textures or lines
 * there. Passes whose items answer the mouse also write list indexes into the hit picture, which
 * ItemAt later turns back into a station or place. The lists and the hit picture belong together:
 * an index holds only until its list is next emptied.
 */
#include "XMOpenGLLayer.h"

#include "AIREPReport.h"
#include "Airmet.h"
#include "AllPrefs.h"
#include "BuildImageBase.h"
#include "BuildTFRLayer.h"
#include "ChartCoordObject.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "FullTAF.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "GreatCircle.h"
#include "Metar.h"
#include "MetarList.h"
#include "OpenGLColor.h"
#include "OpenGLOb.h"
#include "PIREPReport.h"
#include "RendererGlobals.h"
#include "Sigmet.h"
#include "SurfaceFront.h"
#include "TAFList.h"
#include "TFRList.h"
#include "TFRRasters.h"
#include "TiledOglSatVizImage.h"
#include "Waypoint.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductType1.h"
#include "XMProductType2.h"
#include "XMProductType27.h"
#include "XMProductType28.h"
#include "XMProductType37.h"
#include "XMProductType35.h"
#include "XMProductType4.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMProductType50.h"
#include "XMProductType6.h"
#include "XMProductType70.h"
#include "XMProductType71.h"
#include "XMProductType9.h"
#include "XMWindPoint.h"
#include "XMscits.h"

#include <algorithm>
#include <cmath>

// Indexed by SymbolKind, as m_symbols is, so the file names must stay in the order of that
// enumeration.
const char* const CXMOpenGLLayer::kSymbolIcons[kSymbolKinds] = {"frontwarmred.png", "frontcoldblue.png",
                                                                "frontcoldpurple.png", "frontwarmpurple.png"};

namespace {
// Line stipple patterns of 16 bits: 0xFFFF leaves no gap, 0xFF00 has eight bits set and eight
// clear, which makes equal dashes and gaps.
constexpr std::uint16_t kSolid = 0xFFFF;
constexpr std::uint16_t kDashed = 0xFF00;
// The period of the fronts whose symbols never pause, and of those whose
// two kinds take turns.
constexpr int kEndless = 100000;
constexpr int kAlternate = 100;

constexpr int kStormCellSize = 16;
constexpr int kStormCellDisc = 8;
constexpr int kStormCellGrey = 0x404040;

std::unique_ptr<CGLTexture> FlagTexture(int width, int fill, const std::string& text)
{
    CGDImage flag(width, CXMOpenGLLayer::kFlagHeight);
    CWeatherGLBaseLayer::MakeStationFlag(flag, fill, text);
    auto texture = std::make_unique<CGLTexture>();
    texture->LoadFromImage(flag, 100, false);
    return texture;
}

// A flag centred on the pixel, upright on the screen over a map turned by
// the angle.
COpenGLOb::SQuad FlagQuad(POINT centre, int width, double mapAngleDeg)
{
    // The far edges are counted from left and top, not from the centre, so an odd size loses no
    // pixel: a width of 25 at x = 100 spans 88 to 113.
    const int left = centre.x - width / 2;
    const int top = centre.y - CXMOpenGLLayer::kFlagHeight / 2;
    return CWeatherGLBaseLayer::UprightQuad({left, top, left + width, top + CXMOpenGLLayer::kFlagHeight}, centre,
                                            mapAngleDeg);
}

void DrawFlag(COpenGLOb& gl, const CGLTexture& texture, const COpenGLOb::SQuad& quad)
{
    gl.DrawTextureQuad(texture, quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight);
}

// A disc filling the picture on a clear ground.
std::unique_ptr<CGLTexture> DiscTexture(int size, int discSize, int color)
{
    CGDImage disc(size, size);
    // Colour 0 is the transparent key here, so a disc asked for in colour 0 would not show.
    disc.FillAll(0);
    disc.SetTransparentColor(0);
    disc.DrawFilledEllipse(size / 2, size / 2, discSize, discSize, color);
    auto texture = std::make_unique<CGLTexture>();
    texture->LoadFromImage(disc, 100, false);
    return texture;
}

int PirepColor(const CPIREPReport& report)
{
    return report.IsUrgent() ? 0xFF4040 : 0x4040FF;
}

// The report is not looked at; the parameter is there because DrawReports takes a colour function
// of this form for each kind.
int AirepColor(const CAIREPReport&)
{
    return 0xC040FF;
}

// Collects a product's advisories through the given getter as base pointers, so that DrawOutlines
// serves AIRMETs and SIGMETs alike, and leaves out null entries. The pointers still belong to the
// product, so the list may be used only while the store's lock is held.
template <class Advisory, class Product>
std::vector<const CXMAdvisory*> Areas(const Product& product, int count, Advisory* (Product::*at)(int) const)
{
    std::vector<const CXMAdvisory*> areas;
    for (int i = 0; i < count; ++i)
        if (const Advisory* area = (product.*at)(i))
            areas.push_back(area);
    return areas;
}
} // namespace

CXMOpenGLLayer::CXMOpenGLLayer()
{
    for (int kind = 0; kind < kSymbolKinds; ++kind)
        if (const CGDImage* icon = FindIconImage(kSymbolIcons[kind])) {
            // The layer keeps a copy of its own because the transparent colour is set on it, which
            // must not change the shared icon. A kind whose icon is not found stays null, and
            // DrawFrontSymbols then draws none of it.
            auto symbol = std::make_unique<CGDImage>(icon->GetWidth(), icon->GetHeight());
            symbol->CopyPixels(*icon);
            symbol->SetTransparentColor(0);
            m_symbols[kind] = std::move(symbol);
        }
}

// The lists hold objects made with new while drawing: stations in m_tips, report places in the
// other two.
CXMOpenGLLayer::~CXMOpenGLLayer()
{
    m_tips.DeleteAll();
    m_pireps.DeleteAll();
    m_aireps.DeleteAll();
}

void CXMOpenGLLayer::Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CDisplayMapPrefs& settings,
                          CXMCurrent* store, double mapAngleDeg)
{
    // With no products (the receiver stopped) the frame shows no flag nor
    // report: a tap must not find the last frame's.
    ClearHits(builder);
    if (!store)
        return;
    const CXMMapPrefs& switches = *settings.GetXMMapPrefs();
    // Each pass reads its product under the store's lock, later passes
    // drawing over earlier ones.
    const auto pass = [&](int position, auto draw) {
        // Only the value 1 counts as switched on.
        if (switches.GetValue(position) != 1)
            return;
        // The lock is held for one pass and released between passes, so the store may change in
        // between. A pass must therefore fetch its product inside draw and keep no pointer to it
        // afterwards.
        const CSingleLock lock = store->ScopedLock();
        draw();
    };
    // The wide pictures come first, so that the flags, lines and symbols of later passes stay
    // visible on top of them.
    pass(CXMMapPrefs::kCloudTops, [&] {
        CXMProductType50* tops = store->GetProductType50();
        if (tops && tops->GetImage() && tops->GetMapping()) {
            CChartRect bounds;
            tops->GetMapping()->PixelRectToChartRect(tops->GetMapping()->GetPixelRect(), bounds);
            DrawCloudTops(builder, gl, origin, *tops->GetImage(), tops->m_nTopLevel, bounds,
                          switches.GetCloudTopsFt());
        }
    });
    pass(CXMMapPrefs::kRadar, [&] {
        const CXMProductType1* radar = store->GetProductType1();
        if (radar && radar->GetTiledImage())
            DrawRadar(builder, gl, origin, *radar->GetTiledImage(),
                      CChartRect(radar->m_west, radar->m_east, radar->m_north, radar->m_south));
    });
    pass(CXMMapPrefs::kRadarCoverage, [&] {
        if (const CXMProductType4* coverage = store->GetProductType4())
            DrawRadarCoverage(builder, gl, origin, coverage->GetSites());
    });
    pass(CXMMapPrefs::kLightning, [&] {
        if (const CXMProductType6* lightning = store->GetProductType6())
            DrawLightning(builder, gl, origin, lightning->GetStrikes(), mapAngleDeg);
    });
    // TAFs must come before METARs for the hit picture too: a METAR flag that would touch a region
    // already marked by a TAF is not drawn.
    pass(CXMMapPrefs::kTaf, [&] {
        const CXMProductType42* tafs = store->GetProductType42();
        if (tafs && tafs->GetTafList())
            DrawTafs(builder, gl, origin, *tafs->GetTafList(), mapAngleDeg);
    });
    pass(CXMMapPrefs::kAirmet, [&] {
        if (const CXMProductType27* airmets = store->GetProductType27())
            DrawOutlines(builder, gl, origin,
                         Areas(*airmets, airmets->GetAirmetCount(), &CXMProductType27::GetAirmet), kAirmetColorRef);
    });
    pass(CXMMapPrefs::kSigmet, [&] {
        if (const CXMProductType28* sigmets = store->GetProductType28())
            DrawOutlines(builder, gl, origin,
                         Areas(*sigmets, sigmets->GetSigmetCount(), &CXMProductType28::GetSigmet), kSigmetColorRef);
    });
    pass(CXMMapPrefs::kStormCell, [&] {
        if (const CXMProductType2* cells = store->GetProductType2())
            DrawStormCells(builder, gl, origin, cells->GetCells());
    });
    pass(CXMMapPrefs::kMetar, [&] {
        const CXMProductType5* metars = store->GetProductType5();
        // The limits that sort METARs into flight categories come from the program's preferences
        // when those exist, otherwise from the settings passed in.
        if (metars && metars->GetMetarList())
            // The list's categories are scratch fields the pass fills in.
            DrawMetars(builder, gl, origin, const_cast<CMetarList&>(*metars->GetMetarList()),
                       *(theAllPrefs ? theAllPrefs->GetDisplayMapPrefs() : &settings)->GetDuatsMapPrefs(),
                       mapAngleDeg);
    });
    pass(CXMMapPrefs::kWinds, [&] {
        if (const CXMProductType9* winds = store->GetWindsAtAltitude(switches.GetWindLevelFt()))
            DrawWinds(builder, gl, origin, winds->GetWindPoints());
    });
    pass(CXMMapPrefs::kPirep, [&] {
        if (const CXMProductType70* pireps = store->GetProductType70())
            DrawPireps(builder, gl, origin, pireps->GetReports());
    });
    pass(CXMMapPrefs::kAirep, [&] {
        if (const CXMProductType71* aireps = store->GetProductType71())
            DrawAireps(builder, gl, origin, aireps->GetReports());
    });
    pass(CXMMapPrefs::kTfr, [&] {
        CXMProductType35* tfrs = store->GetProductType35();
        if (tfrs && tfrs->GetTFRList())
            DrawTfrs(builder, gl, origin, *tfrs->GetTFRList());
    });
    pass(CXMMapPrefs::kSurfaceAnalysis, [&] {
        // For kSurfaceAnalysisHour the value is not an on/off switch but selects the section of
        // the analysis to draw.
        if (const CXMProductType37* analysis = store->GetProductType37())
            DrawSurfaceAnalysis(builder, gl, origin,
                                analysis->GetSection(switches.GetValue(CXMMapPrefs::kSurfaceAnalysisHour)));
    });
}

void CXMOpenGLLayer::ClearHits(const CBuildImageBase& builder)
{
    // Has to run before anything is drawn: the passes test places against m_hitArea, and Hits()
    // takes its size from it. With no main image the area is empty.
    m_hitArea = SizeOf(builder.GetMainImage());
    // Kept, cleared, while frames go on marking it; made again on the first
    // mark after a frame that made none.
    if (m_hitsMarked)
        ResetHits(m_pHitImage, m_hitArea);
    else
        m_pHitImage.reset();
    m_hitsMarked = false;
    // The flag pixels are indexes into m_tips, so both are emptied together. The report lists are
    // emptied in DrawReports instead; until then no pixel refers to them.
    m_tips.DeleteAll();
}

// The hit picture for writing, created on the first mark if there is none. Calling it counts as a
// mark and makes the next ClearHits keep the picture, so code that only wants to look should test
// m_pHitImage instead.
CGDImage& CXMOpenGLLayer::Hits()
{
    if (!m_pHitImage)
        ResetHits(m_pHitImage, m_hitArea);
    m_hitsMarked = true;
    return *m_pHitImage;
}

// Finds what was drawn at a window pixel by decoding the hit picture: a plain value is an index
// into m_tips, and one with a kind bit is an index into that kind's list. Gives null where nothing
// was marked. The object stays the layer's and is deleted when its list is next emptied, so the
// caller must neither delete nor keep it.
CObject* CXMOpenGLLayer::ItemAt(POINT pixel, HitKind& kind) const
{
    const CGDImage* hits = m_pHitImage.get();
    if (!hits || pixel.x < 0 || pixel.y < 0 || pixel.x >= hits->GetWidth() || pixel.y >= hits->GetHeight())
        return nullptr;
    const auto value = static_cast<std::uint32_t>(hits->GetPixel(pixel.x, pixel.y));
    // This test must come before the kind bits: kNoHit is -1, which has every bit set and would
    // otherwise pass for a PIREP.
    if (value == static_cast<std::uint32_t>(kNoHit))
        return nullptr;
    const CCoreList* items = &m_tips;
    std::uint32_t index = value;
    kind = kFlagHit;
    // Removing the bit leaves the index: a pixel of kPirepBit | 3 names entry 3 of m_pireps.
    if (value & kPirepBit) {
        items = &m_pireps;
        index = value & ~kPirepBit;
        kind = kPirepHit;
    } else if (value & kAirepBit) {
        items = &m_aireps;
        index = value & ~kAirepBit;
        kind = kAirepHit;
    }
    // The bound keeps a pixel value that has no entry in the list from reaching GetAt.
    return index < static_cast<std::uint32_t>(items->GetSize()) ? items->GetAt(static_cast<int>(index)) : nullptr;
}

void CXMOpenGLLayer::DrawCloudTops(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                   CTiledOglSatVizImage& image, int steps, const CChartRect& bounds, int altitudeFt)
{
    // The altitude is set on the image itself before each drawing, which is why the image is not
    // const.
    image.SetAltitude(altitudeFt, steps);
    // The mosaic's first rows lie at its south edge.
    const POINT a = Project(builder, CChartPoint(bounds.GetNorth(), bounds.GetWest()), origin);
    const POINT b = Project(builder, CChartPoint(bounds.GetSouth(), bounds.GetEast()), origin);
    // South and north change places here compared with DrawRadar: b.y is passed where the top edge
    // goes.
    gl.DrawTiledImage(image, a.x, b.y, b.x, a.y);
}

void CXMOpenGLLayer::DrawRadar(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                               const CTiledOglImage& image, const CChartRect& bounds)
{
    // The north-west and south-east corners are enough, as the picture is stretched between them
    // without any turn.
    const POINT a = Project(builder, CChartPoint(bounds.GetNorth(), bounds.GetWest()), origin);
    const POINT b = Project(builder, CChartPoint(bounds.GetSouth(), bounds.GetEast()), origin);
    gl.DrawTiledImage(image, a.x, a.y, b.x, b.y);
}

void CXMOpenGLLayer::DrawTfrs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CTFRList& tfrs)
{
    // The TFR rasters are made only while the list reports none rendered; otherwise the frame goes
    // straight to drawing those it holds.
    if (tfrs.GetImagesRendered() == 0) {
        CBuildTFRLayer rasters(&tfrs);
        rasters.SetDisplayFlags(1, 0);
        rasters.SetShowTips(0);
        rasters.Draw(nullptr, 0);
    }
    DrawTfrRasters(gl, tfrs, builder, origin, nullptr);
}

void CXMOpenGLLayer::DrawRadarCoverage(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                       const CCoreList& sites)
{
    constexpr int kSize = 128, kKey = 0x018001;
    constexpr double kDiameterNm = 300;
    // One disc texture serves all sites and is kept between frames until the zoom level changes.
    if (!m_pCoverage || m_coverageZoomLevel != builder.GetZoomLevel()) {
        CGDImage disc(kSize, kSize);
        disc.FillAll(kKey);
        disc.SetTransparentColor(kKey);
        disc.DrawFilledEllipse(kSize / 2, kSize / 2, kSize / 2, kSize / 2, 0x008000);
        m_pCoverage = std::make_unique<CGLTexture>();
        m_pCoverage->LoadFromImage(disc, 25, false);
        m_coverageZoomLevel = builder.GetZoomLevel();
    }
    for (int i = 0; i < sites.GetSize(); ++i) {
        const CChartPoint& site = *static_cast<const CChartPoint*>(sites[i]);
        // The screen length of 300 nm, from a degree of longitude west of the site.
        const CChartPoint west(site.GetLatitude(), site.GetLongitude() - 1);
        // A degree of longitude shrinks towards the poles, so its length is measured at the site's
        // own latitude. At 60 degrees north it is about 30 nm, which makes scale about 10.
        const double scale = kDiameterNm / GreatCircleDistanceNm(site, west);
        const POINT s = Project(builder, site, origin), w = Project(builder, west, origin);
        // Where a degree spans 50 pixels and scale is 10, t is 500. That is the full 300 nm
        // although it serves as half the rectangle's side, because the disc is only half as wide
        // as its picture: the disc itself comes out 300 nm across.
        const int t = static_cast<int>((s.x - w.x) * scale);
        gl.DrawTexturedRect(*m_pCoverage, RECT{s.x - t, s.y - t, s.x + t, s.y + t});
    }
}

void CXMOpenGLLayer::DrawLightning(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                   const CCoreList& strikes, double mapAngleDeg)
{
    CGDImage* icon = builder.LoadIcon("lightning");
    if (!icon)
        return;
    // The texture lives for this call only and is shared by all the strikes.
    CGLTexture texture;
    texture.LoadFromImage(*icon, 100, false);
    for (int i = 0; i < strikes.GetSize(); ++i)
        gl.DrawTextureRotated(Project(builder, *static_cast<const CChartPoint*>(strikes[i]), origin), texture,
                              mapAngleDeg);
}

void CXMOpenGLLayer::DrawTafs(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, const CTAFList& tafs,
                              double mapAngleDeg)
{
    const std::unique_ptr<CGLTexture> texture = FlagTexture(kTafFlagWidth, 0xC0FFE4, "TAF");
    for (int i = 0; i < tafs.GetSize(); ++i) {
        const CFullTAF* taf = tafs.GetForecast(i);
        // Without an airport there would be no station to hand out for the flag, so such a
        // forecast is left out.
        if (!taf || !taf->GetAirport())
            continue;
        // The flag sits up and left of its station on the screen.
        const POINT place = Project(builder, taf->GetPosition(), origin);
        const POINT p = COpenGLOb::RotatePoint(place, {place.x - 5, place.y - 6}, 360 - mapAngleDeg);
        // The test is on the flag's centre, so a flag partly over the edge is still drawn.
        if (!IsInside(m_hitArea, p))
            continue;
        // Every TAF shows; only the first on a place answers the mouse.
        const COpenGLOb::SQuad quad = FlagQuad(p, kTafFlagWidth, mapAngleDeg);
        DrawFlag(gl, *texture, quad);
        const SImageRect region = Bounds(quad);
        // No hit picture means nothing has been marked yet, so the place is free. Asking Hits()
        // here would create the picture just to find it empty.
        if (m_pHitImage && !IsFree(*m_pHitImage, region))
            continue;
        // A copy, because the mouse asks for the station after the lock is released, when the TAF
        // list may have been replaced.
        auto* station = new CWaypoint;
        station->CopyFrom(*taf->GetAirport());
        // The list index is the pixel value: the third flag marked in a frame writes 2. On a
        // turned map the marked region is the upright box round the flag, slightly larger than the
        // flag itself.
        MarkRegion(Hits(), region, m_tips.Add(station));
    }
}

void CXMOpenGLLayer::DrawOutlines(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                  const std::vector<const CXMAdvisory*>& areas, std::uint32_t colorRef)
{
    COpenGLColor color;
    color.SetColorRef(colorRef);
    color.SetAlpha(1.0f);
    // One buffer is reused for all the areas, hence the clear at the start of each turn.
    std::vector<POINT> line;
    for (const CXMAdvisory* area : areas) {
        line.clear();
        // The points are joined in their stored order and the strip is not closed, so an outline
        // closes only if its last point repeats the first.
        for (int i = 0; i < area->GetPointCount(); ++i)
            line.push_back(Project(builder, area->GetPoint(i), origin));
        if (!line.empty())
            gl.DrawLineStrip(line.data(), static_cast<int>(line.size()), color, 3);
    }
}

void CXMOpenGLLayer::DrawStormCells(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                    const CCoreList& cells)
{
    // The disc is half as wide as its picture, 8 of 16 pixels, with a clear margin round it.
    const std::unique_ptr<CGLTexture> texture = DiscTexture(kStormCellSize, kStormCellDisc, kStormCellGrey);
    for (int i = 0; i < cells.GetSize(); ++i)
        gl.DrawTextureCentered(*texture,
                               Project(builder, static_cast<const CXMscits*>(cells[i])->GetPosition(), origin));
}

void CXMOpenGLLayer::DrawMetars(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, CMetarList& metars,
                                const CDuatsMapPrefs& limits, double mapAngleDeg)
{
    // Has to run first, as the loops below pick METARs by the category this sets.
    metars.UpdateFlightCategories(limits.GetLIFRVisibility(), limits.GetLIFROvercastLayer(),
                                  limits.GetIFRVisibility(), limits.GetIFROvercastLayer(),
                                  limits.GetMVFRVisibility(), limits.GetMVFROvercastLayer());
    // The worst first, so that it keeps the place where flags would overlap.
    for (const int category : {CWeatherCommon::kCategoryLIFR, CWeatherCommon::kCategoryIFR,
                               CWeatherCommon::kCategoryMVFR, CWeatherCommon::kCategoryNone,
                               CWeatherCommon::kCategoryUnknown}) {
        // All the flags of a category look the same, so one texture does for each pass over the
        // list.
        const std::unique_ptr<CGLTexture> texture = FlagTexture(kMetarFlagWidth, FlightCategoryColor(category), "WX");
        for (int i = 0; i < metars.GetSize(); ++i) {
            const CMetar* metar = metars.GetMetar(i);
            if (!metar || metar->m_nFlightCategory != category || !metar->GetStationWaypoint())
                continue;
            const POINT p = Project(builder, metar->GetPosition(), origin);
            const COpenGLOb::SQuad quad = FlagQuad(p, kMetarFlagWidth, mapAngleDeg);
            const SImageRect region = Bounds(quad);
            // Unlike a TAF, a METAR whose region is already taken is dropped altogether: it gets
            // neither a flag nor an entry for the mouse.
            if (!IsInside(m_hitArea, p) || (m_pHitImage && !IsFree(*m_pHitImage, region)))
                continue;
            DrawFlag(gl, *texture, quad);
            auto* station = new CWaypoint;
            station->CopyFrom(*metar->GetStationWaypoint());
            MarkRegion(Hits(), region, m_tips.Add(station));
        }
    }
}

void CXMOpenGLLayer::DrawWinds(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                               const CCoreList& windPoints)
{
    for (int i = 0; i < windPoints.GetSize(); ++i) {
        const auto* wind = static_cast<const CXMWindPoint*>(windPoints[i]);
        // Calm air has no direction to show, so it gets no barb.
        if (wind->GetSpeed() == 0)
            continue;
        const POINT p = Project(builder, wind->GetPosition(), origin);
        // Places off the picture are skipped before BarbTexture is asked, so no texture is made
        // for a speed that does not show.
        if (IsInside(m_hitArea, p))
            gl.DrawTextureRotated(p, BarbTexture(wind->GetSpeed()), wind->GetDirection());
    }
}

void CXMOpenGLLayer::DrawPireps(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                const CCoreList& reports)
{
    DrawReports<CPIREPReport>(builder, gl, origin, reports, m_pireps, kPirepBit, PirepColor);
}

void CXMOpenGLLayer::DrawAireps(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                const CCoreList& reports)
{
    DrawReports<CAIREPReport>(builder, gl, origin, reports, m_aireps, kAirepBit, AirepColor);
}

// Draws each report as a coloured disc and marks the same disc in the hit picture. It serves both
// report kinds, which differ in the list that keeps the places, the bit that tells the kinds apart
// in the hit picture, and the colour function.
template <class Report>
void CXMOpenGLLayer::DrawReports(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                 const CCoreList& reports, CCoreList& positions, std::uint32_t kindBit,
                                 int (*color)(const Report&))
{
    // Indexes start again from 0 with each drawing, in step with the hit picture that ClearHits
    // emptied.
    positions.DeleteAll();
    // One texture per colour the reports use.
    std::vector<std::pair<int, std::unique_ptr<CGLTexture>>> textures;
    for (int i = 0; i < reports.GetSize(); ++i) {
        const auto& report = *static_cast<const Report*>(reports[i]);
        const int fill = color(report);
        // A linear search is enough: PIREPs use two colours and AIREPs one. It is repeated for
        // each report, as an insertion may move the vector's entries and invalidate earlier
        // iterators.
        auto texture = std::find_if(textures.begin(), textures.end(), [&](const auto& t) { return t.first == fill; });
        if (texture == textures.end())
            texture = textures.insert(textures.end(), {fill, DiscTexture(kReportSize, kReportSize, fill)});
        const POINT p = Project(builder, report.GetPosition(), origin);
        gl.DrawTextureCentered(*texture->second, p);
        // Every report gets an entry, even one off the window, so the index equals the report's
        // position in its list. The place is copied because it has to outlast the lock.
        const int index = positions.Add(new CChartPoint(report.GetPosition()));
        // Marks overwrite what lies under them, flags included, so where discs overlap the last
        // one drawn answers the mouse, just as it is the one on top.
        Hits().DrawFilledEllipse(p.x, p.y, kReportSize, kReportSize,
                                       static_cast<int>(static_cast<std::uint32_t>(index) | kindBit));
    }
}

void CXMOpenGLLayer::DrawSurfaceAnalysis(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin,
                                         const std::vector<std::string>& lines)
{
    // The texts are parsed and projected again for each frame, and each front's kind then decides
    // its line and symbols.
    for (const std::string& text : lines) {
        const CSurfaceFront front = CSurfaceFront::Parse(text);
        std::vector<POINT> line;
        for (const CChartPoint& point : front.GetPoints())
            line.push_back(Project(builder, point, origin));
        switch (front.GetKind()) {
        case CSurfaceFront::kTrough:
            // The dark line is 2 pixels wider than the blue one drawn over it, which leaves a
            // 1-pixel border on either side. Both need the same stipple, or the border would fill
            // the gaps.
            DrawFrontLine(gl, line, 6, 0x0B0B0B, kDashed);
            DrawFrontLine(gl, line, 4, 0x20A0FF, kDashed);
            break;
        case CSurfaceFront::kWarm:
            // In the cases with symbols these go first, so that the front's line is drawn over
            // them.
            DrawFrontSymbols(gl, line, kWarmRed, 0, kEndless, false);
            DrawFrontLine(gl, line, 5, 0x0000FF, kSolid);
            break;
        case CSurfaceFront::kCold:
            DrawFrontSymbols(gl, line, kColdBlue, 0, kEndless, false);
            DrawFrontLine(gl, line, 5, 0xFF0000, kSolid);
            break;
        case CSurfaceFront::kStationary:
            // Both kinds have the same period, and the blue ones start with a skip of one period,
            // so the two take turns along the front. Only the red ones are flipped.
            DrawFrontSymbols(gl, line, kColdBlue, kAlternate, kAlternate, false);
            DrawFrontSymbols(gl, line, kWarmRed, 0, kAlternate, true);
            DrawFrontLine(gl, line, 5, 0x0000FF, kSolid);
            break;
        case CSurfaceFront::kOccluded:
            // These take turns as on a stationary front, but here purple ones of the cold kind
            // lead and neither kind is flipped.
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
    // The colour has red in its lowest byte, unlike the picture colours: 0x0000FF is the red of a
    // warm front and 0xFF0000 the blue of a cold one.
    color.SetColorRef(colorRef);
    color.SetStipple(stipple);
    gl.DrawLineStrip(line.data(), static_cast<int>(line.size()), color, width);
}

void CXMOpenGLLayer::DrawFrontSymbols(COpenGLOb& gl, const std::vector<POINT>& line, SymbolKind kind, int skip,
                                      int period, bool flip)
{
    // Without its icon a kind is left out, while the front's line is still drawn by the caller.
    if (!m_symbols[kind])
        return;
    CGLTexture texture;
    texture.LoadFromImage(*m_symbols[kind], 100, false);
    // A front may run far beyond the window (a continent across at a close
    // zoom): only the symbols whose turned picture can reach the window are
    // drawn, which is every one that shows. A track-up frame turns the
    // window's points about its middle, so whatever the turn brings into
    // view lies within half its diagonal of the middle.
    const int reach = static_cast<int>(std::ceil(std::hypot(texture.GetWidth(), texture.GetHeight()) / 2)) + 1;
    // With a 32 x 32 symbol, reach is 23 + 1 = 24. An 800 x 600 window has half a diagonal of 500,
    // so radius is 524 and the box runs from (-124, -224) to (924, 824).
    const int radius = static_cast<int>(std::ceil(std::hypot(gl.GetWidth(), gl.GetHeight()) / 2)) + reach;
    const POINT middle{gl.GetWidth() / 2, gl.GetHeight() / 2};
    const RECT near{middle.x - radius, middle.y - radius, middle.x + radius, middle.y + radius};
    for (const CSurfaceFront::SSymbol& symbol :
         CSurfaceFront::PlaceSymbols(line, kSymbolSpacing, skip, period, flip, &near))
        gl.DrawTextureRotated(symbol.centre, texture, symbol.angleDeg);
}
