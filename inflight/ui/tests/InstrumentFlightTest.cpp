// A flight along the sample route, flown by the receivers' route simulation
// on a clock the test moves, drives the vector map page and the five
// instruments as the GPS fixes arrive.

#include "AircraftList.h"
#include "BlockPrefsDisplayMap.h"
#include "BuildImageBase.h"
#include "EglContext.h"
#include "EntireRouteList.h"
#include "GPSPrefs.h"
#include "InstrumentAirspeed.h"
#include "InstrumentAltimeter.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentHeading.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTurn.h"
#include "InstrumentVertical.h"
#include "InstrumentVerticalTape.h"
#include "MapGlobals.h"
#include "MapWnd.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PageVectorWnd.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "SampleRasterCharts.h"
#include "ScratchFolder.h"
#include "SimulateRoute.h"
#include "SteppedSimulationClock.h"
#include "ShotColours.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <regex>
#include <sstream>

namespace {

// 2024-05-01 17:00:00 UTC, a morning departure in Seattle.
constexpr std::time_t kDeparture = 1714582800;
constexpr int kStepSeconds = 60;

// The points of the route file that scripts/run.sh opens.
void LoadSampleRoute(CEntireRouteList& trip)
{
    std::ifstream in(std::string(qz::SourceDir()) + "/data/SeattleToEverett.dts");
    std::stringstream text;
    text << in.rdbuf();
    const std::string route = text.str();
    const std::regex point("<Type>(\\d+)</Type>\\s*<Ident>(\\w+)</Ident>[\\s\\S]*?<Latitude>([-\\d.]+)</Latitude>\\s*"
                           "<Longitude>([-\\d.]+)</Longitude>");
    int index = 0;
    for (auto it = std::sregex_iterator(route.begin(), route.end(), point); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        trip.InsertWaypoint(index++, new CWaypoint(m[2].str(), "", CChartPoint(std::stod(m[3]), std::stod(m[4])),
                                                   std::stoi(m[1]), 0, 0, 0));
    }
}

// A dial and a bezel of the icon package's shape: the bezel's clear middle
// shows the card.
CGDImage* FindTestIcon(const std::string& name)
{
    static const auto picture = [](int side, int face, int middle, int radius) {
        auto image = std::make_unique<CGDImage>(side, side);
        image->FillAll(face);
        image->FillCircle(side / 2, side / 2, radius, middle);
        return image;
    };
    static const std::unique_ptr<CGDImage> bezel = picture(300, 0x303030, 0x0505FA, 130);
    static const std::unique_ptr<CGDImage> dial = picture(200, 0x202020, 0x000000, 90);
    if (name == "hsi-bezel.png")
        return bezel.get();
    if (name == "turncoord.png")
        return dial.get();
    return nullptr;
}

// Until the map shows a finished picture that covers its view.
bool WaitForPictureAtAircraft(CMapWnd& map)
{
    return QTest::qWaitFor(
        [&map] {
            map.repaint();
            const CBuildImageBase* shown = map.GetShownBuilder();
            return !map.IsBuildPending() && shown && shown->IsBuilt()
                && !shown->IsRectOutsideImage(shown->GetProjection()->PointToPixel(map.GetCenter()),
                                              {0, 0, map.width(), map.height()});
        },
        10000);
}

class InstrumentFlightTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        g_pFindIcon = &FindTestIcon;
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        aircraft = std::make_unique<CAircraftList>(std::string(qz::SourceDir()) + "/data");
        trip = std::make_unique<CEntireRouteList>(*profile, aircraft.get());
        trip->SetAircraft(aircraft->GetAircraft(0));
        LoadSampleRoute(*trip);
        MapGlobals().trip = trip.get();
        gps = std::make_unique<CMovingMapCtrl>(*profile);
        g_pMovingMapCtrl = gps.get();
    }
    void TearDown() override
    {
        clock.Free();
        gps->CloseDevice();
        g_pMovingMapCtrl = nullptr;
        MapGlobals().trip = nullptr;
        g_pFindIcon = nullptr;
        g_pMasterGLContext = nullptr;
        ScratchFolderTest::TearDown();
    }

    CWinApp app;
    std::unique_ptr<CEglContext> master;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CAircraftList> aircraft;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CMovingMapCtrl> gps;
    CSteppedSimulationClock clock{kDeparture, kStepSeconds};
};

}  // namespace

