// The weather overlays of the OpenGL map: the wind barb glyph by speed, the
// station flags where two stations crowd each other, and the surface-
// analysis fronts read from their text lines with their symbols walked
// along the drawn line.

#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "DUATSOpenGLLayer.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "GDTextItemList.h"
#include "GLTestFixture.h"
#include "GreatCircle.h"
#include "IconList.h"
#include "InstalledAirportsFixture.h"
#include "QzPaths.h"
#include "AIREPReport.h"
#include "Airmet.h"
#include "MetarList.h"
#include "PIREPReport.h"
#include "TAFList.h"
#include "Waypoint.h"
#include "XMWindPoint.h"
#include "RotatedCoordSystem.h"
#include "SurfaceFront.h"
#include "TipElement.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TiledOglSatVizImage.h"
#include "XercesXMLParser.h"
#include "XMBlockWriter.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductType5.h"
#include "WeatherGLBaseLayer.h"
#include "XMOpenGLLayer.h"
#include "ShippedIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kWeatherOverlayWidth = 240;
constexpr int kWeatherOverlayHeight = 160;

// Whether the barb has ink right of its staff in rows top to bottom - 1.
bool InkRightOfStaff(const CGDImage& barb, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 23; x < barb.GetWidth(); ++x)
            if (Pixel(barb, x, y) == 0)
                return true;
    return false;
}

TEST(WindBarb, FiveKnotsABareStaffFifteenOneBarbFiftyFiveAPennantOnly)
{
    const auto five = CWeatherGLBaseLayer::MakeWindBarbImage(5);
    EXPECT_EQ(Pixel(*five, 20, 20), 0u);
    EXPECT_FALSE(InkRightOfStaff(*five, 0, 45));
    EXPECT_EQ(five->GetPixel(40, 40), CWeatherGLBaseLayer::kBarbKey);

    // A full barb from (20, 5) up to (30, 0) and no half barb below it.
    const auto fifteen = CWeatherGLBaseLayer::MakeWindBarbImage(15);
    EXPECT_TRUE(InkRightOfStaff(*fifteen, 0, 6));
    EXPECT_FALSE(InkRightOfStaff(*fifteen, 7, 45));

    // A filled pennant over rows 5 to 10, then nothing for the last 5 knots.
    const auto fiftyFive = CWeatherGLBaseLayer::MakeWindBarbImage(55);
    EXPECT_EQ(Pixel(*fiftyFive, 24, 6), 0u);
    EXPECT_FALSE(InkRightOfStaff(*fiftyFive, 11, 45));

    const struct {
        double knots;
        int barbClass;
    } classes[] = {{0, 0}, {4.9, 0}, {5, 1}, {15, 3}, {55, 11}, {194.9, 38}, {195, 39}, {400, 39}};
    for (const auto& c : classes)
        EXPECT_EQ(CWeatherGLBaseLayer::BarbClass(c.knots), c.barbClass) << c.knots;
}

TEST(WindBarb, AbsurdSpeedFromADamagedGridDrawsAtOnceAsTheFullestBarb)
{
    // A damaged wind grid can hold components near the int limit: some six
    // billion knots. Its barb must not take a glyph per 50 kt to draw (the
    // window would freeze), and it looks like any barb past the picture.
    const auto full = CWeatherGLBaseLayer::MakeWindBarbImage(250);
    const auto start = std::chrono::steady_clock::now();
    const auto absurd = CWeatherGLBaseLayer::MakeWindBarbImage(6.0e9);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    for (int y = 0; y < full->GetHeight(); ++y)
        for (int x = 0; x < full->GetWidth(); ++x)
            ASSERT_EQ(absurd->GetPixel(x, y), full->GetPixel(x, y)) << x << "," << y;
}

TEST(SurfaceFront, LinesParseIntoKindAndPlaces)
{
    const CSurfaceFront cold = CSurfaceFront::Parse("COLD 3095 32100 35102");
    ASSERT_EQ(cold.GetKind(), CSurfaceFront::kCold);
    ASSERT_EQ(cold.GetPoints().size(), 3u);
    EXPECT_EQ(cold.GetPoints()[0], CChartPoint(30, -95));
    EXPECT_EQ(cold.GetPoints()[1], CChartPoint(32, -100));
    EXPECT_EQ(cold.GetPoints()[2], CChartPoint(35, -102));

    // Short fields are no places; numbers stop at the first non-digit.
    const CSurfaceFront trough = CSurfaceFront::Parse("TROF 12 3095 41X9");
    EXPECT_EQ(trough.GetKind(), CSurfaceFront::kTrough);
    ASSERT_EQ(trough.GetPoints().size(), 2u);
    EXPECT_EQ(trough.GetPoints()[1], CChartPoint(41, 0));

    for (const char* nothing : {"TROF 3095", "cold 3095 32100", "SQUALL 3095 32100", ""})
        EXPECT_EQ(CSurfaceFront::Parse(nothing).GetKind(), CSurfaceFront::kNone) << nothing;
}

