#include "DisplayMapPrefs.h"
#include "MapPrefs.h"
#include "ObArray.h"
#include "PrefsFixture.h"
#include "RegistryProfile.h"
#include "RotatedCoordSystem.h"

namespace {

class DisplayMapPrefsProfile : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
    }
    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(DisplayMapPrefsProfile, StartsFromTheProfileCentreAndWritesItsOwnBack)
{
    {
        CDisplayMapPrefs fresh(profile.get());
        EXPECT_EQ(fresh.GetCenter(), CChartPoint(45, -110));
        EXPECT_EQ(fresh.GetZoomLevel(), 1);
        EXPECT_EQ(fresh.GetZoomLevelCount(), 8);
        EXPECT_EQ(fresh.GetBackground(), 1);
        EXPECT_EQ(fresh.GetVectorOnBackground(), 0);
        EXPECT_EQ(fresh.GetRouteLineTrans(), 100);
        EXPECT_EQ(fresh.GetLocateMarkerRadius(), 60);
        fresh.SetCenter(CChartPoint(47.123456, -122.5));
    }
    EXPECT_EQ(profile->GetProfileString("Settings", "Lat"), "47.12346");
    EXPECT_EQ(profile->GetProfileString("Settings", "Lng"), "-122.50000");
    EXPECT_EQ(CDisplayMapPrefs(profile.get()).GetCenter(), CChartPoint(47.12346, -122.5));

    ASSERT_TRUE(profile->WriteProfileString("Settings", "Lat", "north"));
    EXPECT_EQ(CDisplayMapPrefs(profile.get()).GetCenter().GetLatitude(), 0);

    CDisplayMapPrefs unseeded(nullptr);
    EXPECT_EQ(unseeded.GetCenter(), CChartPoint(45, -110));
}

TEST_F(DisplayMapPrefsProfile, ACentreThatIsNoFiniteNumberIsNotTakenOrWrittenBack)
{
    // Once in, such a centre would be written back at every close and the
    // map would never again find where to look.
    const struct {
        const char* lat;
        const char* lng;
        CChartPoint centre;
    } cases[] = {
        {"nan", "inf", CChartPoint(0, 0)},
        {"-NaN", "-infinity", CChartPoint(0, 0)},
        {" nan", "1e999", CChartPoint(0, 0)},
        {"47.5x", " -122.25", CChartPoint(47.5, -122.25)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(profile->WriteProfileString("Settings", "Lat", c.lat));
        ASSERT_TRUE(profile->WriteProfileString("Settings", "Lng", c.lng));
        const CChartPoint centre = CDisplayMapPrefs(profile.get()).GetCenter();
        EXPECT_EQ(centre.GetLatitude(), c.centre.GetLatitude()) << c.lat;
        EXPECT_EQ(centre.GetLongitude(), c.centre.GetLongitude()) << c.lng;
    }

    CDisplayMapPrefs prefs(nullptr);
    ParsedFixture file("<MapCenterLat>nan</MapCenterLat><MapCenterLng>-inf</MapCenterLng>", "DisplayPrefs");
    prefs.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(prefs.GetCenter().GetLatitude(), 45) << "the file's centre is no number: the old one stays";
    EXPECT_EQ(prefs.GetCenter().GetLongitude(), -110);
}

TEST(DisplayMapPrefs, ZoomLevelHasOnlyAnUpperBound)
{
    const struct {
        const char* text;
        int level;
    } cases[] = {{"12", 8}, {"8", 8}, {"0", 0}, {"-3", -3}, {"", 1}};
    for (const auto& c : cases) {
        CDisplayMapPrefs prefs(nullptr);
        ParsedFixture file(std::string("<ZoomLevel>") + c.text + "</ZoomLevel>", "DisplayPrefs");
        prefs.ReadXml(file.Parser(), file.Root());
        EXPECT_EQ(prefs.GetZoomLevel(), c.level) << c.text;
    }
}

TEST(DisplayMapPrefs, WritesItsKeysAndOwnedGroupsAndReadsThemBack)
{
    CDisplayMapPrefs prefs(nullptr);
    prefs.SetZoomLevel(5);
    prefs.SetCenter(CChartPoint(47.640601, -122.299999));
    prefs.SetBackground(13);
    prefs.SetVectorOnBackground(1);
    prefs.SetRouteLineTrans(25);
    prefs.GetMapPrefsList()->SetOrient(0);
    prefs.GetXMMapPrefs()->SetValue(CXMMapPrefs::kLightning, 1);
    prefs.GetDuatsMapPrefs()->SetNexrad(1);
    const auto write = [](const CDisplayMapPrefs& p) {
        return WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { p.WriteXml(w, root); });
    };
    const std::string text = write(prefs);
    EXPECT_NE(text.find("<Root>\r\n<ZoomLevel>5</ZoomLevel>\r\n<MapCenterLat>47.640601</MapCenterLat>\r\n"
                        "<MapCenterLng>-122.299999</MapCenterLng>\r\n<Background>13</Background>\r\n"
                        "<VectorOnBackground>1</VectorOnBackground>\r\n<RouteLineTrans>25</RouteLineTrans>\r\n<Nav>"),
              std::string::npos)
        << text;
    const size_t nav = text.find("<Nav>"), xm = text.find("<MapSettings>"), duats = text.find("<DuatsMapPrefs>");
    EXPECT_TRUE(nav < xm && xm < duats && duats != std::string::npos) << text;

    CXercesXMLParser parser;
    parser.SetDoc(text);
    CDisplayMapPrefs back(nullptr);
    back.ReadXml(&parser, parser.FindChildNode("Root", parser.GetRootNode()));
    EXPECT_EQ(write(back), text);
}