TEST_F(InstrumentFlightTest, TheSimulatedFlightDrivesTheMapPageAndTheInstruments)
{
    ASSERT_EQ(trip->GetWaypointCount(), 4) << "KSEA, SEA, PAE, KPAE";
    trip->SetActiveIndex(2);

    // The page's settings outlive the windows, as the layout's do, and so
    // does the sample sectional the HSI's card shows.
    CBlockPrefsDisplayMap settings(0);
    const SSampleRasterCharts sample;
    QWidget cockpit;
    cockpit.resize(1200, 700);
    auto* page = new CPageVectorWnd(&cockpit);
    page->SetBlockSettings(&settings);
    page->setGeometry(0, 0, 600, 700);
    auto* heading = new CInstrumentHeading(&cockpit);
    heading->setGeometry(600, 0, 300, 350);
    auto* turn = new CInstrumentTurn(&cockpit);
    turn->setGeometry(900, 0, 300, 350);
    auto* airspeed = new CInstrumentAirspeed(&cockpit);
    airspeed->setGeometry(600, 350, 150, 350);
    auto* altimeter = new CInstrumentAltimeter(&cockpit);
    altimeter->setGeometry(750, 350, 250, 350);
    auto* vertical = new CInstrumentVertical(&cockpit);
    vertical->setGeometry(1000, 350, 200, 350);
    const std::vector<CTileDialog*> windows{page, heading, turn, airspeed, altimeter, vertical};
    cockpit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cockpit));

    gps->OpenReceiver(std::make_shared<CSimulateRoute>(true, 120, trip.get(), clock));
    clock.WaitForFirstRound();
    const CChartPoint departure = gps->GetPosition();
    EXPECT_NEAR(departure.GetLatitude(), 47.449889, 1e-3) << "the flight starts at KSEA";
    CMapWnd* map = page->GetMap();
    const QRect mapArea(0, 0, 600, 700);
    page->OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    ASSERT_TRUE(WaitForPictureAtAircraft(*map));
    const QImage atDeparture = cockpit.grab(mapArea).toImage();

    double highest = 0;
    double fastestClimb = 0;
    // Eight minutes of flight: the climb out of Seattle and on toward Paine.
    for (int minute = 1; minute <= 8; ++minute) {
        clock.Step();
        for (CTileDialog* window : windows)
            window->OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
        QCoreApplication::processEvents();
        highest = std::max(highest, gps->GetAltitude().GetValue(CElevation::Feet));
        fastestClimb = std::max(fastestClimb, vertical->GetClimbRate());
    }
    ASSERT_TRUE(gps->HasValidFix());
    const CChartPoint position = gps->GetPosition();
    EXPECT_GT(position.GetLatitude(), departure.GetLatitude() + 0.1) << "flown north toward Everett";

    // The map follows the aircraft.
    EXPECT_NEAR(map->GetCenter().GetLatitude(), position.GetLatitude(), 0.05);
    EXPECT_NEAR(map->GetCenter().GetLongitude(), position.GetLongitude(), 0.05);

    // The instruments read the GPS: a climb toward the route's altitude,
    // heading north, straight ahead.
    EXPECT_GT(highest, 2000);
    EXPECT_GT(fastestClimb, 100);
    const double course = heading->GetHeading();
    EXPECT_TRUE(course > 300 || course < 60) << course;
    EXPECT_LT(std::abs(turn->GetTurnRate()), 5);
    EXPECT_EQ(heading->LegTexts().ident, "PAE");
    EXPECT_EQ(heading->GetFixFlag(), 1);

    ASSERT_TRUE(WaitForPictureAtAircraft(*map));
    cockpit.repaint();
    const QImage shot = cockpit.grab().toImage();
    // The grid and the route (a few thousand pixels of the black page) have
    // moved down the page as the aircraft flew north.
    EXPECT_GT(CountDiffering(shot.copy(mapArea), atDeparture), 3000) << "the map's picture moves with the aircraft";
    shot.save(QString::fromStdString(At("flight.png")));
    const QRgb instrumentGrey = qRgb(154, 153, 149);
    EXPECT_GT(CountColour(shot, QRect(600, 350, 150, 350), instrumentGrey), 1000) << "the airspeed is drawn";
    EXPECT_GT(CountColour(shot, QRect(750, 350, 250, 350), qRgb(0, 0, 0)), 1000) << "the altitude tape";
    EXPECT_GT(CountColour(shot, QRect(600, 0, 300, 350), qRgb(255, 255, 0)), 50) << "the HSI's heading boxes";
    EXPECT_EQ(CountColour(shot, QRect(600, 0, 300, 350), qRgb(255, 0, 0)), 0) << "no failure cross with a fix";
    EXPECT_LT(CountColour(shot, QRect(730, 185, 40, 40), instrumentGrey), 40) << "the chart fills the HSI's card";
    EXPECT_GT(CountColour(shot, QRect(600, 0, 300, 350), qRgb(0x80, 0x20, 0x20)), 100) << "the trip on the HSI's chart";
    EXPECT_LT(CountColour(shot, QRect(0, 0, 600, 700), qRgb(192, 192, 192)), 600 * 700 / 2) << "the map is drawn";
}