TEST(SurfaceFront, SymbolsKeepTheirSpacingFromTheStartAndAroundCorners)
{
    using Symbols = std::vector<CSurfaceFront::SSymbol>;
    const Symbols straight = CSurfaceFront::PlaceSymbols({{10, 50}, {210, 50}}, 75, 0, 100000, false);
    ASSERT_EQ(straight.size(), 2u);
    EXPECT_EQ(straight[0].centre.x, 84);
    EXPECT_EQ(straight[1].centre.x, 159);
    EXPECT_DOUBLE_EQ(straight[0].angleDeg, 0);
    EXPECT_TRUE(CSurfaceFront::PlaceSymbols({{10, 50}, {82, 50}}, 75, 0, 100000, false).empty());

    // Round a corner heading up the screen: the count runs on (and the
    // corner pixel is stepped on twice).
    const Symbols corner = CSurfaceFront::PlaceSymbols({{0, 100}, {50, 100}, {50, 0}}, 75, 0, 100000, false);
    ASSERT_EQ(corner.size(), 2u);
    EXPECT_EQ(corner[0].centre.x, 50);
    EXPECT_EQ(corner[0].centre.y, 77);
    EXPECT_DOUBLE_EQ(corner[0].angleDeg, 270);

    // A stationary front: the two kinds take turns in 100-step stretches, the
    // second turned round.
    const Symbols first = CSurfaceFront::PlaceSymbols({{0, 0}, {400, 0}}, 75, 0, 100, true);
    const Symbols second = CSurfaceFront::PlaceSymbols({{0, 0}, {400, 0}}, 75, 100, 100, false);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_DOUBLE_EQ(first[0].angleDeg, 180);
    for (const auto& a : first)
        for (const auto& b : second)
            EXPECT_NE(a.centre.x / 100, b.centre.x / 100) << a.centre.x << " and " << b.centre.x;
}

TEST(SurfaceFront, OnlySymbolsNearTheWindowAreKeptWhereTheWholeWalkPutsThem)
{
    // A front running two million pixels across (a continent at a close
    // zoom) through a 400 x 300 window near its middle.
    const std::vector<POINT> line{{-1000000, 150}, {1000000, 150}};
    const RECT keep{-20, -20, 420, 320};
    const auto all = CSurfaceFront::PlaceSymbols(line, 75, 0, 100000, false);
    const auto kept = CSurfaceFront::PlaceSymbols(line, 75, 0, 100000, false, &keep);
    std::vector<int> expected;
    for (const auto& symbol : all)
        if (symbol.centre.x >= keep.left && symbol.centre.x < keep.right)
            expected.push_back(symbol.centre.x);
    std::vector<int> got;
    for (const auto& symbol : kept)
        got.push_back(symbol.centre.x);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.size(), 6u);
}

// The front symbols of the icon set, each one colour.
CGDImage* FindSymbolIcon(const std::string& name)
{
    static CGDImage cold(16, 16);
    cold.FillAll(0x00C000);
    return name == "frontcoldblue.png" ? &cold : nullptr;
}

class WeatherOverlay : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        m_master = CEglContext::Create();
        ASSERT_TRUE(m_master) << "no EGL surfaceless context";
        g_pMasterGLContext = m_master.get();
        m_gl.SetViewportSize({kWeatherOverlayWidth, kWeatherOverlayHeight});
        m_gl.CreateContext(kWeatherOverlayWidth, kWeatherOverlayHeight, true);
        m_builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, kCentre.x, kCentre.y, 0);
        m_builder.Build();
    }
    void TearDown() override
    {
        g_pFindIcon = nullptr;
        g_pMasterGLContext = nullptr;
        InstalledAirportsTest::TearDown();
    }

    CChartPoint At(int x, int y) const
    {
        CChartPoint point;
        m_builder.GetImageCoords()->PixelToPoint(POINT{x, y}, point);
        return point;
    }

    static constexpr POINT kCentre{40000, 20000};
    std::unique_ptr<CEglContext> m_master;
    CDisplayMapPrefs m_settings{nullptr};
    CBuildImageBase m_builder{5, &m_settings, nullptr, "", nullptr, true};
    CSquareGLOb m_gl;
};

TEST_F(WeatherOverlay, WorseMetarWinsTheStationsFlag)
{
    // Two stations 5 pixels apart: the better one first in the list.
    const CChartPoint a = At(100, 60), b = At(105, 60);
    char rows[256];
    std::snprintf(rows, sizeof rows, "KAAA,AAA,A,,%.6f,%.6f,100,0,5000,0\nKBBB,BBB,B,,%.6f,%.6f,100,0,5000,0\n",
                  a.GetLatitude(), a.GetLongitude(), b.GetLatitude(), b.GetLongitude());
    InstallAirports(rows);
    CMetarList metars;
    metars.AddReport("METAR KAAA 121753Z 27010KT 10SM CLR", 6);
    metars.AddReport("METAR KBBB 121753Z 27010KT 2SM BKN040", 6);
    ASSERT_EQ(metars.GetSize(), 2);
    m_settings.GetDuatsMapPrefs()->SetWeatherLayer(1);
    m_settings.GetDuatsMapPrefs()->SetWeatherLists(&metars, nullptr);

    CDUATSOpenGLLayer layer;
    ASSERT_TRUE(m_gl.BeginFrame());
    layer.Draw(m_builder, m_gl, POINT{0, 0}, m_settings, 0);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);

    ASSERT_EQ(layer.GetTips().GetSize(), 1);
    EXPECT_NE(static_cast<CTipElement*>(layer.GetTips()[0])->GetText().find("KBBB"), std::string::npos);
    const POINT p = CWeatherGLBaseLayer::Project(m_builder, b, {0, 0});
    const CGDImage& hits = *layer.GetHitImage();
    EXPECT_EQ(hits.GetPixel(p.x + 1, p.y + 1), 0);
    EXPECT_EQ(hits.GetPixel(p.x - 2, p.y + 1), CWeatherGLBaseLayer::kNoHit);
    // The flag is red (IFR by the default limits), none of it green.
    int red = 0, green = 0;
    for (int y = p.y; y < p.y + CDUATSOpenGLLayer::kFlagHeight; ++y)
        for (int x = p.x - 5; x < p.x + CDUATSOpenGLLayer::kFlagWidth; ++x) {
            red += NearRgb(Pixel(*frame, x, y), 0xFF0000, 8) ? 1 : 0;
            green += NearRgb(Pixel(*frame, x, y), 0xC0FFE4, 40) ? 1 : 0;
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(green, 0);

    // Temperatures answer no mouse: the hit picture goes with the flags.
    m_settings.GetDuatsMapPrefs()->SetWeatherLayer(2);
    ASSERT_TRUE(m_gl.BeginFrame());
    layer.Draw(m_builder, m_gl, POINT{0, 0}, m_settings, 0);
    delete m_gl.EndFrame(false);
    EXPECT_EQ(layer.GetHitImage(), nullptr);
    EXPECT_EQ(layer.GetTips().GetSize(), 0);
    metars.DeleteAll();
}

