// The "Route Information" window: its lines over a trip without legs, which
// painting leaves without legs, and the text size that shrinks to a floor.

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "RegistryProfile.h"
#include "RouteInfoText.h"
#include "RouteInfoWnd.h"
#include "RouteList.h"
#include "ShellFixture.h"
#include "Waypoint.h"

#include <QColor>
#include <QImage>

#include <array>

namespace {

// Runs the route information texts, the window's painting and its choice of text size over one
// small trip. SetUp gives the trip the address of the fixture's aircraft, which is declared before
// the trip and so outlives it. The tests then follow one path: the trip yields four lines and
// possibly a fuel warning, and the window turns them into pixels. The painted result is read back
// from a grab of the widget, so no window has to be on screen.
class RouteInfoWndTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        profile = std::make_unique<CRegistryProfile>((folder / "profile.ini").string());
        aircraft.SetStartupFuel(1.5);
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        trip->SetAircraft(&aircraft);
    }

    std::unique_ptr<CRegistryProfile> profile;
    CAircraft aircraft;
    std::unique_ptr<CEntireRouteList> trip;
};

TEST_F(RouteInfoWndTest, ATripWithoutLegsShowsTheStartupFuelAndKeepsNoLeg)
{
    EXPECT_EQ(RouteInfoLines(*trip),
              (std::array<std::string, 4>{"Time to First Stop", "Distance: 0.0", "Fuel Used: 1.5", "   ETE: 00:00"}));
    CRouteInfoWnd window;
    window.SetTrip(trip.get());
    window.resize(130, 90);
    // The grab paints the window at once, so a leg added by painting would already be counted in
    // the next line.
    window.grab();
    EXPECT_EQ(trip->GetSize(), 0) << "painting adds no leg to the trip";
}

// 60 nm at 10 gal an hour and 100 kt: about 7.5 gal, more than 2 aboard.
TEST_F(RouteInfoWndTest, AFirstLegTheFuelAboardDoesNotCoverIsToldInRed)
{
    aircraft.SetTAS(100);
    aircraft.SetFuelFlow(10);
    trip->InsertWaypoint(0, new CWaypoint("KAAA", "A", CChartPoint(47, -122), CWaypoint::kAirport, 0, 0, 0));
    // One degree of latitude is 60 nm: 0.6 hours at 100 kt burn 6 gal, and the 1.5 gal of startup
    // fuel make 7.5.
    trip->InsertWaypoint(1, new CWaypoint("KBBB", "B", CChartPoint(48, -122), CWaypoint::kAirport, 0, 0, 0));
    trip->SetWinds(nullptr);
    CRouteInfoWnd window;
    window.SetTrip(trip.get());
    window.resize(130, 105);
    const auto redPixels = [&] {
        const QImage shown = window.grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += QColor(shown.pixel(x, y)).red() > 200 && QColor(shown.pixel(x, y)).green() < 80;
        return count;
    };
    // 2 gal fall short of the 7.5 needed and 100 cover them, so the same trip is seen with the
    // warning and without it.
    for (const auto& [aboard, told] : {std::pair{2.0, true}, std::pair{100.0, false}}) {
        trip->GetLegAt(0)->SetFuelOnBoard(aboard);
        EXPECT_EQ(RouteInfoFuelWarning(*trip).empty(), !told) << aboard;
        EXPECT_EQ(redPixels() > 20, told) << aboard << " gal aboard";
    }
}

TEST_F(RouteInfoWndTest, TheTextShrinksInStepsOfTwoDownToAFloor)
{
    const std::array<std::string, 4> lines = RouteInfoLines(*trip);
    CGDImage image(10, 10);
    const int wide = image.GetTextExtent("Time to First Stop", CRouteInfoWnd::kLargestPoints, false).cx;
    EXPECT_EQ(CRouteInfoWnd::FitPointSize(image, lines, wide + 1), CRouteInfoWnd::kLargestPoints);
    // One pixel less than the widest line needs at the largest size forces at least one step down.
    const int smaller = CRouteInfoWnd::FitPointSize(image, lines, wide - 1);
    EXPECT_LT(smaller, CRouteInfoWnd::kLargestPoints);
    EXPECT_EQ(smaller % 2, 0);
    EXPECT_EQ(CRouteInfoWnd::FitPointSize(image, lines, 1), CRouteInfoWnd::kSmallestPoints)
        << "a window narrower than any size stops at the floor";
}

} // namespace
