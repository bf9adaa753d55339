// The route profile: terrain sampled every 2 nm along the trip in feet, the
// profile's top and grid, the altitude limit, and the MEA segments' tips.

#include "Aircraft.h"
#include "AirportList.h"
#include "CloudLayer.h"
#include "DataFileAccess.h"
#include "EntireRouteList.h"
#include "GPSPrefs.h"
#include "GLTestFixture.h"
#include "GreatCircle.h"
#include "IconList.h"
#include "MapTiles.h"
#include "Metar.h"
#include "MetarList.h"
#include "MovingMapCtrl.h"
#include "NavListGlobals.h"
#include "ProfileImage.h"
#include "QzPaths.h"
#include "ShippedIcons.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "RouteList.h"
#include "SecureFile.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"
#include "TerrainList.h"
#include "TerrainObject.h"
#include "TerrainTilesList.h"
#include "TFRList.h"
#include "TipElement.h"
#include "Waypoint.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kProfileImageWidth = 600;
constexpr int kProfileImageHeight = 300;

// A trip of route points at the given places (latitude, longitude), in one
// leg planned at altitudeFt.
struct STrip {
    STrip(const std::vector<std::pair<double, double>>& places, int altitudeFt)
    {
        for (size_t i = 0; i < places.size(); ++i)
            trip.InsertWaypoint(static_cast<int>(i),
                                new CWaypoint("P" + std::to_string(i), "", {places[i].first, places[i].second}, 1, 0,
                                              0, 0));
        trip.GetLegAt(0)->SetAltitude(altitudeFt, false);
    }
    ~STrip() { trip.Clear(); }

    CRegistryProfile profile{""};
    CEntireRouteList trip{profile, nullptr};
};

// Points d nm north of (47.0, -121.5) along the meridian.
std::pair<double, double> North(double nm)
{
    const CChartPoint p = GreatCircleDestination(CChartPoint(47.0, -121.5), 0, nm);
    return {p.GetLatitude(), p.GetLongitude()};
}

// A drawn profile's pixel for a distance along the route and an altitude,
// and the tip the hit picture names there.
struct SProfilePlaces {
    SProfilePlaces(const CProfileImage& drawn, const CEntireRouteList& trip)
        : SProfilePlaces(drawn, trip.GetTotalDistance())
    {
    }
    // drawnNm: the length of the path drawn, the aircraft's place included.
    SProfilePlaces(const CProfileImage& drawn, double drawnNm)
        : profile(drawn)
        , hScale((kProfileImageWidth - 55) / drawnNm)
        , vScale((kProfileImageHeight - 30) / static_cast<double>(drawn.GetTop()))
    {
    }
    POINT At(double nm, int feet) const
    {
        return {50 + static_cast<int>(nm * hScale), kProfileImageHeight - 25 - static_cast<int>(feet * vScale)};
    }
    int Hit(double nm, int feet) const { return profile.GetHitImage()->GetPixel(At(nm, feet).x, At(nm, feet).y); }
    std::string Tip(double nm, int feet) const
    {
        const int index = Hit(nm, feet);
        const CCoreList& tips = *profile.GetTips();
        return index >= 0 && index < tips.GetSize() ? static_cast<const CTipElement*>(tips[index])->GetText() : "";
    }

    const CProfileImage& profile;
    double hScale;
    double vScale;
};

// Up at 700 fpm and 80 kt, cruising at 120 kt and 9000 ft, down at 500 fpm
// and 120 kt: a leg of 100 nm has its climb and descent points inside it.
void SetClimbAndDescent(CAircraft& aircraft)
{
    aircraft.SetROC(700);
    aircraft.SetClimbTAS(80);
    aircraft.SetTAS(120);
    aircraft.SetROD(500);
    aircraft.SetDescendTAS(120);
    aircraft.SetAltitude(9000);
}

class RouteProfile : public testing::Test {
protected:
    DataSetFolders m_folders;
    CTerrainTilesList m_terrain{qz::TerrainDataDir(), m_folders};
    CMapTiles* Tiles() { return m_terrain.GetTiles(CTerrainList::kLevel); }
};

} // namespace

