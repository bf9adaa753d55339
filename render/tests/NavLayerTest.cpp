// The vector navigation layer drawn through a real build and compositor
// frame into the offscreen target, over a small data set written with the
// data-set writers into a scratch folder.

#include "AirportDetailWriter.h"
#include "AirportList.h"
#include "AirspaceFileWriter.h"
#include "AirwayFileWriter.h"
#include "AirwayList.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "CatalogueWriter.h"
#include "ChartPointListGL.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GLTestFixture.h"
#include "LatLngsGL.h"
#include "MapWindowFixture.h"
#include "MapPrefs.h"
#include "NDBList.h"
#include "NavFileWriter.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "PlainSymbol.h"
#include "ObstacleFileWriter.h"
#include "ResidentPixelPages.h"
#include "RotatedCoordSystem.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "ScratchFolder.h"
#include "TermList.h"
#include "TipElement.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "QzPaths.h"
#include "VORList.h"
#include "WPTList.h"

#include <algorithm>
#include <set>
#include <bit>
#include <cmath>
#include <filesystem>
#include <latch>
#include <map>
#include <thread>

namespace {

constexpr int kNavLayerWidth = 200;
constexpr int kNavLayerHeight = 100;

// The icon package: a solid square of its own colour per symbol; the VOR
// rose is white (its key) with a red bar pointing north from the centre.
const std::map<std::string, int> kIconColors = {
    {"aptctrllarge.png", 0x00C000}, {"aptsvclarge.png", 0x00C0C0}, {"aptnosvclarge.png", 0xC0C000},
    {"aptpvtlarge.png", 0xC000C0},  {"vor.png", 0x0000FF},         {"ndb.png", 0xFF8000},
    {"wpt.png", 0xFFFF00},          {"dof.png", 0x808000},
};
constexpr int kIconSide = 9;

CGDImage* FindTestIcon(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<CGDImage>> icons;
    if (auto found = icons.find(name); found != icons.end())
        return found->second.get();
    std::unique_ptr<CGDImage> icon;
    if (auto color = kIconColors.find(name); color != kIconColors.end()) {
        icon = std::make_unique<CGDImage>(kIconSide, kIconSide);
        icon->FillAll(color->second);
    } else if (name == "newvorlarge.png") {
        icon = std::make_unique<CGDImage>(41, 41);
        icon->FillAll(0xFFFFFF);
        icon->DrawRectangle({19, 0, 22, 14}, 0xFF0000, true);
    } else {
        return nullptr;
    }
    return (icons[name] = std::move(icon)).get();
}

// A scratch data root holding the navigation files, and the installed lists
// made from them.
class NavLayer : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_root = MakeScratchFolder("qz-navlayer");
        SCatalogue catalogue;
        for (std::int32_t id : {116, 117, 118, 119, 120, 121, 122, 123, 400})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, Root() + "Services/Quazel/subdata.dat"));
        m_access = std::make_unique<CDataFileAccess>(Root());
    }
    void TearDown() override
    {
        delete theAirportList.exchange(nullptr);
        delete theVORList.exchange(nullptr);
        delete theNDBList.exchange(nullptr);
        delete theWPTList.exchange(nullptr);
        delete theAirwayList.exchange(nullptr);
        delete theSUASList.exchange(nullptr);
        delete theTermList.exchange(nullptr);
        delete theRunwayList.exchange(nullptr);
        delete theOBSList.exchange(nullptr);
        RemoveScratchFolder(m_root);
        GLTest::TearDown();
    }

    std::string Root() const { return m_root.string() + "/"; }
    void Write(const std::string& fileName, const Bytes& content) { WriteDataFile(Root() + "Nav/" + fileName, content); }

    static SCsvTable Table(const std::string& csv)
    {
        SCsvTable table;
        std::string error;
        EXPECT_TRUE(ParseCsv(csv, table, error)) << error;
        return table;
    }
    void WriteIndexed(const std::string& fileName, const SNavFileLayout& layout, const std::string& csv)
    {
        Bytes content;
        std::string error;
        ASSERT_TRUE(BuildIndexedNavFile(layout, Table(csv), 0, 1, content, error)) << error;
        Write(fileName, content);
    }

    using Kind = SNavField::Kind;
    // Each list installed replaces the one before, which goes with it: a
    // test may build its maps over the same lists twice.
    // Rows: icao,ident,name,lat,lon,runway,flags.
    void InstallAirports(const std::string& rows)
    {
        WriteIndexed("airport.dat",
                     {{{Kind::Name, "icao"}, {Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::Name, "fourth"},
                       {Kind::MicroDegrees, "lat", 0, true}, {Kind::MicroDegrees, "lon"}, {Kind::Int, "elevation"},
                       {Kind::Int, "magvar"}, {Kind::Int, "runway"}, {Kind::Int, "flags"}}},
                     "icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n" + rows);
        delete theAirportList.exchange(new CAirportList(Root(), m_access.get()));
    }
    // Rows: ident,name,lat,lon,class,magvar,mhz.
    void InstallVORs(const std::string& rows)
    {
        WriteIndexed("vor.dat",
                     {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
                       {Kind::MicroDegrees, "lon"}, {Kind::Int, "class"}, {Kind::Int, "magvar"}, {Kind::Real, "mhz"},
                       {Kind::Skip, "", 4}}},
                     "ident,name,lat,lon,class,magvar,mhz\n" + rows);
        delete theVORList.exchange(new CVORList(Root(), m_access.get()));
    }
    void InstallNDBs(const std::string& rows)
    {
        WriteIndexed("ndb.dat",
                     {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
                       {Kind::MicroDegrees, "lon"}, {Kind::Int, "magvar"}, {Kind::Real, "khz"}}},
                     "ident,name,lat,lon,magvar,khz\n" + rows);
        delete theNDBList.exchange(new CNDBList(Root(), m_access.get()));
    }
    void InstallFixes(const std::string& rows)
    {
        WriteIndexed("wpt.dat", {{{Kind::Name, "ident"}, {Kind::MicroDegrees, "lat", 0, true}, {Kind::MicroDegrees, "lon"}}},
                     "ident,lat,lon\n" + rows);
        delete theWPTList.exchange(new CWPTList(Root(), m_access.get()));
    }
    void InstallObstacles(const std::vector<SObstacleSource>& obstacles)
    {
        Write("dof.dat", ObstacleFileBytes(0, 1, obstacles));
        delete theOBSList.exchange(new COBSList(Root(), m_access.get()));
    }
    void InstallRunways(const std::string& rows)
    {
        Bytes content;
        std::string error;
        ASSERT_TRUE(BuildAirportDetailFile("runway", Table("ident,lat1,lon1,lat2,lon2\n" + rows), 0, 1, content, error))
            << error;
        Write("runway.dat", content);
        delete theRunwayList.exchange(new CRunwayList(Root(), false, m_access.get()));
    }
    void InstallAirways(const std::vector<SAirwaySegmentSource>& segments)
    {
        Write("airway.dat", AirwayFileBytes(0, 1, segments));
        delete theAirwayList.exchange(new CAirwayList(Root(), m_access.get()));
    }
    void InstallAirspace(const std::vector<SAirspaceSource>& suas, const std::vector<SAirspaceSource>& term)
    {
        Write("suas.dat", AirspaceFileBytes(0, 1, suas, EAirspacePoints::Degrees));
        Write("term.dat", AirspaceFileBytes(0, 1, term, EAirspacePoints::MicroDegrees));
        delete theSUASList.exchange(new CSUASList(Root(), m_access.get()));
        delete theTermList.exchange(new CTermList(Root(), m_access.get()));
    }

    std::filesystem::path m_root;
    std::unique_ptr<CDataFileAccess> m_access;
};