TEST_F(WeatherOverlay, ColdFrontDrawsItsFirstSymbolSeventyFourPixelsAlong)
{
    g_pFindIcon = FindSymbolIcon;
    CXMOpenGLLayer layer;
    // A front along the 30th parallel, in a view small enough to hold it.
    CBuildImageBase builder(3, &m_settings, nullptr, "", nullptr, true);
    const POINT middle = builder.GetProjection()->PointToPixel(CChartPoint(30, -93));
    builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, middle.x, middle.y, 0);
    builder.Build();
    const char* line = "COLD 3095 3091";
    const POINT start = CWeatherGLBaseLayer::Project(builder, CChartPoint(30, -95), {0, 0});
    const POINT end = CWeatherGLBaseLayer::Project(builder, CChartPoint(30, -91), {0, 0});
    ASSERT_EQ(start.y, end.y);
    ASSERT_GT(end.x - start.x, 100);
    ASSERT_GE(start.x, 0);
    ASSERT_LT(end.x, kWeatherOverlayWidth);

    ASSERT_TRUE(m_gl.BeginFrame());
    layer.DrawSurfaceAnalysis(builder, m_gl, {0, 0}, {line});
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    // The blue line over the symbols' middle; the symbol shows beside it.
    EXPECT_TRUE(NearRgb(Pixel(*frame, start.x + 40, start.y), 0x0000FF, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, start.x + 74, start.y - 6), 0x00C000, 8));
    EXPECT_FALSE(NearRgb(Pixel(*frame, start.x + 74 - 10, start.y - 6), 0x00C000, 8));
    EXPECT_FALSE(NearRgb(Pixel(*frame, start.x + 74 + 10, start.y - 6), 0x00C000, 8));
}

// Counts the frame's pixels near the colour in the rectangle.
int PixelsNear(const CGDImage& frame, const SImageRect& area, unsigned rgb, int tolerance)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += NearRgb(Pixel(frame, x, y), rgb, tolerance) ? 1 : 0;
    return count;
}

// A track-up map turns the frame about the window's middle: a front that
// lies above the window before the turn crosses it after, with its symbols.
TEST_F(WeatherOverlay, FrontSymbolsShowWhereATrackUpTurnBringsTheFront)
{
    g_pFindIcon = FindSymbolIcon;
    CXMOpenGLLayer layer;
    // The 30th parallel 100 pixels above the window's middle, beyond its top.
    CBuildImageBase builder(3, &m_settings, nullptr, "", nullptr, true);
    const POINT middle = builder.GetProjection()->PointToPixel(CChartPoint(30, -93));
    builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, middle.x, middle.y + 100, 0);
    builder.Build();
    const POINT start = CWeatherGLBaseLayer::Project(builder, CChartPoint(30, -99), {0, 0});
    const POINT end = CWeatherGLBaseLayer::Project(builder, CChartPoint(30, -87), {0, 0});
    ASSERT_NEAR(start.y, kWeatherOverlayHeight / 2 - 100, 1);
    ASSERT_LT(start.x, kWeatherOverlayWidth / 2 - kWeatherOverlayHeight);
    ASSERT_GT(end.x, kWeatherOverlayWidth / 2 + kWeatherOverlayHeight);

    ASSERT_TRUE(m_gl.BeginFrame());
    glMatrixMode(GL_MODELVIEW);
    glRotated(90, 0, 0, 1);
    layer.DrawSurfaceAnalysis(builder, m_gl, {0, 0}, {"COLD 3099 3087"});
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    // Turned a quarter to the left, the front runs down the window 100
    // pixels left of its middle, its symbols along it.
    const int x = kWeatherOverlayWidth / 2 - 100;
    EXPECT_GT(PixelsNear(*frame, {x - 5, 0, x + 5, kWeatherOverlayHeight}, 0x0000FF, 8), 0) << "the front's line";
    EXPECT_GT(PixelsNear(*frame, {x - 20, 0, x + 20, kWeatherOverlayHeight}, 0x00C000, 8), 150) << "its symbols";
}

std::string Airport(const char* id, const CChartPoint& at)
{
    char row[128];
    std::snprintf(row, sizeof row, "%s,%s,%s,,%.6f,%.6f,100,0,5000,0\n", id, id + 1, id, at.GetLatitude(),
                  at.GetLongitude());
    return row;
}

