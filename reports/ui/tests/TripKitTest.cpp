// The trip kit of the sample route: one PDF with the FAA form, the overview
// map and the strip maps, rendered through a hidden map window, that qpdf
// accepts and whose map pages pdftoppm draws with the map in its frame.

#include "MapWndFixture.h"
#include "PdfTools.h"

#include "AirportList.h"
#include "ChartGlobals.h"
#include "CoordSystem.h"
#include "DataFileAccess.h"
#include "EntireRouteList.h"
#include "GLContext.h"
#include "MapGlobals.h"
#include "PDFMap.h"
#include "Plates.h"
#include "Pilot.h"
#include "QtComposingContext.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "ReportFiles.h"
#include "RouteList.h"
#include "TripKit.h"
#include "Waypoint.h"

namespace {

class TripKitTest : public MapWndFixture {
protected:
    void SetUp() override
    {
        MapWndFixture::SetUp();
        folder = MakeScratchFolder("qz-tripkit");
        profile = std::make_unique<CRegistryProfile>((folder / "profile.ini").string());
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        Fly({"KSEA", "KPAE"});
        MapGlobals().trip = trip.get();
    }
    // The trip kit of the trip's sectional pages over the sample chart.
    std::string WriteSectionalPages()
    {
        STripKitChoices choices;
        choices.faaForm = 0;
        choices.sectional = 1;
        return WriteOverSampleCharts(choices);
    }
    std::string WriteOverSampleCharts(const STripKitChoices& choices)
    {
        CRasterList charts;
        charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
        CPilot pilot;
        // Each file its own name: the clock stands still.
        const std::string written = folder.string() + "/" + std::to_string(++m_written) + "/";
        const CReportFiles files(written, [] { return std::time_t{1714606200}; });
        return CTripKit(files, {settings.get(), nullptr, &charts}).Write(*trip, pilot, nullptr, choices, {});
    }
    // The map's frame of a page, sampled every five points.
    static std::vector<int> MapSamples(const RenderedPage& page)
    {
        std::vector<int> samples;
        for (int y = 140; y < 715; y += 5)
            for (int x = 45; x < 565; x += 5)
                samples.push_back(page.Darkness(x, y));
        return samples;
    }
    // How many samples of two pages differ more than JPEG noise does.
    static int Differing(const std::vector<int>& a, const std::vector<int>& b)
    {
        int differing = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            differing += std::abs(a[i] - b[i]) > 48;
        return differing;
    }
    int m_written = 0;
    void Fly(const std::vector<const char*>& idents)
    {
        trip->Clear();
        const std::string root = std::string(qz::SourceDir()) + "/data/";
        const CDataFileAccess access(root);
        const CAirportList airports(root, &access);
        for (const char* ident : idents)
            if (CWaypoint* point = airports.FindExact(ident))
                trip->GetLegAt(0)->Add(point);
    }
    void TearDown() override
    {
        MapGlobals().trip = nullptr;
        trip.reset();
        RemoveScratchFolder(folder);
        MapWndFixture::TearDown();
    }