// A 200 x 100 map window around kSeattleCentre at one zoom level with its
// compositor (or none: a plain picture) and the layer's level settings.
struct SNavWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder;
    CMapPrefs prefs;

    SNavWindow(int zoomLevel, bool openGL = true, const CChartPoint& centrePoint = kSeattleCentre)
        : builder(zoomLevel, &settings, nullptr, "", FindTestIcon, false), prefs(zoomLevel)
    {
        prefs.GetLayers() = SMapLevelLayers{};
        if (openGL) {
            renderer.CreateContext(kNavLayerWidth, kNavLayerHeight, true);
            builder.SetRenderer(&renderer);
        }
        const POINT centre = builder.GetProjection()->PointToPixel(centrePoint);
        builder.SetViewParams({0, 0, kNavLayerWidth, kNavLayerHeight}, centre.x, centre.y, 0);
        builder.SetCenterPoint(centrePoint);
    }
    // The position of a picture pixel, as the build will map it.
    CChartPoint At(int x, int y)
    {
        CBuildImageBase probe(prefs.GetLevel(), &settings, nullptr, "", nullptr, false);
        const POINT centre = probe.GetProjection()->PointToPixel(kSeattleCentre);
        probe.SetViewParams({0, 0, kNavLayerWidth, kNavLayerHeight}, centre.x, centre.y, 0);
        probe.Build();
        return probe.PixelToPoint({x, y});
    }
    std::string Row(int x, int y)
    {
        const CChartPoint p = At(x, y);
        return std::to_string(p.GetLatitude()) + "," + std::to_string(p.GetLongitude());
    }
    void Build()
    {
        auto* layer = new CBuildImageNavInfo(nullptr);
        layer->SetZoomLevel(prefs.GetLevel());
        layer->SetMapPrefs(&prefs);
        builder.AddLayer(layer);
        builder.Build();
    }
    std::unique_ptr<CGDImage> Frame()
    {
        renderer.DrawView(builder, settings, {kNavLayerWidth, kNavLayerHeight}, kSeattleCentre, nullptr, true);
        if (!settings.GetMapSnapshot())
            return nullptr;
        auto copy = std::make_unique<CGDImage>();
        copy->CopyFrom(*settings.GetMapSnapshot());
        return copy;
    }
    std::vector<std::string> TipTexts(int kind) const
    {
        std::vector<std::string> texts;
        const CCoreList& tips = *builder.GetTipList();
        for (int i = 0; i < tips.GetSize(); ++i)
            if (static_cast<CTipElement*>(tips.GetAt(i))->GetKind() == kind)
                texts.push_back(static_cast<CTipElement*>(tips.GetAt(i))->GetText());
        return texts;
    }
};