TEST_F(WeatherOverlay, SatelliteFlagsKeepTheWorseMetarAndTheFirstTafOnAPlace)
{
    const CChartPoint better = At(100, 60), worse = At(105, 60), first = At(60, 120), second = At(64, 120);
    InstallAirports((Airport("KAAA", better) + Airport("KBBB", worse) + Airport("KCCC", first) +
                     Airport("KDDD", second))
                        .c_str());
    CMetarList metars;
    metars.AddReport("METAR KAAA 121753Z 27010KT 10SM CLR", 6);
    metars.AddReport("METAR KBBB 121753Z 27010KT 1/2SM OVC002", 6);
    CTAFList tafs;
    tafs.AddForecast("TAF KCCC 121720Z 1218/1318 27010KT P6SM SKC");
    tafs.AddForecast("TAF KDDD 121720Z 1218/1318 27010KT P6SM SKC");
    ASSERT_EQ(metars.GetSize(), 2);
    ASSERT_EQ(tafs.GetSize(), 2);

    CXMOpenGLLayer layer;
    ASSERT_TRUE(m_gl.BeginFrame());
    layer.ClearHits(m_builder);
    layer.DrawTafs(m_builder, m_gl, {0, 0}, tafs, 0);
    layer.DrawMetars(m_builder, m_gl, {0, 0}, metars, *m_settings.GetDuatsMapPrefs(), 0);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    const CGDImage& hits = *layer.GetHitImage();
    ASSERT_EQ(hits.GetWidth(), kWeatherOverlayWidth);

    // One TAF tip for the overlap, the first TAF's; one METAR tip, the LIFR one.
    ASSERT_EQ(layer.GetTips().GetSize(), 2);
    EXPECT_EQ(static_cast<CWaypoint*>(layer.GetTips()[0])->GetName(), "KCCC");
    EXPECT_EQ(static_cast<CWaypoint*>(layer.GetTips()[1])->GetName(), "KBBB");
    // A flag answers a tap wherever it is drawn, centred on its place (a TAF's
    // 5 pixels left of and 6 above its station), and nowhere else.
    const POINT taf = CWeatherGLBaseLayer::Project(m_builder, first, {0, 0});
    const POINT tafFlag{taf.x - 5, taf.y - 6};
    EXPECT_EQ(hits.GetPixel(tafFlag.x - 10, tafFlag.y - 5), 0);
    EXPECT_EQ(hits.GetPixel(tafFlag.x + 10, tafFlag.y + 5), 0);
    EXPECT_EQ(hits.GetPixel(tafFlag.x - 14, tafFlag.y), CWeatherGLBaseLayer::kNoHit);
    const POINT metar = CWeatherGLBaseLayer::Project(m_builder, worse, {0, 0});
    int drawnButDeaf = 0;
    for (int y = metar.y - 10; y < metar.y + 10; ++y)
        for (int x = metar.x - 16; x < metar.x + 16; ++x)
            drawnButDeaf += NearRgb(Pixel(*frame, x, y), 0xFF00FF, 8) && hits.GetPixel(x, y) != 1 ? 1 : 0;
    EXPECT_EQ(drawnButDeaf, 0);
    EXPECT_EQ(hits.GetPixel(metar.x - 9, metar.y - 5), 1);
    EXPECT_EQ(hits.GetPixel(metar.x - 14, metar.y), CWeatherGLBaseLayer::kNoHit);
    EXPECT_EQ(hits.GetPixel(metar.x + 14, metar.y), CWeatherGLBaseLayer::kNoHit);

    // Both TAF flags show (pale green past the first one's right edge); the
    // METAR flag is magenta with no pale green of the better station.
    EXPECT_GT(PixelsNear(*frame, {taf.x + 2, taf.y - 12, taf.x + 6, taf.y}, 0xC0FFE4, 40), 10);
    const SImageRect flag{metar.x - 16, metar.y - 6, metar.x + 16, metar.y + 6};
    EXPECT_GT(PixelsNear(*frame, flag, 0xFF00FF, 8), 40);
    EXPECT_EQ(PixelsNear(*frame, flag, 0xC0FFE4, 40), 0);
    metars.DeleteAll();
}

