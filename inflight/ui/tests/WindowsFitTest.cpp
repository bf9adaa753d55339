// The cockpit and its dialogs open on a 1280 x 720 screen; the table is
// checked against the library's headers, so a new dialog cannot go
// unmeasured.
#include "AircraftList.h"
#include "CockpitWindowFixture.h"
#include "CutTexts.h"
#include "EntireRouteList.h"
#include "InFlightMenuDlg.h"
#include "InFlightMenuList.h"
#include "InflightSetAlt.h"
#include "InFlightWnd.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "TileTypes.h"
#include "WindowFit.h"

#include <memory>
#include <string>

namespace
{

// Supplies what the measured windows need to be built: a profile, an aircraft list, a trip and the
// menu's page choices.
class CockpitWindowsFitTest : public CockpitWindowTest
{
protected:
    void SetUp() override
    {
        CockpitWindowTest::SetUp();
        // The order matters: the trip is given both the profile and the aircraft list, so they
        // must exist before it.
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        aircraft = std::make_unique<CAircraftList>(FolderAt("aircraft"));
        trip = std::make_unique<CEntireRouteList>(*profile, aircraft.get());
        choices.AddPageChoices({true, true, true});
    }
    void TearDown() override
    {
        // The trip goes first; the profile and the aircraft list it was given stay until the
        // fixture itself is destroyed.
        trip.reset();
        CockpitWindowTest::TearDown();
    }

    // Pairs each class name with a function that builds the window when called. The functions hold
    // this fixture's pointer, so they may run only while the test is alive.
    std::vector<SWindowToMeasure> Windows()
    {
        return {
            {"CInFlightMenuDlg", [this] { return ReadyDialog(std::make_unique<CInFlightMenuDlg>(&choices, nullptr)); }},
            {"CInflightSetAlt", [this] { return ReadyDialog(std::make_unique<CInflightSetAlt>(trip.get(), nullptr)); }},
            {"CInFlightWnd",
             [this] { return std::make_unique<CInFlightWnd>(layoutPath, CInflightMainMenuDlg::SActions{}); }}};
    }

    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CAircraftList> aircraft;
    std::unique_ptr<CEntireRouteList> trip;
    CInFlightMenuList choices{tiletype::kVector, tiletype::kProfile};
};

TEST_F(CockpitWindowsFitTest, EveryWindowFitsALowScreen)
{
    // The source folder goes along so that the table can be compared with the headers found there.
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/inflight/ui");
}

TEST_F(CockpitWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
