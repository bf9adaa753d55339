// Every window of the planning library opens on a 1280 x 720 screen: each is
// made as the program makes it, filled, and measured at its smallest size.
// The table is checked against the library's headers, so a new window cannot
// go unmeasured.
#include "AircraftArmDlg.h"
#include "AircraftCheckListDlg.h"
#include "AircraftEnv.h"
#include "AircraftGeneralDlg.h"
#include "AircraftList.h"
#include "AircraftListDlg.h"
#include "AircraftMainDlg.h"
#include "AircraftPerformanceDlg.h"
#include "AircraftProfiles.h"
#include "CGPoint.h"
#include "CheckListDlg.h"
#include "CompareAltitudeWnd.h"
#include "CompareDlg.h"
#include "CutTexts.h"
#include "AirportListBase.h"
#include "EmergencyLandDlg.h"
#include "EnterCGPointDlg.h"
#include "FlightPropertiesDlg.h"
#include "InfoDlg.h"
#include "LandAirportDlg.h"
#include "MasterWindList.h"
#include "MomentArmDlg.h"
#include "Pilot.h"
#include "PilotInfoDlg.h"
#include "PlainLanguageDlg.h"
#include "PlainLanguagePrefs.h"
#include "QuickPlanDlg.h"
#include "QzPaths.h"
#include "RouteListDlg.h"
#include "RouteListShowDlg.h"
#include "RouterWindsDlg.h"
#include "RouteWizardDlg.h"
#include "RouteWizardFuelStopDlg.h"
#include "RouteWizardLegLineWnd.h"
#include "RouteWizardPlanWnd.h"
#include "RouteWizardSidStarDlg.h"
#include "SearchDlg.h"
#include "SelectStarDlg.h"
#include "SelectWaypointDlg.h"
#include "TextEditItemDlg.h"
#include "TripDialogFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointDlg.h"
#include "UserWaypointList.h"
#include "UserWaypointListDlg.h"
#include "WashingtonLists.h"
#include "WeightBalanceDlg.h"
#include "WindowFit.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace
{

// Holds the data each planning window is built on, so one table of factories can serve both tests.
// The factories keep pointers into this fixture and run after Windows() returns, so they may be
// called only between SetUp and TearDown. Trip, leg, aircraft and profile come from the base
// class.
class PlanningWindowsFitTest : public TripDialogTest
{
protected:
    // The base goes first, because the leg and the lists below are built on its trip and its
    // folders. profiles is made from *aircraftList and the trip, so it has to come after both.
    void SetUp() override
    {
        TripDialogTest::SetUp();
        // At least one leg must exist: the CRouteWizardLegLineWnd factory dereferences
        // GetLegAt(0).
        AddLeg({"KAAA", "VBBB", "KCCC"});
        aircraftList = std::make_unique<CAircraftList>(FolderAt("docs"));
        profiles = std::make_unique<CAircraftProfiles>(*aircraftList, trip.get(), nullptr);
        points = std::make_unique<CUserWaypointList>(FolderAt(""));
        AddLongestNamedAirports();
    }
    // Undoes SetUp in reverse. profiles goes before the aircraftList it was built from, and the
    // base's TearDown comes last because profiles was also given the base's trip.
    void TearDown() override
    {
        choices.DeleteAll();
        points.reset();
        profiles.reset();
        aircraftList.reset();
        TripDialogTest::TearDown();
    }

    // The airports of data/ with the longest names and identifiers, as a
    // list of choices to pick from shows them.
    void AddLongestNamedAirports()
    {
        // The airport list must hold at least this many records, since partial_sort below takes
        // begin() + kHowMany as its middle.
        constexpr int kHowMany = 5;
        const CAirportList& airports = washington.airports;
        // Record numbers are sorted, not the records, so the airport list itself stays in its own
        // order. The vector starts as 0, 1, 2 and so on up to the last record.
        std::vector<int> records(airports.GetRecordCount());
        std::iota(records.begin(), records.end(), 0);
        // Counts characters of name and identifier together, not their width on screen:
        // "SEATTLE-TACOMA" with "KSEA" counts 14 + 4 = 18.
        const auto length = [&airports](int record) {
            return airports.GetName(record).size() + airports.GetIdent(record).size();
        };
        // Only the first five places end up sorted, longest first; the rest stay in no particular
        // order. The longest name therefore becomes choices' item 0, which the emergency search
        // below relies on.
        std::partial_sort(records.begin(), records.begin() + kHowMany, records.end(),
                          [&](int a, int b) { return length(a) > length(b); });
        for (int i = 0; i < kHowMany; ++i)
            choices.Add(airports.BuildWaypoint(records[i]));
    }

    // The longest named airports, each of another type and the first
    // with the longest runway, as the emergency list finds them.
    CEmergencyAirports::AirportSearch EveryKindOfLongestNamedAirport()
    {
        // The search ignores the rectangle it is asked about, so the same airports are found
        // wherever the aircraft is. It reads choices when it is called, not when it is made, so
        // choices must still be filled by then.
        return [this](const CChartRect&, CCoreList& found) {
            // Four types are dealt out in turn to five airports: items 0 to 3 get one each, and
            // item 4 wraps round to kControlled, as 4 % 4 is 0.
            constexpr int kTypes[] = {CAirportListBase::kControlled, CAirportListBase::kServices,
                                      CAirportListBase::kPrivate, 0};
            for (int i = 0; i < choices.GetSize(); ++i) {
                // Each call makes new waypoints. The type and runway set below would otherwise
                // change the entries of choices, which CSelectWaypointDlg also shows and TearDown
                // deletes.
                auto* airport = new CWaypoint;
                // The cast holds because this fixture fills choices only with what BuildWaypoint
                // returns.
                airport->CopyFrom(*static_cast<const CWaypoint*>(choices.GetAt(i)));
                airport->SetAirportType(kTypes[i % std::size(kTypes)]);
                // The airport with the longest name also gets a five-digit runway, so the widest
                // name and the widest number meet in one row. The others get 0, which covers a row
                // without a runway length.
                airport->SetLongestRunway(i == 0 ? 99999 : 0);
                found.Add(airport);
            }
        };
    }

    // Pairs each class name with a function that makes the window, so nothing is built until a
    // test asks for it. Windows that take their data in the constructor need one argument to
    // ReadyDialog; those that take it through a setter pass a second function that calls the
    // setter. A new window needs a row here under its exact class name, as the names are compared
    // with the headers.
    std::vector<SWindowToMeasure> Windows()
    {
        // Leaves the found list untouched, so CLandAirportDlg is measured with no airport to
        // offer. This and the position below are locals, so the factories using them capture by
        // copy: they run after this function has returned.
        const auto noAirports = [](const CChartRect&, CCoreList&) {};
        const auto here = [] { return CChartPoint(47.0, -122.0); };
        return {
            {"CAircraftArmDlg", [this] { return ReadyDialog(std::make_unique<CAircraftArmDlg>(&aircraft, nullptr)); }},
            {"CAircraftCheckListDlg",
             [this] { return ReadyDialog(std::make_unique<CAircraftCheckListDlg>(&aircraft, nullptr)); }},
            {"CAircraftEnv", [this] { return ReadyDialog(std::make_unique<CAircraftEnv>(&aircraft, nullptr)); }},
            {"CAircraftGeneralDlg",
             [this] { return ReadyDialog(std::make_unique<CAircraftGeneralDlg>(&aircraft, nullptr)); }},
            {"CAircraftPerformanceDlg",
             [this] { return ReadyDialog(std::make_unique<CAircraftPerformanceDlg>(&aircraft, nullptr)); }},
            {"CAircraftListDlg",
             [this] { return ReadyDialog(std::make_unique<CAircraftListDlg>(*profiles, FolderAt("docs"))); }},
            {"CAircraftMainDlg",
             [this] {
                 // The aircraft is passed by address, and the same object serves all the aircraft
                 // windows. What one window changed in it would still be there for the next one.
                 return ReadyDialog<CAircraftMainDlg>(std::make_unique<CAircraftMainDlg>(),
                                                      [this](auto& dialog) { dialog.SetAircraft(&aircraft); });
             }},
            {"CCheckListDlg",
             [this] {
                 return ReadyDialog<CCheckListDlg>(std::make_unique<CCheckListDlg>(),
                                                   [this](auto& dialog) { dialog.SetAircraft(&aircraft); });
             }},
            {"CCompareAltitudeWnd",
             [this] { return ReadyDialog(std::make_unique<CCompareAltitudeWnd>(*trip, nullptr, nullptr)); }},
            {"CCompareDlg", [this] { return ReadyDialog(std::make_unique<CCompareDlg>(*trip, nullptr)); }},
            {"CEmergencyLandDlg",
             [=, this] {
                 // The search is made when the factory runs and points back at the fixture, so the
                 // window must not outlive the fixture. The fixed position does not affect which
                 // airports are listed.
                 return ReadyDialog(
                     std::make_unique<CEmergencyLandDlg>(EveryKindOfLongestNamedAirport(), nullptr, here, nullptr));
             }},
            {"CEnterCGPointDlg",
             [this] {
                 return ReadyDialog<CEnterCGPointDlg>(std::make_unique<CEnterCGPointDlg>(),
                                                      [this](auto& dialog) { dialog.SetPoint(&cgPoint); });
             }},
            {"CFlightPropertiesDlg",
             [this] {
                 return ReadyDialog(
                     std::make_unique<CFlightPropertiesDlg>(*trip, nullptr, aircraftList.get(), *profile));
             }},
            {"CInfoDlg",
             [this] {
                 return ReadyDialog<CInfoDlg>(std::make_unique<CInfoDlg>(nullptr),
                                              [this](auto& dialog) { dialog.SetWaypoint(&airport); });
             }},
            {"CLandAirportDlg",
             [=] { return ReadyDialog(std::make_unique<CLandAirportDlg>(nullptr, noAirports)); }},
            {"CMomentArmDlg",
             [this] {
                 return ReadyDialog<CMomentArmDlg>(std::make_unique<CMomentArmDlg>(),
                                                   [this](auto& dialog) { dialog.SetStation(&station); });
             }},
            {"CPilotInfoDlg",
             [this] {
                 return ReadyDialog<CPilotInfoDlg>(std::make_unique<CPilotInfoDlg>(),
                                                   [this](auto& dialog) { dialog.SetPilot(&pilot); });
             }},
            {"CPlainLanguageDlg",
             [this] { return ReadyDialog(std::make_unique<CPlainLanguageDlg>(*trip, &plainLanguage)); }},
            {"CQuickPlanDlg",
             [this] {
                 return ReadyDialog<CQuickPlanDlg>(std::make_unique<CQuickPlanDlg>(nullptr),
                                                   [this](auto& dialog) { dialog.SetTrip(trip.get()); });
             }},
            {"CRouteListDlg",
             [this] {
                 return ReadyDialog<CRouteListDlg>(std::make_unique<CRouteListDlg>(nullptr),
                                                   [this](auto& dialog) { dialog.SetTrip(trip.get(), nullptr); });
             }},
            {"CRouteListShowDlg",
             [this] { return ReadyDialog(std::make_unique<CRouteListShowDlg>(*trip, &winds, nullptr)); }},
            {"CRouteWizardDlg",
             [this] {
                 // A default SPilotChoice means that no pilot has been picked beforehand; the plan
                 // page further down starts the same way.
                 return ReadyDialog(std::make_unique<CRouteWizardDlg>(*trip, SPilotChoice{}, aircraftList.get()));
             }},
            {"CRouteWizardPlanWnd",
             [this] {
                 return ReadyDialog(
                     std::make_unique<CRouteWizardPlanWnd>(*trip, SPilotChoice{}, aircraftList.get(), nullptr));
             }},
            {"CRouteWizardFuelStopDlg",
             [this] { return ReadyDialog(std::make_unique<CRouteWizardFuelStopDlg>(*trip, nullptr)); }},
            {"CRouteWizardLegLineWnd",
             [this] { return ReadyDialog(std::make_unique<CRouteWizardLegLineWnd>(*trip->GetLegAt(0), nullptr)); }},
            {"CRouteWizardSidStarDlg",
             [this] { return ReadyDialog(std::make_unique<CRouteWizardSidStarDlg>(*trip, nullptr)); }},
            {"CRouterWindsDlg", [this] { return ReadyDialog(std::make_unique<CRouterWindsDlg>(*trip, nullptr)); }},
            {"CSearchDlg", [] { return ReadyDialog(std::make_unique<CSearchDlg>(nullptr)); }},
            {"CSelectStarDlg", [this] { return ReadyDialog(std::make_unique<CSelectStarDlg>(*trip, nullptr)); }},
            {"CSelectWaypointDlg",
             [this] {
                 // Gets the real list of longest names by address, so its rows are as wide as the
                 // airport data can make them by character count.
                 return ReadyDialog<CSelectWaypointDlg>(std::make_unique<CSelectWaypointDlg>(nullptr),
                                                        [this](auto& dialog) { dialog.SetWaypointList(&choices); });
             }},
            {"CTextEditItemDlg", [] { return ReadyDialog(std::make_unique<CTextEditItemDlg>()); }},
            {"CUserWaypointDlg",
             [this] {
                 return ReadyDialog<CUserWaypointDlg>(
                     std::make_unique<CUserWaypointDlg>([](const CChartPoint&) { return 0; }, nullptr),
                     [this](auto& dialog) { dialog.SetUserWaypoint(&userPoint); });
             }},
            {"CUserWaypointListDlg",
             [this] {
                 // The window gets the same folder that SetUp built points on.
                 return ReadyDialog(std::make_unique<CUserWaypointListDlg>(*points, FolderAt(""), nullptr, nullptr));
             }},
            {"CWeightBalanceDlg",
             [this] {
                 return ReadyDialog<CWeightBalanceDlg>(std::make_unique<CWeightBalanceDlg>(),
                                                       [this](auto& dialog) { dialog.SetAircraft(&aircraft); });
             }},
        };
    }

    // These three are pointers because they can only be built once the base's SetUp has run, which
    // is after the fixture's constructor.
    std::unique_ptr<CAircraftList> aircraftList;
    std::unique_ptr<CAircraftProfiles> profiles;
    std::unique_ptr<CUserWaypointList> points;
    CPlainLanguagePrefs plainLanguage;
    // A weight of 2300 at an arm of 40, so the window opens with figures in its fields.
    CCGPoint cgPoint{2300, 40};
    // The station, the pilot and the user waypoint below keep their default values, so their
    // windows are measured with whatever an object without entries shows.
    CMomentArm station;
    CPilot pilot;
    CUserWaypoint userPoint;
    // Source of the airport records that AddLongestNamedAirports ranks.
    WashingtonLists washington;
    // Filled in SetUp and emptied in TearDown. CSelectWaypointDlg shows it directly, while the
    // emergency search hands out copies.
    CCoreList choices;
    // Being const, it can only be read by the window that gets its address.
    const CWaypoint airport{"KSEA", "SEATTLE-TACOMA", CChartPoint(47.4, -122.3), CWaypoint::kAirport, 16, 1, -1};
    CMasterWindList winds;
};

// The three names in the last argument are classes in the library's headers that have no row in
// Windows(). A class added there needs either a row or a place in this list.
TEST_F(PlanningWindowsFitTest, EveryWindowFitsALowScreen)
{
    // The aircraft editor's pages are in the table one by one.
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/planning-ui/ui",
                          {"CAircraftEditorPage", "CFormDlg", "CObjectListPage"});
}

// GoogleTest builds a new fixture for each test, so these windows start from fresh data, whatever
// the test above did to the aircraft or the trip.
TEST_F(PlanningWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