TEST_F(WeatherOverlay, SatelliteReportsMarkTheirKindAndWindsOfNoSpeedAreLeftOut)
{
    // The reports' positions are north and west only.
    const POINT seattle = m_builder.GetProjection()->PointToPixel(CChartPoint(47.5, -122.3));
    m_builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, seattle.x, seattle.y, 0);
    m_builder.Build();
    const CChartPoint place = At(60, 60), other = At(160, 60);
    char line[128];
    std::snprintf(line, sizeof line, "KSEA UUA /OV SEA = %04d%05d 100", static_cast<int>(place.GetLatitude() * 100),
                  static_cast<int>(-place.GetLongitude() * 100));
    CCoreList pireps, aireps, winds;
    pireps.Add(new CPIREPReport(line));
    std::snprintf(line, sizeof line, "ARP UAL1 %04dN%05dW 1200 F350", static_cast<int>(other.GetLatitude() * 100),
                  static_cast<int>(-other.GetLongitude() * 100));
    aireps.Add(new CAIREPReport(line));
    const CChartPoint calm = At(60, 120), breeze = At(160, 120);
    winds.Add(new CXMWindPoint(calm, 0, 0));
    winds.Add(new CXMWindPoint(breeze, 0, -15)); // 30 knots from the north
    CXMOpenGLLayer layer;
    ASSERT_TRUE(m_gl.BeginFrame());
    // A white ground, for the black barbs to show on.
    CGDImage white(4, 4);
    white.FillAll(0xFFFFFF);
    CGLTexture ground;
    ground.LoadFromImage(white, 100, false);
    m_gl.DrawTexturedRect(ground, {0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight});
    layer.ClearHits(m_builder);
    layer.DrawPireps(m_builder, m_gl, {0, 0}, pireps);
    layer.DrawAireps(m_builder, m_gl, {0, 0}, aireps);
    layer.DrawWinds(m_builder, m_gl, {0, 0}, winds);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);

    ASSERT_EQ(layer.GetPireps().GetSize(), 1);
    ASSERT_EQ(layer.GetAireps().GetSize(), 1);
    const POINT pirep = CWeatherGLBaseLayer::Project(
        m_builder, *static_cast<CChartPoint*>(layer.GetPireps()[0]), {0, 0});
    const POINT airep = CWeatherGLBaseLayer::Project(
        m_builder, *static_cast<CChartPoint*>(layer.GetAireps()[0]), {0, 0});
    const CGDImage& hits = *layer.GetHitImage();
    EXPECT_EQ(static_cast<std::uint32_t>(hits.GetPixel(pirep.x, pirep.y)), CXMOpenGLLayer::kPirepBit);
    EXPECT_EQ(static_cast<std::uint32_t>(hits.GetPixel(airep.x + 5, airep.y)), CXMOpenGLLayer::kAirepBit);
    EXPECT_EQ(hits.GetPixel(airep.x + 12, airep.y), CWeatherGLBaseLayer::kNoHit);
    // A click finds the report's position and kind; an empty place nothing.
    CXMOpenGLLayer::HitKind kind = CXMOpenGLLayer::kFlagHit;
    EXPECT_EQ(layer.ItemAt(pirep, kind), layer.GetPireps()[0]);
    EXPECT_EQ(kind, CXMOpenGLLayer::kPirepHit);
    EXPECT_EQ(layer.ItemAt({airep.x + 5, airep.y}, kind), layer.GetAireps()[0]);
    EXPECT_EQ(kind, CXMOpenGLLayer::kAirepHit);
    for (const POINT nothing : {POINT{airep.x + 12, airep.y}, POINT{-1, 0}, POINT{kWeatherOverlayWidth, 0}})
        EXPECT_EQ(layer.ItemAt(nothing, kind), nullptr) << nothing.x;
    // An urgent PIREP is red, an AIREP violet; the calm wind leaves the ground clear.
    EXPECT_TRUE(NearRgb(Pixel(*frame, pirep.x, pirep.y), 0xFF4040, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, airep.x, airep.y), 0xC040FF, 8));
    const auto ink = [&](const CChartPoint& at) {
        const POINT p = CWeatherGLBaseLayer::Project(m_builder, at, {0, 0});
        return PixelsNear(*frame, {p.x - 22, p.y - 22, p.x + 23, p.y + 23}, 0, 8);
    };
    EXPECT_EQ(ink(calm), 0);
    EXPECT_GT(ink(breeze), 20);
    for (CCoreList* list : {&pireps, &aireps, &winds})
        list->DeleteAll();
}

// The hit picture is as big as the map: frames that mark nothing (no flag
// or report on, or none in view) hold none, and answer no tap.
TEST_F(WeatherOverlay, SatelliteHitPictureIsHeldOnlyWhileFramesMarkIt)
{
    const CChartPoint place = At(100, 60);
    InstallAirports(Airport("KAAA", place).c_str());
    CMetarList metars;
    metars.AddReport("METAR KAAA 121753Z 27010KT 10SM CLR", 6);
    CMetarList none;
    const POINT flag = CWeatherGLBaseLayer::Project(m_builder, place, {0, 0});
    const POINT inFlag{flag.x - 9, flag.y - 5};
    CXMOpenGLLayer layer;
    CXMOpenGLLayer::HitKind kind = CXMOpenGLLayer::kFlagHit;
    const auto frame = [&](CMetarList& shown) {
        ASSERT_TRUE(m_gl.BeginFrame());
        layer.ClearHits(m_builder);
        layer.DrawMetars(m_builder, m_gl, {0, 0}, shown, *m_settings.GetDuatsMapPrefs(), 0);
        delete m_gl.EndFrame(false);
    };

    frame(none);
    EXPECT_EQ(layer.GetHitImage(), nullptr);
    EXPECT_EQ(layer.ItemAt(inFlag, kind), nullptr);

    frame(metars);
    ASSERT_NE(layer.GetHitImage(), nullptr);
    EXPECT_EQ(layer.GetHitImage()->GetWidth(), kWeatherOverlayWidth);
    EXPECT_EQ(layer.GetHitImage()->GetHeight(), kWeatherOverlayHeight);
    EXPECT_EQ(layer.ItemAt(inFlag, kind), layer.GetTips()[0]);
    const CGDImage* kept = layer.GetHitImage();
    frame(metars);
    EXPECT_EQ(layer.GetHitImage(), kept) << "kept while frames go on marking it";
    EXPECT_EQ(layer.ItemAt(inFlag, kind), layer.GetTips()[0]);

    frame(none);
    EXPECT_EQ(layer.ItemAt(inFlag, kind), nullptr) << "last frame's marks cleared";
    frame(none);
    EXPECT_EQ(layer.GetHitImage(), nullptr);
    metars.DeleteAll();
}