bool NearAny(const CGDImage& frame, int x, int y, std::uint32_t rgb, int tolerance)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (NearRgb(Pixel(frame, x + dx, y + dy), rgb, tolerance))
                return true;
    return false;
}

TEST_F(NavLayer, PointsShowTheirSymbolsAndTipsButNumberedFixesNothing)
{
    SNavWindow window(5);
    SMapLevelLayers& on = window.prefs.GetLayers();
    on.airports = on.vors = on.ndbs = on.wpts = on.obstructions = on.obsLabel = 1;
    InstallAirports("KAAA,AAA,ALPHA FIELD,,"+ window.Row(30, 30) + ",0,0,5000,1\n"
                    "KBBB,BBB,BRAVO FIELD,," + window.Row(60, 30) + ",0,0,3000,4\n");
    InstallVORs("VVV,VICTOR," + window.Row(90, 30) + ",1,15,113.9\n");
    InstallNDBs("NNN,NOVEMBER," + window.Row(120, 30) + ",0,350\n");
    InstallFixes("FIXAA," + window.Row(150, 30) + "\n12345," + window.Row(150, 70) + "\n 042X," + window.Row(100, 70) + "\n");
    const CChartPoint tower = window.At(50, 70);
    InstallObstacles({{tower.GetLatitude(), tower.GetLongitude(), 1200, 987}});
    window.Build();

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    const struct {
        int x, y;
        std::uint32_t rgb;
    } probes[] = {
        {30, 30, 0x00C000},  {60, 30, 0xC000C0},  {90, 30, 0x0000FF}, {120, 30, 0xFF8000},
        {150, 30, 0xFFFF00}, {150, 70, 0x000000}, {100, 70, 0x000000}, {50, 70, 0x808000},
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(NearRgb(Pixel(*frame, probe.x, probe.y), probe.rgb, 8))
            << probe.x << "," << probe.y << ": " << std::hex << Pixel(*frame, probe.x, probe.y);

    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipFix), std::vector<std::string>{"FIXAA"});
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipVor), std::vector<std::string>{"VICTOR (VVV)"});
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipAirport).size(), 2u);
    // A fix's footprint in the tip picture carries its tip's index.
    const int fixTip = Pixel(*window.builder.GetTipImage(), 150, 30);
    ASSERT_GE(fixTip, 0);
    EXPECT_EQ(static_cast<CTipElement*>(window.builder.GetTipList()->GetAt(fixTip))->GetText(), "FIXAA");
    EXPECT_EQ(window.builder.GetTipImage()->GetPixel(150, 70), -1);
    // An obstruction has no tip, only its height above it.
    EXPECT_EQ(window.builder.GetTipImage()->GetPixel(50, 70), -1);
    ASSERT_EQ(window.builder.GetLabelList()->GetSize(), 1);
    EXPECT_EQ(window.builder.GetLabelList()->ItemAt(0)->GetText(), "987");
}

// A map that reads no items under the pointer (a tile's) paints none into
// its tip picture, whose memory is never put in, and shows the frame and
// labels, and lists the tips, of one that reads them.
TEST_F(NavLayer, AMapThatReadsNoItemsPaintsNoTipsAndShowsTheSameMap)
{
    std::unique_ptr<CGDImage> frames[2];
    std::vector<std::string> labels[2];
    std::vector<std::string> tips[2];
    for (const bool readsItems : {true, false}) {
        SNavWindow window(5);
        SMapLevelLayers& on = window.prefs.GetLayers();
        on.airports = on.vors = on.ndbs = on.wpts = on.latLngLines = 1;
        on.aptLabel = on.vorLabel = on.ndbLabel = on.wptLabel = 1;
        InstallAirports("KAAA,AAA,ALPHA FIELD,," + window.Row(30, 30) + ",0,0,5000,1\n");
        InstallVORs("VVV,VICTOR," + window.Row(90, 30) + ",1,15,113.9\n");
        InstallNDBs("NNN,NOVEMBER," + window.Row(120, 30) + ",0,350\n");
        InstallFixes("FIXAA," + window.Row(150, 30) + "\n");
        if (!readsItems)
            window.builder.LetTipPictureBeSizeOnly();
        auto* layer = new CBuildImageNavInfo(nullptr);
        layer->SetZoomLevel(window.prefs.GetLevel());
        layer->SetMapPrefs(&window.prefs);
        window.builder.AddLayer(layer);
        auto* probe = new CResidentPagesProbe;
        window.builder.AddLayer(probe);
        window.builder.Build();
        if (!readsItems) {
            EXPECT_EQ(probe->tipPages, 0);
        }
        frames[readsItems] = window.Frame();
        ASSERT_NE(frames[readsItems], nullptr);
        for (int i = 0; i < window.builder.GetLabelList()->GetSize(); ++i)
            labels[readsItems].push_back(window.builder.GetLabelList()->ItemAt(i)->GetText());
        for (const int kind : {CBuildImageNavInfo::kTipOther, CBuildImageNavInfo::kTipAirport,
                               CBuildImageNavInfo::kTipVor, CBuildImageNavInfo::kTipNdb, CBuildImageNavInfo::kTipFix})
            for (const std::string& text : window.TipTexts(kind))
                tips[readsItems].push_back(text);
    }
    EXPECT_TRUE(frames[0]->Equals(*frames[1]));
    EXPECT_EQ(labels[0], labels[1]);
    EXPECT_EQ(labels[0].size(), 4u);
    EXPECT_EQ(tips[0], tips[1]);
}