// The HSI reads the trip's active point at each drawing: a point the trip
// has since deleted is never shown.
TEST_F(InstrumentFlightTest, TheHsiForgetsAPointTheTripNoLongerHas)
{
    trip->SetActiveIndex(2);
    CInstrumentHeading heading(nullptr);
    heading.resize(300, 350);
    heading.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&heading));
    EXPECT_EQ(heading.LegTexts().ident, "PAE");

    trip = std::make_unique<CEntireRouteList>(*profile, aircraft.get());
    MapGlobals().trip = trip.get();
    EXPECT_EQ(heading.LegTexts(), (SHsiLegTexts{"--- nm", "--:--", "- - - -"}));
    heading.repaint();
}

// Without a receiver's fix the instruments show the failure cross (the tapes
// their dashes); the vertical speed stays as it was.
TEST_F(InstrumentFlightTest, WithoutAFixTheInstrumentsShowTheirFailure)
{
    CInstrumentTurn turn(nullptr);
    turn.resize(200, 200);
    CInstrumentVertical vertical(nullptr);
    vertical.resize(200, 200);
    turn.show();
    vertical.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&turn));
    turn.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    vertical.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(vertical.GetClimbRate(), 0);
    const QImage shot = turn.grab().toImage();
    EXPECT_GT(CountColour(shot, shot.rect(), qRgb(255, 0, 0)), 200);
}

// Without a fix the receiver's zero is no speed and no altitude: the airspeed
// and the altimeter show their tapes' scales with dashes in the value boxes.
TEST_F(InstrumentFlightTest, WithoutAFixTheTapesShowNoValue)
{
    CInstrumentAirspeed airspeed(nullptr);
    airspeed.resize(150, 350);
    CInstrumentAltimeter altimeter(nullptr);
    altimeter.resize(250, 350);
    airspeed.show();
    altimeter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&altimeter));
    for (CInstrument* instrument : std::initializer_list<CInstrument*>{&airspeed, &altimeter}) {
        instrument->OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
        instrument->repaint();
        ASSERT_NE(instrument->GetBackImage(), nullptr);
    }
    const int length = altimeter.GetBackImage()->GetHeight() - 10;
    ASSERT_EQ(airspeed.GetBackImage()->GetHeight() - 10, length);
    CInstrumentSpeedTape speed(length, 90);
    CInstrumentAltitudeTape altitude(length, 90);
    CInstrumentVerticalTape vertical(length - 20, 90);
    const int middle = altimeter.GetBackImage()->GetWidth() / 2;
    const struct {
        const char* name;
        const CInstrument& window;
        const CGDImage& tape;
        int x;
        int y;
    } tapes[] = {
        {"speed", airspeed, *speed.DrawNoValue(), airspeed.GetBackImage()->GetWidth() / 2 - 45, 5},
        {"altitude", altimeter, *altitude.DrawNoValue(), middle - 90, 5},
        {"vertical speed", altimeter, *vertical.DrawNoValue(), middle, 15},
    };
    for (const auto& tape : tapes) {
        const CGDImage& back = *tape.window.GetBackImage();
        int differing = 0;
        for (int y = 0; y < tape.tape.GetHeight(); ++y)
            for (int x = 0; x < tape.tape.GetWidth(); ++x)
                differing += (back.GetPixel(tape.x + x, tape.y + y) & 0xFFFFFF) != (tape.tape.GetPixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differing, 0) << tape.name;
    }
}