// Stopping the receiver takes its products away while the overlay stays on:
// the map then draws no flag, and a tap where one was finds nothing.
TEST_F(WeatherOverlay, SatelliteFlagsAnswerNoTapOnceTheReceiverStops)
{
    const CChartPoint place = At(100, 60);
    InstallAirports(Airport("KAAA", place).c_str());
    CXMCurrent store;
    Bytes block = MakeTextBlock(5, 22, std::string("XM KAAA 121753Z 27010KT 10SM CLR 20/10 A3001") + '\0', 0, 1);
    PutDegrees(block, 14, place.GetLatitude());
    PutDegrees(block, 18, place.GetLongitude());
    store.StoreProduct(1513, new CXMProductType5(block.data(), block.size()));
    m_settings.GetXMMapPrefs()->SetValue(CXMMapPrefs::kMetar, 1);
    const POINT flag = CWeatherGLBaseLayer::Project(m_builder, place, {0, 0});
    const POINT inFlag{flag.x - 9, flag.y - 5};
    CXMOpenGLLayer layer;
    CXMOpenGLLayer::HitKind kind = CXMOpenGLLayer::kAirepHit;
    const auto frame = [&](CXMCurrent* products) {
        ASSERT_TRUE(m_gl.BeginFrame());
        layer.Draw(m_builder, m_gl, {0, 0}, m_settings, products, 0);
        delete m_gl.EndFrame(false);
    };

    frame(&store);
    const auto* station = static_cast<const CWaypoint*>(layer.ItemAt(inFlag, kind));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->GetName(), "KAAA");
    EXPECT_EQ(kind, CXMOpenGLLayer::kFlagHit);

    frame(nullptr);
    EXPECT_EQ(layer.ItemAt(inFlag, kind), nullptr) << "the flag went with the products";
    EXPECT_EQ(layer.GetTips().GetSize(), 0);
    frame(nullptr);
    EXPECT_EQ(layer.GetHitImage(), nullptr) << "nor is the map-sized hit picture held for it";
}

TEST_F(WeatherOverlay, AirmetOutlineJoinsItsCornersInOrderWithoutClosing)
{
    std::string record = "AIRMET SIERRA FOR IFR\n.plotinfo\nAREA 1\n{\n";
    for (const POINT corner : {POINT{40, 40}, POINT{200, 40}, POINT{200, 120}}) {
        const CChartPoint at = At(corner.x, corner.y);
        const auto dms = [](double degrees) {
            const int seconds = static_cast<int>(degrees * 3600 + 0.5);
            char text[32];
            std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
            return std::string(text);
        };
        record += " " + dms(at.GetLatitude()) + " N  " + dms(-at.GetLongitude()) + " W\n";
    }
    const CAirmet airmet(record + "}\nEND");
    ASSERT_EQ(airmet.GetPointCount(), 3);
    ASSERT_TRUE(m_gl.BeginFrame());
    CXMOpenGLLayer::DrawOutlines(m_builder, m_gl, {0, 0}, {&airmet}, CXMOpenGLLayer::kAirmetColorRef);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    // The corners' pixels may round by one: look across the line.
    EXPECT_GT(PixelsNear(*frame, {118, 37, 122, 44}, 0xC04040, 8), 0);
    EXPECT_GT(PixelsNear(*frame, {197, 78, 204, 82}, 0xC04040, 8), 0);
    EXPECT_EQ(PixelsNear(*frame, {118, 76, 122, 84}, 0xC04040, 8), 0);
}

TEST_F(WeatherOverlay, RadarCoverageIsATranslucentGreenDiscOfOneHundredFiftyMiles)
{
    const CChartPoint site(35, -100);
    CBuildImageBase builder(2, &m_settings, nullptr, "", nullptr, true);
    const POINT middle = builder.GetProjection()->PointToPixel(site);
    builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, middle.x, middle.y, 0);
    builder.Build();
    const POINT s = CWeatherGLBaseLayer::Project(builder, site, {0, 0});
    // 150 nm along the parallel, measured on the map.
    const POINT edge = CWeatherGLBaseLayer::Project(
        builder, GreatCircleDestination(site, 90, 150), {0, 0});
    const int radius = edge.x - s.x;
    ASSERT_GT(radius, 15);
    ASSERT_LT(s.x + radius + 10, kWeatherOverlayWidth);

    CCoreList sites;
    sites.Add(new CChartPoint(site));
    CXMOpenGLLayer layer;
    ASSERT_TRUE(m_gl.BeginFrame());
    layer.DrawRadarCoverage(builder, m_gl, {0, 0}, sites);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    const auto green = [&](int x) {
        const std::uint32_t rgb = Pixel(*frame, x, s.y);
        return (rgb >> 8 & 0xFF) > 0x10 && (rgb >> 16) < 0x08 && (rgb & 0xFF) < 0x08;
    };
    EXPECT_TRUE(green(s.x));
    EXPECT_TRUE(green(s.x + radius - 4));
    EXPECT_FALSE(green(s.x + radius + 4));
    EXPECT_FALSE(NearRgb(Pixel(*frame, s.x, s.y), 0x008000, 8)) << "the disc lets the map show through";
    sites.DeleteAll();
}

// A mosaic of two halves, north and south, in the OpenGL byte order.
std::unique_ptr<CGDImage> Halves(std::uint32_t firstRows, std::uint32_t lastRows)
{
    auto halves = std::make_unique<CGDImage>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            halves->SetPixel(x, y, static_cast<int>(y < 32 ? firstRows : lastRows));
    return halves;
}