TEST_F(NavLayer, PointsWhosePictureIsMissingShowThePlainSymbolOfTheirKind)
{
    // The test package has only the large airport and plain VOR pictures:
    // level 3 asks for the medium and "vor2" ones, which it lacks.
    SNavWindow window(3);
    SMapLevelLayers& on = window.prefs.GetLayers();
    on.airports = on.vors = 1;
    InstallAirports("KAAA,AAA,ALPHA FIELD,," + window.Row(40, 50) + ",0,0,5000,1\n");
    InstallVORs("VVV,VICTOR," + window.Row(140, 50) + ",1,15,113.9\n");
    window.Build();

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(NearAny(*frame, 40, 50, 0xA1386E, 8)) << std::hex << Pixel(*frame, 40, 50);
    EXPECT_TRUE(NearAny(*frame, 140, 50, 0x23489A, 8)) << std::hex << Pixel(*frame, 140, 50);
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipAirport).size(), 1u);
    EXPECT_GE(window.builder.GetTipImage()->GetPixel(140, 50), 0);

    // Sides that are powers of two go into a texture as they are; any other
    // size is resampled, which leaves a pale fringe round the disc.
    for (const int kind : {0, int(CDrawSingleIcon::kAirport), int(CDrawSingleIcon::kObstruction)}) {
        const CGDImage& plain = *GetPlainSymbol(kind);
        EXPECT_TRUE(std::has_single_bit(unsigned(plain.GetWidth())) && std::has_single_bit(unsigned(plain.GetHeight())))
            << kind << ": " << plain.GetWidth() << "x" << plain.GetHeight();
    }
}

TEST_F(NavLayer, EachBuildShowsItsOwnSymbolsAfterTheBuildsBeforeItAreGone)
{
    // A map rebuilds whenever the pilot turns a layer on or off, and each
    // build goes once the next is shown; the compositor stays. Three kinds
    // take turns on one spot: every frame shows the symbol of the kind its
    // build drew, never a picture of a build gone before.
    SNavWindow spot(5);
    InstallAirports("KAAA,AAA,ALPHA FIELD,," + spot.Row(100, 50) + ",0,0,5000,1\n");
    InstallVORs("VVV,VICTOR," + spot.Row(100, 50) + ",1,15,113.9\n");
    InstallNDBs("NNN,NOVEMBER," + spot.Row(100, 50) + ",0,350\n");
    const struct {
        const char* kind;
        int SMapLevelLayers::*layer;
        std::uint32_t rgb;
    } kinds[] = {{"airport", &SMapLevelLayers::airports, 0x00C000},
                 {"VOR", &SMapLevelLayers::vors, 0x0000FF},
                 {"NDB", &SMapLevelLayers::ndbs, 0xFF8000}};
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    renderer.CreateContext(kNavLayerWidth, kNavLayerHeight, true);
    for (int build = 0; build < 12; ++build) {
        const auto& shown = kinds[build % 3];
        SCOPED_TRACE(std::string(shown.kind) + " build " + std::to_string(build));
        CMapPrefs prefs(5);
        prefs.GetLayers() = SMapLevelLayers{};
        prefs.GetLayers().*shown.layer = 1;
        auto builder = std::make_unique<CBuildImageBase>(5, &settings, nullptr, "", FindTestIcon, false);
        auto* layer = new CBuildImageNavInfo(nullptr);
        layer->SetZoomLevel(5);
        layer->SetMapPrefs(&prefs);
        builder->AddLayer(layer);
        BuildWindowOver(renderer, *builder, kNavLayerWidth, kNavLayerHeight, kSeattleCentre);
        const auto frame = FrameCopy(renderer, *builder, settings, {kNavLayerWidth, kNavLayerHeight}, kSeattleCentre);
        EXPECT_TRUE(NearRgb(Pixel(*frame, 100, 50), shown.rgb, 8)) << std::hex << Pixel(*frame, 100, 50);
    }
}

TEST_F(NavLayer, FiltersLeaveOutAirportsAndVorsButLabelsSwitchedOffKeepSymbols)
{
    SNavWindow window(5);
    SMapLevelLayers& on = window.prefs.GetLayers();
    on.airports = on.vors = 1;
    on.aptType = 2;           // towered or with services
    on.runwayLength = 3000;
    on.vorType = 2;           // low VORs only
    InstallAirports("KAAA,AAA,ALPHA,," + window.Row(30, 30) + ",0,0,2999,1\n"   // runway too short
                    "KBBB,BBB,BRAVO,," + window.Row(60, 30) + ",0,0,3000,0\n"   // neither towered nor serviced
                    "KCCC,CCC,CHARLIE,," + window.Row(90, 30) + ",0,0,3000,2\n");
    InstallVORs("HHH,HIGH," + window.Row(120, 30) + ",1,0,0\nLLL,LOW," + window.Row(150, 30) + ",2,0,0\n");
    window.Build();

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(NearRgb(Pixel(*frame, 30, 30), 0, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 60, 30), 0, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 90, 30), 0x00C0C0, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 120, 30), 0, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 150, 30), 0x0000FF, 8));
    EXPECT_EQ(window.builder.GetLabelList()->GetSize(), 0);
}