    std::filesystem::path folder;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CEntireRouteList> trip;
};

TEST_F(TripKitTest, SampleRouteGivesOneCheckedPdfWithTheMapInPlace)
{
    ASSERT_EQ(trip->GetWaypointCount(), 2);
    STripKitChoices choices;
    choices.overview = 1;
    choices.stripMaps = 1;
    choices.stripScalePosition = 3;   // 50 miles
    CPilot pilot;
    const CReportFiles files(folder.string() + "/", [] { return std::time_t{1714606200}; });
    const std::string path = CTripKit(files, {settings.get(), nullptr, nullptr}).Write(*trip, pilot, nullptr,
                                                                                         choices, {});
    EXPECT_EQ(std::filesystem::path(path).filename().string().substr(0, 2), "TK");
    const std::string file = ReadWholeFile(path);
    std::vector<CChartPoint> points;
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        points.push_back(trip->GetWaypointAt(i)->GetPosition());
    const std::size_t strips = CPDFMap::StripCentres(points, 7).size();
    EXPECT_NE(file.find("/Count " + std::to_string(2 + strips) + "\r\n"), std::string::npos);
    EXPECT_NE(file.find("(Overview Map) Tj"), std::string::npos);
    EXPECT_NE(file.find("(Strip Map) Tj"), std::string::npos);
    EXPECT_NE(file.find("/Width 1000\r\n/Height 1100\r\n"), std::string::npos);

    CheckWithQpdf(folder, path);
    const RenderedPage overview = RenderPage(folder, path, 2);
    if (!overview.IsValid())
        GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
    // The picture's black frame runs around (30, 125) to (580, 730); the
    // margin outside it stays white and the map inside is drawn.
    for (int y : {200, 400, 700}) {
        EXPECT_GT(overview.DarknessNear(31, y), 150) << y;
        EXPECT_GT(overview.DarknessNear(579, y), 150) << y;
        EXPECT_LT(overview.Darkness(20, y), 10) << y;
        EXPECT_LT(overview.Darkness(592, y), 10) << y;
    }
    EXPECT_GT(overview.DarknessNear(300, 127), 150);
    EXPECT_GT(overview.DarknessNear(300, 728), 150);
    // Inside, the map: not one flat colour (a picture of a view never built is).
    const int background = overview.Darkness(60, 160);
    int drawn = 0;
    for (int y = 140; y < 715; y += 3)
        for (int x = 45; x < 565; x += 3)
            drawn += std::abs(overview.Darkness(x, y) - background) > 40;
    EXPECT_GT(drawn, 100) << "the map inside the frame";
}

// While a context of another API holds the thread, the map pages cannot be
// drawn: each says so inside its frame, none carries a black picture, and
// the trip kit counts them for the pilot.
TEST_F(TripKitTest, MapPagesThatCannotBeDrawnSaySoInPlaceOfAPicture)
{
    STripKitChoices choices;
    choices.faaForm = 0;
    choices.overview = 1;
    CPilot pilot;
    const CReportFiles files(folder.string() + "/", [] { return std::time_t{1714606200}; });
    CTripKit kit(files, {settings.get(), nullptr, nullptr});
    std::string path;
    {
        const QtComposingContext qtComposing;
        if (!qtComposing.WasMade())
            GTEST_SKIP() << "Qt has no GL context here";
        path = kit.Write(*trip, pilot, nullptr, choices, {});
    }
    const std::string file = ReadWholeFile(path);
    EXPECT_NE(file.find("(Overview Map) Tj"), std::string::npos);
    EXPECT_EQ(file.find("/Subtype /Image"), std::string::npos) << "no picture of a map never drawn";
    EXPECT_NE(file.find("(" + std::string(CPDFMap::kMapNotDrawnText) + ") Tj"), std::string::npos);
    EXPECT_EQ(kit.GetMapsNotDrawn(), 1);
    EXPECT_EQ(kit.MapsNotDrawnMessage(),
              "The map could not be drawn on 1 page of the trip kit; those pages say so in place of the map.");
    CheckWithQpdf(folder, path);

    // Drawn again once the thread is free: no page is missing its map.
    kit.Write(*trip, pilot, nullptr, choices, {});
    EXPECT_EQ(kit.GetMapsNotDrawn(), 0);
    EXPECT_EQ(kit.MapsNotDrawnMessage(), "");
}

TEST_F(TripKitTest, SectionalPagesShowTheScannedChartUnderTheRoute)
{
    const std::string path = WriteSectionalPages();
    const std::string file = ReadWholeFile(path);
    EXPECT_NE(file.find("(Raster Map) Tj"), std::string::npos);
    EXPECT_NE(file.find("(Sectional Chart) Tj"), std::string::npos);
    CheckWithQpdf(folder, path);
    const RenderedPage page = RenderPage(folder, path, 1);
    if (!page.IsValid())
        GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
    // A sectional is mostly light paper; the map renderer's picture of a
    // chart background it cannot draw is black but for the route.
    int light = 0;
    int samples = 0;
    for (int y = 140; y < 715; y += 5)
        for (int x = 45; x < 565; x += 5, ++samples)
            light += page.Darkness(x, y) < 128;
    EXPECT_GT(light, samples / 2) << "the chart inside the frame";
}

// East of the sample sectional no chart covers the route: each page shows
// the map there, the same picture as the strip map of the chart's scale,
// and says that no chart covers it.
TEST_F(TripKitTest, SectionalPagesNoChartCoversShowTheMapAndSaySo)
{
    Fly({"KGEG", "KPUW"});
    ASSERT_EQ(trip->GetWaypointCount(), 2);
    STripKitChoices choices;
    choices.faaForm = 0;
    choices.stripMaps = 1;
    choices.stripScalePosition = 3;   // 50 miles, the sectional pages' level
    choices.sectional = 1;
    const std::string path = WriteOverSampleCharts(choices);
    const std::string file = ReadWholeFile(path);
    std::vector<CChartPoint> points;
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        points.push_back(trip->GetWaypointAt(i)->GetPosition());
    const int pages = static_cast<int>(CPDFMap::StripCentres(points, 7).size());
    const std::string note = "(No Sectional Chart " + std::string(CPDFMap::kNoChartText) + ") Tj";
    int notes = 0;
    for (std::size_t at = file.find(note); at != std::string::npos; at = file.find(note, at + 1))
        ++notes;
    EXPECT_EQ(notes, pages);
    CheckWithQpdf(folder, path);
    for (int page = 1; page <= pages; ++page) {
        const RenderedPage strip = RenderPage(folder, path, page);
        const RenderedPage chart = RenderPage(folder, path, pages + page);
        if (!strip.IsValid() || !chart.IsValid())
            GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
        const std::vector<int> stripSamples = MapSamples(strip);
        EXPECT_LT(Differing(stripSamples, MapSamples(chart)), static_cast<int>(stripSamples.size()) / 50)
            << "page " << page << ": the map, not the route alone on white";
    }
}

// The printed maps are the map whatever chart the screen shows: over a
// scanned chart background the renderer draws the charts alone, black where
// none is installed, and no vector map at all.
TEST_F(TripKitTest, PrintedMapsAreTheSameWhateverChartTheScreenShows)
{
    // The sample sectional installed as the program's chart list, which the
    // map draws a chart background from.
    struct SInstalled {
        SInstalled()
        {
            charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
            theRasterList = &charts;
        }
        ~SInstalled() { theRasterList = nullptr; }
        CRasterList charts;
    } const installed;
    STripKitChoices choices;
    choices.faaForm = 0;
    choices.overview = 1;
    choices.stripMaps = 1;
    choices.stripScalePosition = 3;   // 50 miles
    settings->SetBackground(1);
    const std::string reference = WriteOverSampleCharts(choices);
    const int pages = 1 + static_cast<int>(
                              CPDFMap::StripCentres({trip->GetWaypointAt(0)->GetPosition(),
                                                     trip->GetWaypointAt(1)->GetPosition()},
                                                    CPDFMap::StripScaleLevel(50))
                                  .size());
    const struct {
        int background;
        const char* shown;
    } screens[] = {{8, "Sectional"}, {9, "WAC"}, {10, "TAC"}, {11, "Low Enroute"}, {12, "High Enroute"}};
    for (const auto& screen : screens) {
        settings->SetBackground(screen.background);
        const std::string path = WriteOverSampleCharts(choices);
        for (int page = 1; page <= pages; ++page) {
            const RenderedPage expected = RenderPage(folder, reference, page);
            const RenderedPage printed = RenderPage(folder, path, page);
            if (!expected.IsValid() || !printed.IsValid())
                GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
            const std::vector<int> samples = MapSamples(expected);
            EXPECT_LT(Differing(samples, MapSamples(printed)), static_cast<int>(samples.size()) / 50)
                << screen.shown << " on the screen, page " << page;
        }
        EXPECT_EQ(settings->GetBackground(), screen.background) << "the pilot's settings stay";
    }
}

// Adak to Shemya crosses the date line where no sectional covers it: the
// page over the crossing, drawn while the map cannot be (the route alone on
// white), shows the leg on both sides of the line, never a piece running
// off the other way across the page.
TEST_F(TripKitTest, AnUnchartedPageAcrossTheDateLineShowsTheLegTheShortWayRound)
{
    trip->Clear();
    const std::vector<CChartPoint> points = {CChartPoint(51.88, -176.65), CChartPoint(52.71, 174.11)};
    for (const CChartPoint& point : points)
        trip->GetLegAt(0)->Add(new CWaypoint("P" + std::to_string(trip->GetWaypointCount()), "", point,
                                             CWaypoint::kUserPoint, 0, 0, 0));
    const int level = 7;
    const std::vector<CChartPoint> centres = CPDFMap::StripCentres(points, level);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (std::abs(centres[i].GetLongitude()) > std::abs(centres[nearest].GetLongitude()))
            nearest = i;
    std::string path;
    {
        const QtComposingContext qtComposing;
        if (!qtComposing.WasMade())
            GTEST_SKIP() << "Qt has no GL context here";
        path = WriteSectionalPages();
    }
    const RenderedPage page = RenderPage(folder, path, static_cast<int>(nearest) + 1);
    if (!page.IsValid())
        GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
    // The date line's column on the page: the picture's middle is its centre.
    CCoordSystem world;
    world.SetZoomLevel(level, false);
    const CChartPoint& centre = centres[nearest];
    const double lineLongitude = centre.GetLongitude() > 0 ? 180 : -180;
    const long fromMiddlePx =
        world.PointToPixel(CChartPoint(centre.GetLatitude(), lineLongitude)).x - world.PointToPixel(centre).x;
    const int lineX = CPDFMap::kImageX +
                      static_cast<int>((CPDFMap::kWindowWidth / 2 + fromMiddlePx) * CPDFMap::kImageScale);
    // Page points from the bottom; the frame's own lines left out.
    const int frameTop = CPDFMap::kImageY + static_cast<int>(CPDFMap::kWindowHeight * CPDFMap::kImageScale);
    const auto inked = [&](int fromX, int toX) {
        int count = 0;
        for (int y = CPDFMap::kImageY + 10; y < frameTop - 10; ++y)
            for (int x = fromX; x < toX; ++x)
                count += page.Darkness(x, y) > 100;
        return count;
    };
    EXPECT_GT(inked(lineX - 40, lineX - 5), 20) << "west of the line, at x " << lineX;
    EXPECT_GT(inked(lineX + 5, lineX + 40), 20) << "east of the line, at x " << lineX;
}

// A round trip, and one that passes its first airport again half-way: each
// airport's plates come once, in the order the trip first reaches it.
TEST_F(TripKitTest, AnAirportTheTripPassesAgainHasItsPlatesOnce)
{
    CPlates plates;
    plates.LoadBooks(std::string(qz::SourceDir()) + "/data/US/", false);
    const struct {
        std::vector<const char*> idents;
        std::vector<std::string> expected;
    } cases[] = {
        {{"KSEA", "KPAE"}, {"KSEA", "KPAE"}},
        {{"KSEA", "KPAE", "KSEA"}, {"KSEA", "KPAE"}},
        {{"KSEA", "KPAE", "KSEA", "KPAE", "KSEA"}, {"KSEA", "KPAE"}},
    };
    for (const auto& [idents, expected] : cases) {
        Fly(idents);
        ASSERT_EQ(trip->GetWaypointCount(), static_cast<int>(idents.size()));
        std::vector<std::string> listed;
        for (const auto& airport : CTripKit::AirportsWithPlates(*trip, &plates))
            listed.push_back(airport->GetIdent());
        EXPECT_EQ(listed, expected) << idents.size() << " points";
    }
}

} // namespace