TEST_F(WeatherOverlay, RadarMosaicKeepsNorthUpAndCloudTopsShowOnlyCloudsReachingTheAltitude)
{
    const CChartRect box(At(40, 20), At(200, 140));
    // Radar: the first rows are the north; red there, blue to the south.
    const CTiledOglImage radar(*Halves(0xFF0000FF, 0xFFFF0000));
    // Cloud tops: the first rows are the south; low cloud (grey 144) there,
    // high cloud (white) to the north.
    CTiledOglSatVizImage tops(*Halves(0xC0909090, 0xC0FFFFFF));
    const struct {
        int altitudeFt;
        bool lowShows;
    } altitudes[] = {{0, true}, {35001, false}};
    for (const auto& c : altitudes) {
        ASSERT_TRUE(m_gl.BeginFrame());
        CXMOpenGLLayer::DrawRadar(m_builder, m_gl, {0, 0}, radar, box);
        const std::unique_ptr<CGDImage> radarFrame(m_gl.EndFrame(true));
        ASSERT_TRUE(m_gl.BeginFrame());
        CXMOpenGLLayer::DrawCloudTops(m_builder, m_gl, {0, 0}, tops, 8, box, c.altitudeFt);
        const std::unique_ptr<CGDImage> topsFrame(m_gl.EndFrame(true));
        ASSERT_TRUE(radarFrame && topsFrame);
        EXPECT_TRUE(NearRgb(Pixel(*radarFrame, 120, 40), 0xFF0000, 8));
        EXPECT_TRUE(NearRgb(Pixel(*radarFrame, 120, 120), 0x0000FF, 8));
        EXPECT_EQ(Pixel(*radarFrame, 20, 80), 0u) << "nothing outside the mosaic's box";
        EXPECT_TRUE(NearRgb(Pixel(*topsFrame, 120, 40), 0xFFFFFF, 8)) << c.altitudeFt;
        EXPECT_EQ(NearRgb(Pixel(*topsFrame, 120, 120), 0x909090, 8), c.lowShows) << c.altitudeFt;
    }
}

TEST_F(WeatherOverlay, SatelliteTfrsGetTheirPicturesMadeAndLaidOverTheirBoxes)
{
    const POINT seattle = m_builder.GetProjection()->PointToPixel(CChartPoint(47.5, -122.3));
    m_builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, seattle.x, seattle.y, 0);
    m_builder.Build();
    CTFRList tfrs;
    auto* parser = new CXercesXMLParser;
    parser->SetDoc("<TFRSET><TFRCOUNT>1</TFRCOUNT><TFR1><NID>1/1111</NID><BOUND>CN47.5W122.3R20.000</BOUND>"
                   "</TFR1></TFRSET>");
    tfrs.ReadXml(parser);
    ASSERT_EQ(tfrs.GetSize(), 1);
    ASSERT_EQ(tfrs.GetImagesRendered(), 0);
    ASSERT_TRUE(m_gl.BeginFrame());
    CXMOpenGLLayer::DrawTfrs(m_builder, m_gl, {0, 0}, tfrs);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    ASSERT_TRUE(frame);
    EXPECT_EQ(tfrs.GetImagesRendered(), 1);
    ASSERT_NE(tfrs.GetTFR(0)->GetImageIndex(), -1);

    // The red outline runs round the circle's edge, 20 nm from its middle.
    const POINT middle = CWeatherGLBaseLayer::Project(m_builder, CChartPoint(47.5, -122.3), {0, 0});
    const POINT east = CWeatherGLBaseLayer::Project(m_builder, GreatCircleDestination(CChartPoint(47.5, -122.3), 90, 20),
                                                    {0, 0});
    const int radius = east.x - middle.x;
    ASSERT_GT(radius, 8);
    const int edge = PixelsNear(*frame, {east.x - 3, middle.y - 2, east.x + 1, middle.y + 3}, 0xFF0000, 40);
    EXPECT_GT(edge, 0);
    EXPECT_EQ(PixelsNear(*frame, {middle.x - 2, middle.y - 2, middle.x + 3, middle.y + 3}, 0xFF0000, 40), 0);
    EXPECT_EQ(PixelsNear(*frame, {east.x + 4, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, 0xFF0000, 40), 0);
    tfrs.DeleteAll();
}

// A strike draws the shipped icon set's lightning bolt, yellow, centred on
// its place.
TEST_F(WeatherOverlay, LightningStrikesDrawTheShippedBoltOnTheirPlace)
{
    CBuildImageBase builder(5, &m_settings, nullptr, "",
                            [](const std::string& name) { return ShippedIcons().FindImage(name); }, true);
    builder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, kCentre.x, kCentre.y, 0);
    builder.Build();
    CCoreList strikes;
    strikes.Add(new CChartPoint(At(100, 60)));
    CXMOpenGLLayer layer;
    ASSERT_TRUE(m_gl.BeginFrame());
    layer.DrawLightning(builder, m_gl, {0, 0}, strikes, 0);
    const std::unique_ptr<CGDImage> frame(m_gl.EndFrame(true));
    strikes.DeleteAll();
    ASSERT_TRUE(frame);
    const POINT p = CWeatherGLBaseLayer::Project(builder, At(100, 60), {0, 0});
    EXPECT_GT(PixelsNear(*frame, {p.x - 16, p.y - 16, p.x + 16, p.y + 16}, 0xFFE000, 40), 60);
    EXPECT_EQ(PixelsNear(*frame, {p.x + 30, p.y - 16, p.x + 60, p.y + 16}, 0xFFE000, 40), 0);
}

} // namespace