TEST_F(NavLayer, ClosestLevelTurnsTheRoseByTheVariationAndDrawsRunwaysInsteadOfTheAirport)
{
    SNavWindow window(8);
    SMapLevelLayers& on = window.prefs.GetLayers();
    on.airports = on.vors = 1;
    InstallVORs("VVV,VICTOR," + window.Row(50, 50) + ",1,90,113.9\n");
    InstallAirports("KRWY,RWY,RUNWAY FIELD,," + window.Row(150, 50) + ",0,0,5000,1\n");
    InstallRunways("KRWY," + window.Row(120, 50) + "," + window.Row(180, 50) + "\n");
    window.Build();

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    // The rose's north bar now points east (90 degrees of variation).
    EXPECT_TRUE(NearAny(*frame, 62, 50, 0xFF0000, 40));
    EXPECT_FALSE(NearAny(*frame, 50, 38, 0xFF0000, 40));
    // A white centre line on a blue body, no airport symbol.
    EXPECT_TRUE(NearAny(*frame, 150, 50, 0xFFFFFF, 24));
    EXPECT_TRUE(NearAny(*frame, 150, 47, 0x000080, 24));
    EXPECT_FALSE(NearAny(*frame, 150, 50, 0x00C000, 24));
}

TEST(VorBox, NameFrequencyIdentAndMorseRowsPerCharacter)
{
    const std::unique_ptr<CGDImage> box(CBuildImageNavInfo::MakeVorBox("VICTOR", "V1V", 113.9));
    ASSERT_EQ(box->GetWidth(), 130);
    ASSERT_EQ(box->GetHeight(), 40);
    EXPECT_EQ(Pixel(*box, 0, 0), 0xFAFAFFu);   // corners cut
    EXPECT_EQ(Pixel(*box, 65, 0), 0u);
    // V is dot dot dot dash; the digit keeps its row empty.
    for (const int y : {24, 34}) {
        for (const int x : {88, 94, 100, 106, 111})
            EXPECT_EQ(Pixel(*box, x, y), 0u) << x << "," << y;
        EXPECT_EQ(Pixel(*box, 91, y), 0xFFFFFFu) << y;
    }
    // White inside the border, so the box reads over a dark map too.
    for (int x = 85; x < 125; ++x)
        EXPECT_EQ(Pixel(*box, x, 29), 0xFFFFFFu) << x;
}

// The widest VOR names of data/ are shown whole inside the box's border: a
// name wider than the box widens it.
TEST(VorBox, TheWidestNamesOfTheDataSetStayInsideTheBorder)
{
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access(root);
    const CVORList vors(root, &access);
    CGDImage measure(1, 1);
    std::vector<std::pair<int, std::string>> names;
    for (int record = 0; record < vors.GetRecordCount(); ++record)
        names.emplace_back(measure.GetTextExtent(vors.GetName(record), 16, false).cx, vors.GetName(record));
    constexpr std::size_t kWidest = 5;
    ASSERT_GE(names.size(), kWidest);
    std::partial_sort(names.begin(), names.begin() + kWidest, names.end(), std::greater<>());
    ASSERT_GT(names.front().first, 130) << names.front().second;
    for (std::size_t i = 0; i < kWidest; ++i) {
        const std::unique_ptr<CGDImage> box(CBuildImageNavInfo::MakeVorBox(names[i].second, "ABC", 117.95));
        const int width = box->GetWidth();
        EXPECT_GE(width, names[i].first + 8) << names[i].second << " cut";
        for (int y = 3; y < 20; ++y)
            for (const int x : {1, 2, width - 3, width - 2})
                EXPECT_EQ(Pixel(*box, x, y), 0xFFFFFFu) << names[i].second << " at " << x << "," << y;
    }
}

TEST_F(NavLayer, EveryAirwaySegmentIsDrawnUpToTheNorthernmostOne)
{
    SNavWindow window(5);
    window.prefs.GetLayers().airways = 1;
    const CChartPoint a = window.At(20, 80), b = window.At(180, 60), c = window.At(20, 20);
    InstallAirways({{"V004", 1, a.GetLatitude(), a.GetLongitude(), b.GetLatitude(), b.GetLongitude(), 0, 0, 0},
                    // The segment that starts furthest north comes last in the file.
                    {"V004", 1, c.GetLatitude(), c.GetLongitude(), b.GetLatitude(), b.GetLongitude(), 0, 0, 0}});
    window.Build();

    EXPECT_EQ(window.renderer.GetAirwayList().GetSize(), 2);
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipAirway).size(), 2u);
    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(NearAny(*frame, 100, 70, 0xA4A4A4, 24));
    EXPECT_TRUE(NearAny(*frame, 100, 40, 0xA4A4A4, 24));
}