TEST_F(RouteProfile, TerrainIsSampledEvery2NmAlongThePathInFeet)
{
    const struct {
        std::vector<double> legs;
        int samples;
    } cases[] = {{{9}, 5}, {{3.5, 0.7, 3}, 4}};
    for (const auto& c : cases) {
        std::vector<std::pair<double, double>> places{North(0)};
        double along = 0;
        for (double leg : c.legs)
            places.push_back(North(along += leg));
        STrip trip(places, 6000);
        CTerrainList samples;
        samples.SampleRoute(trip.trip, Tiles());
        ASSERT_EQ(samples.GetSize(), c.samples) << along;
        for (int i = 0; i < samples.GetSize(); ++i) {
            const CChartPoint mark = GreatCircleDestination(CChartPoint(47.0, -121.5), 0, 2.0 * i);
            EXPECT_NEAR(samples.SampleAt(i)->GetPosition().GetLatitude(), mark.GetLatitude(), 2e-4) << i;
            EXPECT_NEAR(samples.SampleAt(i)->GetAlongNm(), 2.0 * i, 1e-9) << i;
        }
    }
    // A point that is no place on earth (a damaged or hand-made route) is
    // passed over: the path runs on from the last real point.
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        STrip trip({North(0), North(3), {bad, bad}, North(9)}, 6000);
        CTerrainList samples;
        samples.SampleRoute(trip.trip, Tiles());
        EXPECT_EQ(samples.GetSize(), 5) << bad;
    }
    // Metres become feet by the exact factor, not three.
    EXPECT_EQ(CTerrainList::MetresToFeet(1000), 3281);
    EXPECT_EQ(CTerrainList::MetresToFeet(-30), -98);
    STrip ridge({North(0), North(9)}, 6000);
    CTerrainList samples;
    samples.SampleRoute(ridge.trip, Tiles());
    const CTerrainObject& first = *samples.SampleAt(0);
    const POINT pixel = first.GetPixel();
    const CGDImage* tile = Tiles()->GetTileImage(pixel.x / 512, pixel.y / 512, true);
    ASSERT_NE(tile, nullptr);
    const int metres = static_cast<std::int16_t>(tile->GetPixel(pixel.x % 512, pixel.y % 512) & 0xFFFF);
    EXPECT_GT(metres, 100);
    EXPECT_EQ(first.GetElevation(), CTerrainList::MetresToFeet(metres));
}

TEST_F(RouteProfile, TerrainPastAStretchWithoutDataIsDrawnWhereItLies)
{
    // From northern California, south of the terrain file's tiles, up to
    // Snoqualmie Pass: the marks over the missing tiles have no sample, and
    // the Cascades must still be drawn at the end of the route, not the
    // length of the gap too early.
    STrip trip({{37.0, -121.41}, {47.42, -121.41}}, 12000);
    CProfileImage profile(Tiles(), nullptr, nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, trip.trip);
    const double total = trip.trip.GetTotalDistance();
    const CTerrainList& samples = profile.GetSamples();
    ASSERT_GT(samples.GetSize(), 100);
    ASSERT_LT(samples.GetSize(), static_cast<int>(total / CTerrainList::kStepNm));
    EXPECT_GT(samples.SampleAt(samples.GetSize() - 1)->GetElevation(), 2000);

    // Ground is tinted (less blue than red); the sky is bluer than red.
    const SProfilePlaces places(profile, trip.trip);
    const CGDImage& image = *profile.GetImage();
    const auto isGround = [&](double nm, int feet) {
        const POINT at = places.At(nm, feet);
        const int pixel = image.GetPixel(at.x, at.y);
        return (pixel & 0xFF) < ((pixel >> 16) & 0xFF);
    };
    int ground = 0;
    for (int feet = 400; feet <= 1600; feet += 100)
        ground += isGround(total - 6, feet) ? 1 : 0;
    EXPECT_GT(ground, 8);
}