// A track-up frame turns the map about the window's middle. The weather's
// texts and the lightning bolt stay upright, as the labels, route names and
// map symbols do: a DUATS temperature of 68 must not read "89" at a track of
// 180, nor the flags' "WX" read "XM", nor a bolt strike upwards.
// Each marker of a station at the window's middle is drawn on every turn
// and compared with the north-up one around the station.
TEST_F(WeatherOverlay, WeatherTextsStayUprightOnATrackUpMap)
{
    const CChartPoint middle = At(kWeatherOverlayWidth / 2, kWeatherOverlayHeight / 2);
    InstallAirports(Airport("KSEA", middle).c_str());
    CMetarList metars;
    metars.AddReport("METAR KSEA 121753Z 27010KT 1SM BR OVC004 20/10 A3001", 6);
    CTAFList tafs;
    tafs.AddForecast("TAF KSEA 121720Z 1218/1318 27010KT P6SM SKC");
    ASSERT_EQ(metars.GetSize(), 1);
    ASSERT_EQ(tafs.GetSize(), 1);
    // The numbers are drawn with the program's text pictures.
    CGDTextItemList texts;
    g_pTextItems = &texts;
    CCoreList strikes;
    strikes.Add(new CChartPoint(middle));
    CBuildImageBase iconBuilder(5, &m_settings, nullptr, "",
                                [](const std::string& name) { return ShippedIcons().FindImage(name); }, true);
    iconBuilder.SetViewParams({0, 0, kWeatherOverlayWidth, kWeatherOverlayHeight}, kCentre.x, kCentre.y, 0);
    iconBuilder.Build();
    CDUATSOpenGLLayer duats;
    CXMOpenGLLayer satellite;
    constexpr int kLightning = -1;
    const struct {
        const char* what;
        int duatsLayer;   // 0: the satellite flags
        std::uint32_t ink;
    } markers[] = {{"temperature", 2, 0}, {"DUATS flag", 1, 0}, {"satellite flags", 0, 0},
                   {"lightning", kLightning, 0xFFE000}};
    CGDImage white(4, 4);
    white.FillAll(0xFFFFFF);
    const auto frame = [&](int duatsLayer, double trackDeg) {
        EXPECT_TRUE(m_gl.BeginFrame());
        CGLTexture ground;
        ground.LoadFromImage(white, 100, false);
        m_gl.DrawTexturedRect(
            ground, {-kWeatherOverlayWidth, -kWeatherOverlayWidth, 2 * kWeatherOverlayWidth, 2 * kWeatherOverlayWidth});
        glMatrixMode(GL_MODELVIEW);
        glRotated(trackDeg, 0, 0, 1);
        if (duatsLayer == kLightning) {
            satellite.DrawLightning(iconBuilder, m_gl, {0, 0}, strikes, trackDeg);
        } else if (duatsLayer) {
            m_settings.GetDuatsMapPrefs()->SetWeatherLayer(duatsLayer);
            m_settings.GetDuatsMapPrefs()->SetWeatherLists(&metars, nullptr);
            duats.Draw(m_builder, m_gl, {0, 0}, m_settings, trackDeg);
        } else {
            satellite.ClearHits(m_builder);
            satellite.DrawTafs(m_builder, m_gl, {0, 0}, tafs, trackDeg);
            satellite.DrawMetars(m_builder, m_gl, {0, 0}, metars, *m_settings.GetDuatsMapPrefs(), trackDeg);
        }
        return std::unique_ptr<CGDImage>(m_gl.EndFrame(true));
    };
    const SImageRect around{kWeatherOverlayWidth / 2 - 40, kWeatherOverlayHeight / 2 - 25,
                            kWeatherOverlayWidth / 2 + 40, kWeatherOverlayHeight / 2 + 25};
    for (const auto& marker : markers) {
        const std::unique_ptr<CGDImage> northUp = frame(marker.duatsLayer, 0);
        ASSERT_TRUE(northUp);
        const int ink = PixelsNear(*northUp, around, marker.ink, 60);
        ASSERT_GT(ink, 20) << marker.what;
        for (const double track : {90.0, 180.0, 270.0, 33.0}) {
            const std::unique_ptr<CGDImage> turned = frame(marker.duatsLayer, track);
            ASSERT_TRUE(turned);
            // The station itself may land a pixel or two away from where
            // it was: the best of the small shifts is compared.
            int differing = around.Width() * around.Height();
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    int count = 0;
                    for (int y = around.top; y < around.bottom; ++y)
                        for (int x = around.left; x < around.right; ++x)
                            count += NearRgb(Pixel(*turned, x + dx, y + dy), Pixel(*northUp, x, y), 60) ? 0 : 1;
                    differing = std::min(differing, count);
                }
            // A quarter turn puts every pixel back; an odd one moves the
            // corners by a pixel and resamples the picture (a turned text
            // differs by twice its ink and more).
            const int allowed = std::fmod(track, 90) == 0 ? ink / 20 : ink;
            EXPECT_LE(differing, allowed) << marker.what << " at " << track << " (ink " << ink << ")";
        }
    }
    g_pTextItems = nullptr;
    texts.DeleteAll();
    metars.DeleteAll();
    strikes.DeleteAll();
}