TEST_F(NavLayer, AirwayNamesSitBesideTheirSegmentsAndSteepOnesStayUpright)
{
    struct Case {
        int x1, y1, x2, y2;
        bool steep;
    };
    for (const Case& c : {Case{100, 10, 104, 90, true}, Case{20, 55, 180, 45, false}}) {
        SCOPED_TRACE(c.steep ? "steep" : "shallow");
        SNavWindow window(5);
        window.prefs.GetLayers().airways = window.prefs.GetLayers().airwaysLabel = 1;
        const CChartPoint a = window.At(c.x1, c.y1), b = window.At(c.x2, c.y2);
        InstallAirways({{"V495", 1, a.GetLatitude(), a.GetLongitude(), b.GetLatitude(), b.GetLongitude(), 0, 0, 0}});
        window.Build();

        ASSERT_EQ(window.builder.GetLabelList()->GetSize(), 1);
        const CDrawTextItem& label = *window.builder.GetLabelList()->ItemAt(0);
        const POINT at = label.GetPosition();
        const SIZE size = label.GetSize();
        // Clear of the segment's middle, where a route along it would run.
        const POINT middle{(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2};
        EXPECT_FALSE(middle.x >= at.x && middle.x < at.x + size.cx && middle.y >= at.y && middle.y < at.y + size.cy)
            << at.x << "," << at.y << " " << size.cx << "x" << size.cy;
        // The name reads across, never down the page.
        EXPECT_GT(size.cx, size.cy);
    }
}

TEST_F(NavLayer, GridLinesLieOnTheSpacingOfTheLevelWithinTheView)
{
    SNavWindow window(5);   // two degrees apart, the view less than one wide
    window.prefs.GetLayers().latLngLines = 1;
    window.Build();

    const CChartRect view = window.builder.GetViewChartRect();
    CCoreList& lines = window.renderer.GetGridLineList();
    ASSERT_GT(lines.GetSize(), 0);
    int meridians = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const auto& line = *static_cast<CLatLngsGL*>(lines.GetAt(i));
        const double at = line.IsMeridian() ? line.GetStart().GetLongitude() : line.GetStart().GetLatitude();
        EXPECT_EQ(std::fmod(at, 2), 0) << i;
        EXPECT_GE(at, line.IsMeridian() ? view.GetWest() : view.GetSouth());
        EXPECT_LE(at, line.IsMeridian() ? view.GetEast() : view.GetNorth());
        // Half-degree ticks; the whole degrees lie outside this view.
        EXPECT_EQ(line.GetBigTicks().GetSize(), 0);
        EXPECT_GT(line.GetSmallTicks().GetSize(), 0);
        if (line.IsMeridian() && ++meridians == 1) {
            const auto frame = window.Frame();
            ASSERT_NE(frame, nullptr);
            const int x = window.builder.PointToPixel(CChartPoint(kSeattleCentre.GetLatitude(), at)).x;
            // Smoothed across two pixels.
            EXPECT_TRUE(NearAny(*frame, x, 5, 0x404040, 0x20)) << x;
            EXPECT_TRUE(NearRgb(Pixel(*frame, x + 10, 5), 0, 8)) << x;
        }
    }
    EXPECT_EQ(meridians, 1);   // 122 W; no parallel crosses the view
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipOther).size(), std::size_t(lines.GetSize()));
}

// Every longitude of the view is gridded, the far east of the world too (a
// view there lies west of -180 degrees, as the map scrolls to it): each
// meridian of the spacing in the view is there and named by its longitude,
// and each parallel runs the view's whole width, east of the date line too.
TEST_F(NavLayer, GridLinesCoverEveryLongitudeOfTheView)
{
    const struct {
        const char* name;
        CChartPoint centre;
        const char* namedMeridian;
    } views[] = {
        {"Kansas", CChartPoint(39, -101), "Longitude W 100 00"},
        {"the date line", CChartPoint(40.5, -179), "Longitude E 180 00"},
        {"Akita", CChartPoint(39.6, 140.2 - 360), "Longitude E 140 00"},
        {"the Azores", CChartPoint(37.74, -25.68 - 360), "Longitude W 20 00"},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        SNavWindow window(1, true, v.centre);   // forty degrees apart
        window.prefs.GetLayers().latLngLines = 1;
        window.Build();
        const CChartRect view = window.builder.GetViewChartRect();
        std::set<double> meridians;
        int parallels = 0;
        CCoreList& lines = window.renderer.GetGridLineList();
        for (int i = 0; i < lines.GetSize(); ++i) {
            const auto& line = *static_cast<CLatLngsGL*>(lines.GetAt(i));
            if (line.IsMeridian()) {
                meridians.insert(line.GetStart().GetLongitude());
            } else {
                ++parallels;
                EXPECT_DOUBLE_EQ(line.GetStart().GetLongitude(), view.GetWest());
                EXPECT_DOUBLE_EQ(line.GetEnd().GetLongitude(), view.GetEast());
            }
        }
        std::set<double> expected;
        for (double m = -900; m <= 360; m += 40)
            if (m >= view.GetWest() && m <= view.GetEast())
                expected.insert(m);
        ASSERT_FALSE(expected.empty()) << view.GetWest() << " to " << view.GetEast();
        EXPECT_EQ(meridians, expected);
        EXPECT_GT(parallels, 0);
        const std::vector<std::string> tips = window.TipTexts(CBuildImageNavInfo::kTipOther);
        EXPECT_NE(std::find(tips.begin(), tips.end(), v.namedMeridian), tips.end())
            << "no " << v.namedMeridian << " in " << testing::PrintToString(tips);
    }
}