TEST(DisplayMapPrefs, ABackgroundCodeNoMapKnowsKeepsTheOneItHad)
{
    const struct {
        const char* text;
        int background;
    } cases[] = {{"99", 1}, {"-1", 1}, {"4", 1}, {"7", 1}, {"14", 1}, {"0", 0}, {"5", 5}, {"8", 8}, {"13", 13}};
    for (const auto& c : cases) {
        CDisplayMapPrefs prefs(nullptr);
        ParsedFixture file(std::string("<Background>") + c.text + "</Background>", "DisplayPrefs");
        prefs.ReadXml(file.Parser(), file.Root());
        EXPECT_EQ(prefs.GetBackground(), c.background) << c.text;
    }
}

// Counts how many coordinate systems are alive.
struct CountedCoordSystem : CRotatedCoordSystem {
    static inline int alive = 0;
    CountedCoordSystem() { ++alive; }
    ~CountedCoordSystem() override { --alive; }
};

TEST(DisplayMapPrefs, CopyTakesTheSettingsAndLeavesTheLiveState)
{
    CDisplayMapPrefs source(nullptr);
    source.SetZoomLevel(6);
    source.SetXMOverlay(1);
    source.GetMapPrefsList()->GetLevelPrefs(2)->GetLayers().vors = 1;
    source.SetRulerDrag(1, {1, 2}, {3, 4});

    CDisplayMapPrefs target(nullptr);
    target.SetRouteDrag(1, {5, 6}, {7, 8});
    target.SetViewCoordSystem(new CountedCoordSystem);
    target.SetViewCoordSystem(new CountedCoordSystem);
    EXPECT_EQ(CountedCoordSystem::alive, 1) << "the first system is freed";
    CRotatedCoordSystem* system = target.GetViewCoordSystem();
    target.SetProcMarkerList(new CObArray);
    target.SetLocateMarker(1, 2, 30, CChartPoint(1, 2));

    target.CopyFrom(source);
    EXPECT_EQ(target.GetZoomLevel(), 6);
    EXPECT_EQ(target.GetXMOverlay(), 1);
    EXPECT_EQ(target.GetMapPrefsList()->GetLevelPrefs(2)->GetLayers().vors, 1);
    EXPECT_EQ(target.GetRouteDrag(), 1);
    EXPECT_EQ(target.GetRulerDrag(), 0);
    EXPECT_EQ(target.GetDragStart().x, 5);
    EXPECT_EQ(target.GetViewCoordSystem(), system);
    EXPECT_NE(target.GetProcMarkerList(), nullptr);
    EXPECT_EQ(target.GetLocateMarkerRadius(), 30);

    target.SetViewCoordSystem(nullptr);
    EXPECT_EQ(CountedCoordSystem::alive, 0);
}

} // namespace