// The sample region's terrain is surveyed west of 120 W (around the central
// Cascades) and only modelled east of it: the profile hatches the modelled
// ground alone and says what the hatching means; over surveyed ground alone
// it shows neither.
TEST_F(RouteProfile, ModelledGroundIsHatchedWithALegend)
{
    constexpr int kHatch = 0x202020;
    // Below the legend, whose letters may hold the hatching's grey.
    const auto hatchIn = [](const CGDImage& picture, int fromX, int toX) {
        int n = 0;
        for (int x = fromX; x < toX; ++x)
            for (int y = 24; y < picture.GetHeight(); ++y)
                n += picture.GetPixel(x, y) == kHatch;
        return n;
    };
    const auto legendInk = [](const CGDImage& picture) {
        int n = 0;
        for (int y = 6; y < 20; ++y)
            for (int x = 54; x < 250; ++x)
                n += ((picture.GetPixel(x, y) >> 16 & 0xFF) < 0x60 && (picture.GetPixel(x, y) >> 8 & 0xFF) < 0x60 &&
                      (picture.GetPixel(x, y) & 0xFF) < 0x60);
        return n;
    };
    const CChartPoint border(47.5, -120.0);
    const struct {
        const char* route;
        CChartPoint from;
        CChartPoint to;
        bool crossesIntoModelled;    // at the border above
    } cases[] = {
        {"Cascades to the Columbia plateau", {47.5, -121.5}, {47.5, -119.0}, true},
        {"Puget Sound", {47.45, -122.31}, {47.9, -122.28}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        STrip route({{c.from.GetLatitude(), c.from.GetLongitude()}, {c.to.GetLatitude(), c.to.GetLongitude()}}, 9000);
        CProfileImage profile(Tiles(), nullptr, nullptr);
        profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
        const SProfilePlaces places(profile, route.trip);
        const double surveyedNm =
            c.crossesIntoModelled ? GreatCircleDistanceNm(c.from, border) : route.trip.GetTotalDistance();
        const int borderX = places.At(surveyedNm, 0).x;
        EXPECT_EQ(hatchIn(*profile.GetImage(), 50, borderX - 4), 0) << "surveyed ground";
        if (c.crossesIntoModelled) {
            EXPECT_GT(hatchIn(*profile.GetImage(), borderX + 8, kProfileImageWidth - 5), 100) << "modelled ground";
        }
        EXPECT_EQ(legendInk(*profile.GetImage()) > 50, c.crossesIntoModelled) << "the legend";
    }
}

TEST_F(RouteProfile, TopGridAndTheAltitudeLimit)
{
    // Puget Sound lowlands, no altitude planned: the top is 8000 + 2000 ft.
    STrip low({{47.45, -122.30}, {47.60, -122.30}}, 0);
    CProfileImage profile(Tiles(), nullptr, nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, low.trip);
    ASSERT_EQ(profile.GetTop(), 10000);
    const CGDImage& image = *profile.GetImage();
    const double vScale = (kProfileImageHeight - 30) / 10000.0;
    for (int altitude = 2000; altitude < 10000; altitude += 2000) {
        const int y = static_cast<int>((kProfileImageHeight - 25) - altitude * vScale);
        EXPECT_EQ(image.GetPixel(kProfileImageWidth - 10, y), 0x808080) << altitude;
    }
    EXPECT_NE(image.GetPixel(kProfileImageWidth - 10, kProfileImageHeight - 25 - static_cast<int>(3000 * vScale)),
              0x808080);
    // Sky blue at the top, light grey near the ground.
    EXPECT_TRUE(NearRgb(image.GetPixel(300, 6), 0x31B9E6, 4));

    const struct {
        int altitude;
        bool drawn;
    } limits[] = {{58000, true}, {58001, false}};
    for (const auto& limit : limits) {
        STrip high({{47.45, -122.30}, {47.60, -122.30}}, limit.altitude);
        CProfileImage tall(Tiles(), nullptr, nullptr);
        tall.DrawProfile(kProfileImageWidth, kProfileImageHeight, high.trip);
        const int blue = CountPixels(*tall.GetImage(), [](int pixel) { return NearRgb(pixel, 0x31B9E6, 4); });
        const int ink = CountPixels(*tall.GetImage(), [](int pixel) { return pixel == 0; });
        EXPECT_EQ(blue > 0, limit.drawn) << limit.altitude;
        if (!limit.drawn) {
            EXPECT_GT(ink, 200);   // the message
        }
    }
}

// Each point's MEA stands from it to the next point, the first point's too
// (a trip that starts on an airway), and the top leaves room above it.
TEST_F(RouteProfile, MeaSegmentsRunFromTheirPointToTheNextWithTips)
{
    STrip route({North(0), North(10), North(20), North(30)}, 9000);
    const std::vector<CWaypoint*> points = route.trip.GetWaypoints();
    const int meas[] = {11000, 5000, 5000, 0};
    for (size_t i = 0; i < points.size(); ++i)
        points[i]->SetAirwayMEA(meas[i]);
    points[0]->SetIdent("SEA");
    CProfileImage profile(nullptr, nullptr, nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    EXPECT_EQ(profile.GetTop(), 13000) << "2,000 ft over the first point's MEA";
    const SProfilePlaces places(profile, route.trip);
    const struct {
        double nm;
        int feet;
        const char* tip;
    } cases[] = {
        {1, 11000, "SEA, MEA 11000"}, {9, 11000, "SEA, MEA 11000"}, {11, 11000, ""},
        {15, 5000, "P1, MEA 5000"},   {25, 5000, "P2, MEA 5000"},   {5, 5000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(places.Tip(c.nm, c.feet), c.tip) << c.nm << " nm, " << c.feet << " ft";
    EXPECT_EQ(profile.GetTips()->GetSize(), 3);
    EXPECT_EQ(profile.GetImage()->GetPixel(places.At(5, 11000).x, places.At(5, 11000).y), 0xFF0000);
}

// A stretch planned below its MEA says so in words above its MEA line; one
// planned above it has the line alone.
TEST_F(RouteProfile, AnMeaAboveThePlannedAltitudeIsMarkedInWords)
{
    STrip route({North(0), North(30), North(60)}, 9000);
    const std::vector<CWaypoint*> points = route.trip.GetWaypoints();
    points[0]->SetAirwayMEA(11000);
    points[1]->SetAirwayMEA(5000);
    CProfileImage profile(nullptr, nullptr, nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    const SProfilePlaces places(profile, route.trip);
    // Red ink in the band just above each MEA line, over its stretch.
    const auto redAbove = [&](double fromNm, double toNm, int mea) {
        int red = 0;
        const POINT from = places.At(fromNm, mea), to = places.At(toNm, mea);
        for (int x = from.x; x < to.x; ++x)
            for (int y = from.y - 16; y < from.y - 2; ++y)
                red += profile.GetImage()->GetPixel(x, y) == 0xFF0000;
        return red;
    };
    EXPECT_GT(redAbove(0, 30, 11000), 20) << "11000 ft over a leg planned at 9000";
    EXPECT_EQ(redAbove(30, 60, 5000), 0) << "5000 ft under a leg planned at 9000";

    // The climb and descent points the nav log puts on a segment are no
    // plan of their own: a segment planned above its MEA is not marked.
    STrip logged({North(0), North(2), North(100), North(102)}, 9000);
    CAircraft aircraft;
    SetClimbAndDescent(aircraft);
    logged.trip.SetAircraft(&aircraft);
    logged.trip.SetWinds(nullptr);
    for (CWaypoint* point : logged.trip.GetWaypoints())
        point->SetAirwayMEA(5000);
    CProfileImage loggedProfile(nullptr, nullptr, nullptr);
    loggedProfile.DrawProfile(kProfileImageWidth, kProfileImageHeight, logged.trip);
    const SProfilePlaces loggedPlaces(loggedProfile, logged.trip);
    int red = 0;
    const POINT from = loggedPlaces.At(0, 5000), to = loggedPlaces.At(102, 5000);
    for (int x = from.x; x < to.x; ++x)
        for (int y = from.y - 16; y < from.y - 2; ++y)
            red += loggedProfile.GetImage()->GetPixel(x, y) == 0xFF0000;
    EXPECT_EQ(red, 0) << "5000 ft under a logged leg planned at 9000";
}

// The nav log's top of climb and start of descent lie inside the long
// segment P1-P2: its MEA line breaks there, each piece with a tip of its own.
TEST_F(RouteProfile, MeaSegmentsSplitAtTheClimbAndDescentPoints)
{
    STrip route({North(0), North(2), North(100), North(102)}, 9000);
    CAircraft aircraft;
    SetClimbAndDescent(aircraft);
    route.trip.SetAircraft(&aircraft);
    route.trip.SetWinds(nullptr);   // the nav log with its climb and descent points
    for (CWaypoint* point : route.trip.GetWaypoints())
        point->SetAirwayMEA(5000);
    std::vector<double> computedNm;
    const CRouteList& leg = *route.trip.GetLegAt(0);
    double along = 0;
    for (int p = 1; p < leg.GetSize(); ++p) {
        along += GreatCircleDistanceNm(leg.GetPointAt(p - 1)->GetPosition(), leg.GetPointAt(p)->GetPosition());
        if (!leg.GetPointAt(p)->IsRoutePoint())
            computedNm.push_back(along);
    }
    ASSERT_EQ(computedNm.size(), 2u);
    ASSERT_TRUE(computedNm[0] > 3 && computedNm[1] < 99) << computedNm[0] << ", " << computedNm[1];

    CProfileImage profile(nullptr, nullptr, nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    const SProfilePlaces places(profile, route.trip);
    // P0-P1, P1-climb, climb-descent, descent-P2, P2-P3.
    ASSERT_EQ(profile.GetTips()->GetSize(), 5);
    for (double nm : computedNm) {
        const int before = places.Hit(nm - 1, 5000);
        const int after = places.Hit(nm + 1, 5000);
        EXPECT_GE(before, 0) << nm;
        EXPECT_NE(before, after) << nm << " nm: one piece across the point";
        EXPECT_EQ(places.Tip(nm - 1, 5000), "P1, MEA 5000") << nm;
        EXPECT_EQ(places.Tip(nm + 1, 5000), "P1, MEA 5000") << nm;
    }
    EXPECT_EQ(places.Tip(101, 5000), "P2, MEA 5000");
}

// A METAR's four cloud layers stand over the route near its station, drawn
// from the pictures of the icon package the program ships.
TEST_F(RouteProfile, TheNearestMetarsCloudLayersStandAtTheirHeights)
{
    g_pFindIcon = [](const std::string& name) { return ShippedIcons().FindImage(name); };
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access(root);
    CAirportList airports(root, &access);
    theAirportList = &airports;
    CMetarList metars;
    metars.AddReport("METAR KSEA 161953Z 18005KT 10SM FEW020 SCT040 BKN060 OVC090 12/08 A3001", 6);
    theAirportList = nullptr;
    ASSERT_EQ(metars.GetSize(), 1);
    const CCoreList& layers = metars.GetMetar(0)->GetCloudLayers();
    ASSERT_EQ(layers.GetSize(), 4);

    STrip route({{47.449889, -122.311778}, North(0)}, 12000);
    CProfileImage profile(nullptr, nullptr, nullptr);
    profile.SetWeatherLists(nullptr, &metars);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    g_pFindIcon = nullptr;
    // The first column within 25 nm of KSEA is at x = 50: each picture ends
    // at its layer's height, 25 pixels left of the column.
    const SProfilePlaces places(profile, route.trip);
    for (int i = 0; i < layers.GetSize(); ++i) {
        const auto* layer = static_cast<const CCloudLayer*>(layers[i]);
        const int base = places.At(0, layer->GetBase()).y;
        int outline = 0;
        for (int y = base - 22; y < base; ++y)
            for (int x = 50 + 50 - 20 - 25; x < 50 + 50 + 20 - 25; ++x) {
                const int rgb = profile.GetImage()->GetPixel(x, y);
                outline += (rgb >> 16 & 0xFF) < 0x70 && (rgb >> 8 & 0xFF) < 0x70 && (rgb & 0xFF) < 0x80;
            }
        EXPECT_GT(outline, 30) << layer->GetText();
    }
}

TEST_F(RouteProfile, AMoaUnderTheRouteStandsFromItsFloorToItsCeilingWithATipEachColumn)
{
    // The MOA's raster: one tile of the 60-pixels-a-degree grid, its rows 310
    // to 319 (10 to 20 nm north of the route's start) holding record 1.
    const std::filesystem::path root = MakeScratchFolder("qz-profile-airspace");
    const std::filesystem::path folder = root / "US" / "US" / "Vector";
    std::filesystem::create_directories(folder);
    {
        CMapTiles file((folder / "raw").string(), 16, 12, 675, 450, 0, 0);
        CGDImage tile(675, 450);
        tile.FillAll(0xFFFFFF);
        for (int y = 310; y < 320; ++y)
            for (int x = 0; x < 675; ++x)
                tile.SetPixel(x, y, 1);
        ASSERT_TRUE(file.WriteTileLossless(5, 5, tile));
    }
    InstallDataFile(folder / "raw", folder / "suasM.map");
    {
        unsigned char records[96] = {};
        const int ceiling = 7000;
        std::memcpy(records + 48 + 4, &ceiling, 4);   // little-endian, floor 0
        std::memcpy(records + 48 + 8, "SNOQUALMIE", 10);
        CSecureFile out;
        ASSERT_TRUE(out.Open((folder / "suasM.dat").string(), CFile::modeCreate | CFile::modeWrite));
        out.WriteHeader();
        out.Write(records, sizeof records);
    }

    STrip route({North(0), North(30)}, 12000);
    CProfileImage profile(nullptr, nullptr, nullptr);
    profile.SetAirspaceFiles(root.string() + "/", &m_folders);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    RemoveScratchFolder(root);
    const SProfilePlaces places(profile, route.trip);
    EXPECT_EQ(places.Tip(15, 3000), "MOA: SNOQUALMIE (SFC-7000)");
    const POINT inside = places.At(15, 3000);
    EXPECT_EQ(profile.GetImage()->GetPixel(inside.x, inside.y), 0xE48080);
    // About 10 nm of columns, each with its own tip; nothing above the
    // ceiling or off the area.
    EXPECT_NEAR(profile.GetTips()->GetSize(), 10 * places.hScale, 1.2 * places.hScale);
    EXPECT_EQ(places.Hit(15, 8000), -1);
    for (const double outside : {5.0, 25.0})
        EXPECT_EQ(places.Hit(outside, 3000), -1) << outside;
}

TEST_F(RouteProfile, RestrictionsUnderTheRouteStandFromFloorToCeilingWithTips)
{
    // A restriction of radius 5 nm from the surface to 8000 ft, 10 nm along
    // a 30 nm route; a second one far away.
    const std::pair<double, double> middle = North(10);
    char set[512];
    std::snprintf(set, sizeof set,
                  "<TFRSET><TFRCOUNT>2</TFRCOUNT>"
                  "<TFR1><NAME>FAR</NAME><MINALT>0A</MINALT><MAXALT>3000</MAXALT>"
                  "<BOUND>CN40.0W100.0R05.000</BOUND></TFR1>"
                  "<TFR2><NAME>FIRE</NAME><MINALT>0A</MINALT><MAXALT>8000</MAXALT>"
                  "<BOUND>CN%.5fW%.5fR05.000</BOUND></TFR2></TFRSET>",
                  middle.first, -middle.second);
    CTFRList tfrs;
    auto* parser = new CXercesXMLParser;
    parser->SetDoc(set);
    tfrs.ReadXml(parser);
    ASSERT_EQ(tfrs.GetSize(), 2);

    STrip route({North(0), North(30)}, 12000);
    CProfileImage profile(nullptr, nullptr, &tfrs);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    const SProfilePlaces places(profile, route.trip);
    EXPECT_EQ(places.Tip(10, 4000), "TFR: FIRE (SFC-8000)");
    // Red blended over the sky, only across the circle and below its ceiling.
    const POINT at = places.At(10, 4000);
    const std::uint32_t inside = Pixel(*profile.GetImage(), at.x, at.y);
    EXPECT_GT(inside >> 16, (inside >> 8 & 0xFF) + 0x40);
    EXPECT_EQ(places.Hit(10, 9000), -1);
    for (const double outside : {3.0, 17.0})
        EXPECT_EQ(places.Hit(outside, 4000), -1) << outside;
    tfrs.DeleteAll();
}

// A GPS device active without a receiver: the aircraft stays at the last
// known place its profile file names.
struct SParkedGps {
    // Without a place the profile holds none: a machine that never had a fix.
    explicit SParkedGps(const std::optional<std::pair<double, double>>& place)
    {
        WriteWholeFile(file, place ? "[MovingMap]\nLastKnownLat=" + std::to_string(place->first) +
                                         "\nLastKnownLng=" + std::to_string(place->second) + "\n"
                                   : std::string("[MovingMap]\n"));
        prefs.SetDataSource(-1);
        gps = std::make_unique<CMovingMapCtrl>(profile);
        gps->SetGPSPrefs(&prefs);
        gps->OpenDevice(nullptr, nullptr);
    }
    ~SParkedGps()
    {
        gps.reset();
        RemoveScratchFolder(folder);
    }

    std::filesystem::path folder = MakeScratchFolder("qz-profile");
    std::filesystem::path file = folder / "profile.ini";
    CRegistryProfile profile{file.string()};
    CGPSPrefs prefs{nullptr};
    std::unique_ptr<CMovingMapCtrl> gps;
};

TEST_F(RouteProfile, TheSegmentBeingFlownKeepsItsMeaWhileTheGpsIsActive)
{
    STrip route({North(0), North(10), North(20), North(30)}, 9000);
    for (CWaypoint* point : route.trip.GetWaypoints())
        point->SetAirwayMEA(5000);
    CAircraft aircraft;
    route.trip.SetAircraft(&aircraft);   // so the copy's nav log is computed again
    route.trip.SetActiveIndex(2);
    SParkedGps parked(North(15));   // on the segment from P1 to P2

    CProfileImage profile(nullptr, parked.gps.get(), nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    ASSERT_EQ(profile.GetTips()->GetSize(), 3);
    EXPECT_EQ(static_cast<const CTipElement*>(profile.GetTips()->GetAt(1))->GetText(), "P1, MEA 5000");
    // The segment runs on past the aircraft to P2.
    const double vScale = (kProfileImageHeight - 30) / static_cast<double>(profile.GetTop());
    const int y = kProfileImageHeight - static_cast<int>(5000 * vScale) - 25;
    const double hScale = (kProfileImageWidth - 55) / 30.0;
    EXPECT_EQ(profile.GetHitImage()->GetPixel(50 + static_cast<int>(18 * hScale), y), 1);
}

// A turn point passed wide, or a route changed in flight: the aircraft is off
// the route, and the profile runs through it. Each MEA still stands over its
// own segment, lined up with the points' labels.
TEST_F(RouteProfile, MeaSegmentsStayOverTheirPointsWhenTheAircraftIsOffTheRoute)
{
    STrip route({North(0), North(10), North(20), North(30)}, 9000);
    const std::vector<CWaypoint*> points = route.trip.GetWaypoints();
    points[1]->SetAirwayMEA(4000);
    points[2]->SetAirwayMEA(6000);
    CAircraft aircraft;
    route.trip.SetAircraft(&aircraft);
    route.trip.SetActiveIndex(2);
    const CChartPoint abeam = GreatCircleDestination(points[1]->GetPosition(), 90, 10);
    SParkedGps parked(std::pair{abeam.GetLatitude(), abeam.GetLongitude()});

    CProfileImage profile(nullptr, parked.gps.get(), nullptr);
    profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
    const double toAircraft = 10 + GreatCircleDistanceNm(points[1]->GetPosition(), abeam);
    const double toP2 = toAircraft + GreatCircleDistanceNm(abeam, points[2]->GetPosition());
    const SProfilePlaces places(profile, toP2 + 10);
    const struct {
        double nm;
        int feet;
        const char* tip;
    } cases[] = {
        {toAircraft - 1, 4000, "P1, MEA 4000"}, {toAircraft + 1, 4000, "P1, MEA 4000"},
        {toP2 - 1, 4000, "P1, MEA 4000"},       {toP2 + 1, 6000, "P2, MEA 6000"},
        {toP2 + 9, 6000, "P2, MEA 6000"},       {toP2 - 2, 6000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(places.Tip(c.nm, c.feet), c.tip) << c.nm << " nm, " << c.feet << " ft";
}

// Right after the GPS is connected, before the first fix of a machine that
// never had one, its last known place is a default far away (Montana): the
// profile keeps to the route rather than running out there and back over
// terrain the survey never saw. A place known from an earlier run counts.
TEST_F(RouteProfile, AGpsThatNeverHadAFixLeavesTheProfileOnTheRoute)
{
    STrip route({North(0), North(10), North(20), North(30)}, 9000);
    CAircraft aircraft;
    route.trip.SetAircraft(&aircraft);
    route.trip.SetActiveIndex(2);
    const CChartPoint p1 = route.trip.GetWaypoints()[1]->GetPosition();
    const CChartPoint abeam = GreatCircleDestination(p1, 90, 10);
    const struct {
        const char* what;
        std::optional<std::pair<double, double>> place;
        double longerThanNm, shorterThanNm;
    } cases[] = {
        {"never a fix", std::nullopt, 27, 31},
        {"a place from an earlier run", std::pair{abeam.GetLatitude(), abeam.GetLongitude()}, 33, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SParkedGps parked(c.place);
        CProfileImage profile(Tiles(), parked.gps.get(), nullptr);
        profile.DrawProfile(kProfileImageWidth, kProfileImageHeight, route.trip);
        const CTerrainList& samples = profile.GetSamples();
        ASSERT_GT(samples.GetSize(), 0);
        const double drawnNm = samples.SampleAt(samples.GetSize() - 1)->GetAlongNm();
        EXPECT_GT(drawnNm, c.longerThanNm);
        EXPECT_LT(drawnNm, c.shorterThanNm);
    }
}