TEST_F(NavLayer, AirspaceTakesTheStyleOfItsKindAndTheMaskLeavesTheRestOut)
{
    SNavWindow window(5);
    window.prefs.GetLayers().airspace = 4;        // military operation areas only
    window.prefs.GetLayers().terminalSpace = 15;  // classes B to E
    const auto box = [&](int left, int top, int right, int bottom) {
        std::vector<std::pair<double, double>> corners;
        for (const POINT p : {POINT{left, top}, POINT{right, top}, POINT{right, bottom}, POINT{left, bottom}, POINT{left, top}}) {
            const CChartPoint at = window.At(p.x, p.y);
            corners.emplace_back(at.GetLatitude(), at.GetLongitude());
        }
        return corners;
    };
    InstallAirspace({{3, "MOA ONE", 500, 9000, "MSL", box(10, 10, 60, 40)},
                     {5, "R-1", 0, 9000, "", box(10, 60, 60, 90)}},
                    {{2, "BRAVO", 0, 10000, "", box(80, 10, 120, 40)},
                     {3, "CHARLIE", 0, 4000, "", box(130, 10, 170, 40)},
                     {4, "DELTA", 0, 2500, "", box(80, 60, 120, 90)},
                     {5, "ECHO", 700, 17999, "", box(130, 60, 170, 90)}});
    window.Build();

    CCoreList& items = window.renderer.GetAirspaceList();
    ASSERT_EQ(items.GetSize(), 5);
    const struct {
        float red, green, blue;
        bool dashed;
    } styles[] = {{0xE4, 0x80, 0x80, false}, {0x3F, 0x32, 0x78, false}, {0xA4, 0x40, 0x40, false},
                  {0x40, 0x60, 0xA4, true},  {0x40, 0x60, 0xA4, false}};
    for (int i = 0; i < 5; ++i) {
        const COpenGLColor& color = static_cast<CChartPointListGL*>(items.GetAt(i))->GetColor();
        EXPECT_FLOAT_EQ(color.GetRed(), styles[i].red / 255) << i;
        EXPECT_FLOAT_EQ(color.GetGreen(), styles[i].green / 255) << i;
        EXPECT_FLOAT_EQ(color.GetBlue(), styles[i].blue / 255) << i;
        EXPECT_FLOAT_EQ(color.GetAlpha(), 0.7f) << i;
        EXPECT_EQ(color.GetStipple() == 0xF0F0, styles[i].dashed) << i;
    }
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipOther).at(0), "MOA ONE Alt: 500-9000 MSL");
    EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipOther).at(4), "ECHO (Class E) Alt: 700-17999 ");

    // The MOA's outline at 0.7 over black; the masked restricted area absent.
    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(NearAny(*frame, 35, 10, 0xA05A5A, 32));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 35, 60), 0, 8));
}

TEST_F(NavLayer, PlainPictureDrawsTerminalClassesInTheirLineStyles)
{
    SNavWindow window(5, false);
    window.prefs.GetLayers().terminalSpace = 15;
    const auto bar = [&](int y) {
        const CChartPoint from = window.At(10, y), to = window.At(190, y);
        return std::vector<std::pair<double, double>>{{from.GetLatitude(), from.GetLongitude()},
                                                       {to.GetLatitude(), to.GetLongitude()}};
    };
    InstallAirspace({}, {{2, "BRAVO", 0, 10000, "", bar(20)}, {4, "DELTA", 0, 2500, "", bar(60)}});
    window.Build();

    const CGDImage& picture = *window.builder.GetMainImage();
    // Class B solid at 70 % over the white picture; class D dashes with gaps.
    const std::uint32_t bravo = 0xFFFFFF - ((0xFF - 0x3F) * 7 / 10 << 16) - ((0xFF - 0x32) * 7 / 10 << 8) -
                                (0xFF - 0x78) * 7 / 10;
    for (int x : {20, 100, 180})
        EXPECT_TRUE(NearAny(picture, x, 20, bravo, 6)) << x;
    int dashes = 0, gaps = 0;
    for (int x = 12; x < 188; ++x) {
        const bool inked = Pixel(picture, x, 59) != 0xFFFFFF || Pixel(picture, x, 60) != 0xFFFFFF ||
                           Pixel(picture, x, 61) != 0xFFFFFF;
        ++(inked ? dashes : gaps);
    }
    EXPECT_GT(dashes, 40);
    EXPECT_GT(gaps, 40);
}

// A window queues its build and goes on: the pilot may press OK in the
// preferences dialog (which replaces the level settings), close the window
// that owns them, or delete a user waypoint before the build thread draws.
// The build draws what there was when it was queued, and reads nothing the
// window let go of.
TEST_F(NavLayer, BuildDrawsTheSettingsAndUserWaypointsItWasQueuedWith)
{
    SNavWindow probe(5, false);
    InstallAirports("KAAA,AAA,ALPHA FIELD,," + probe.Row(40, 50) + ",0,0,5000,1\n");
    const CChartPoint ownPoint = probe.At(140, 50);
    const struct {
        const char* change;
        bool destroy;
    } cases[] = {{"changed", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        SNavWindow window(5, false);
        auto prefs = std::make_unique<CMapPrefs>(5);
        prefs->GetLayers() = SMapLevelLayers{};
        prefs->GetLayers().airports = 1;
        auto points = std::make_unique<CUserWaypointList>(Root());
        auto* point = new CUserWaypoint;
        point->SetIdent("HOME");
        point->SetPosition(ownPoint);
        points->Add(point);

        auto* layer = new CBuildImageNavInfo(points.get());
        layer->SetZoomLevel(5);
        layer->SetMapPrefs(prefs.get());
        window.builder.AddLayer(layer);
        points->DeleteAll();
        if (c.destroy) {
            prefs.reset();
            points.reset();
        } else {
            prefs->GetLayers().airports = 0;
        }
        window.builder.Build();

        const CGDImage& picture = *window.builder.GetMainImage();
        EXPECT_TRUE(NearAny(picture, 40, 50, 0x00C000, 8)) << std::hex << Pixel(picture, 40, 50);
        EXPECT_NE(Pixel(picture, 140, 50) & 0xFFFFFF, 0xFFFFFFu) << "the user waypoint is drawn";
        EXPECT_EQ(window.TipTexts(CBuildImageNavInfo::kTipAirport).size(), 1u);
    }
}

// Map windows build on threads of their own at the same time, all reading
// the one icon package.
class NavLayerBuilds : public NavLayer {};

// Loads the icon package, then starts every window's build at the same
// moment on a thread of its own and waits for them all. The package's
// pictures are only read: each keeps the transparent colour it had.
void BuildAtOnce(std::vector<std::unique_ptr<SNavWindow>>& windows)
{
    std::vector<std::pair<const CGDImage*, int>> keys;
    for (const auto& [name, color] : kIconColors)
        keys.emplace_back(FindTestIcon(name), FindTestIcon(name)->GetTransparentColor());
    keys.emplace_back(FindTestIcon("newvorlarge.png"), FindTestIcon("newvorlarge.png")->GetTransparentColor());
    std::latch start(static_cast<std::ptrdiff_t>(windows.size()));
    std::vector<std::thread> builds;
    for (auto& window : windows)
        builds.emplace_back([&window, &start] {
            start.arrive_and_wait();
            window->Build();
        });
    for (std::thread& build : builds)
        build.join();
    for (const auto& [icon, key] : keys)
        EXPECT_EQ(icon->GetTransparentColor(), key);
}

TEST_F(NavLayerBuilds, WindowsBuildingAtOnceShareTheIconPackage)
{
    SNavWindow probe(5, false);
    InstallAirports("KAAA,AAA,ALPHA FIELD,," + probe.Row(30, 30) + ",0,0,5000,1\n");
    InstallVORs("VVV,VICTOR," + probe.Row(90, 30) + ",1,15,113.9\n");
    InstallFixes("FIXAA," + probe.Row(150, 30) + "\n");
    std::vector<std::unique_ptr<SNavWindow>> windows;
    for (const bool openGL : {false, false, true}) {
        windows.push_back(std::make_unique<SNavWindow>(5, openGL));
        SMapLevelLayers& on = windows.back()->prefs.GetLayers();
        on.airports = on.vors = on.wpts = 1;
    }
    BuildAtOnce(windows);
    const auto frame = windows[2]->Frame();
    ASSERT_NE(frame, nullptr);
    const CGDImage* pictures[] = {windows[0]->builder.GetMainImage(), windows[1]->builder.GetMainImage(), frame.get()};
    for (const CGDImage* picture : pictures) {
        EXPECT_TRUE(NearAny(*picture, 30, 30, 0x00C000, 8)) << std::hex << Pixel(*picture, 30, 30);
        EXPECT_TRUE(NearAny(*picture, 150, 30, 0xFFFF00, 8)) << std::hex << Pixel(*picture, 150, 30);
    }
}

// The closest level's VOR rose is drawn from the same package picture by
// every window, each on its white key.
TEST_F(NavLayerBuilds, WindowsBuildingAtOnceShareTheVorRose)
{
    SNavWindow probe(8, false);
    InstallVORs("VVV,VICTOR," + probe.Row(120, 80) + ",1,0,113.9\n");
    std::vector<std::unique_ptr<SNavWindow>> windows;
    for (const bool openGL : {false, false, true}) {
        windows.push_back(std::make_unique<SNavWindow>(8, openGL));
        windows.back()->prefs.GetLayers().vors = 1;
    }
    BuildAtOnce(windows);
    const auto frame = windows[2]->Frame();
    ASSERT_NE(frame, nullptr);
    const CGDImage* pictures[] = {windows[0]->builder.GetMainImage(), windows[1]->builder.GetMainImage(), frame.get()};
    for (const CGDImage* picture : pictures)
        EXPECT_TRUE(NearAny(*picture, 120, 80 - 15, 0xFF0000, 40)) << std::hex << Pixel(*picture, 120, 65);
}

} // namespace
