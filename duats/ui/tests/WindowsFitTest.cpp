// Every window of the DUATS library opens on a 1280 x 720 screen: each
// request form of the dialog table and each other window, made as the
// program makes it. The table is checked against the library's headers, so a
// new window cannot go unmeasured.
#include "AccessCodeDlg.h"
#include "AircraftList.h"
#include "CutTexts.h"
#include "DFlightPlanner.h"
#include "DUATSCommandDlg.h"
#include "DuatsDialogTable.h"
#include "DuatsFlightPlannerDlg.h"
#include "DuatsRequestDlg.h"
#include "DuatsUiFixture.h"
#include "DWeatherGraphics.h"
#include "FirstTimeLogon.h"
#include "FirstTimeLogonDlg.h"
#include "LookupCode.h"
#include "LookupCodeDlg.h"
#include "PendingList.h"
#include "PilotList.h"
#include "QzPaths.h"
#include "WeatherGraphicsDlg.h"
#include "WindowFit.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{

// Owns the requests and lists that the dialogs point to. The functions returned by Windows()
// capture this fixture, so they may run only while a test body is active.
class DuatsWindowsFitTest : public DuatsUiTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the objects below are built from its folders, profile and
        // trip.
        DuatsUiTest::SetUp();
        pilots = std::make_unique<CPilotList>((m_scratch / "pilots").string());
        aircraftList = std::make_unique<CAircraftList>(m_dataFolder);
        // The planner takes a plain pointer to the aircraft list, so the list has to be made
        // before it.
        planner = std::make_unique<CDFlightPlanner>(m_profile.get(), aircraftList.get(), m_trip.get());
        firstLogon = std::make_unique<CFirstTimeLogon>(m_trip.get(), pilots.get(), &m_pilot);
        graphics = std::make_unique<CDWeatherGraphics>(m_appFolder, m_dataFolder);
    }
    void TearDown() override
    {
        // The logon request was given the pilot list, so it is dropped before that list is
        // emptied.
        firstLogon.reset();
        pilots->DeleteAll();   // the list does not own its pilots
        DuatsUiTest::TearDown();
    }

    // Pairs each class name with a function that makes the window. Calling this builds no dialog
    // yet, so a test can call it again just to count the entries. The names are plain strings, and
    // a renamed class needs its string changed too.
    std::vector<SWindowToMeasure> Windows()
    {
        return {
            {"CAccessCodeDlg", [this] { return ReadyDialog(std::make_unique<CAccessCodeDlg>(&m_pilot)); }},
            {"CDUATSCommandDlg",
             [this] {
                 // The context points at fixture members, which outlive the dialog. The context
                 // itself lasts only for this call.
                 CDUATSCommandDlg::SContext context;
                 context.trip = m_trip.get();
                 context.pending = &pending;
                 context.folders = m_folders;
                 return ReadyDialog(std::make_unique<CDUATSCommandDlg>(context));
             }},
            {"CDuatsFlightPlannerDlg",
             [this] {
                 // The dialog gets the same aircraft list that the planner was built with, so both
                 // work on one set of aircraft. The second function fills in the request and the
                 // trip once the dialog object exists.
                 return ReadyDialog<CDuatsFlightPlannerDlg>(
                     std::make_unique<CDuatsFlightPlannerDlg>(aircraftList.get()), [this](auto& dialog) {
                         dialog.SetRequest(planner.get());
                         dialog.SetTrip(m_trip.get());
                     });
             }},
            {"CDuatsFirstTimeLogonDlg",
             [this] {
                 return ReadyDialog<CDuatsFirstTimeLogonDlg>(
                     std::make_unique<CDuatsFirstTimeLogonDlg>(),
                     [this](auto& dialog) { dialog.SetRequest(firstLogon.get()); });
             }},
            {"CDuatsLookupCodeDlg",
             [this] {
                 return ReadyDialog<CDuatsLookupCodeDlg>(std::make_unique<CDuatsLookupCodeDlg>(),
                                                         [this](auto& dialog) { dialog.SetRequest(&lookup); });
             }},
            {"CDuatsWeatherGraphicsDlg",
             [this] {
                 return ReadyDialog<CDuatsWeatherGraphicsDlg>(
                     std::make_unique<CDuatsWeatherGraphicsDlg>(),
                     [this](auto& dialog) { dialog.SetRequest(graphics.get()); });
             }},
        };
    }

    // Members are destroyed in reverse order, so the planner goes before the aircraft list it was
    // given. Keep the lists above their users.
    std::unique_ptr<CPilotList> pilots;
    std::unique_ptr<CAircraftList> aircraftList;
    std::unique_ptr<CDFlightPlanner> planner;
    std::unique_ptr<CFirstTimeLogon> firstLogon;
    std::unique_ptr<CDWeatherGraphics> graphics;
    CLookupCode lookup;
    CPendingList pending;
};

// The windows with every request form, each one table of the request dialog.
std::vector<SWindowToMeasure> WithEveryRequestForm(std::vector<SWindowToMeasure> windows)
{
    // Probes type ids 0 to 63 and skips those without a table. A form with id 64 or higher needs a
    // larger limit here. All these entries share one class name, so the table's title tells them
    // apart.
    for (int typeId = 0; typeId < 64; ++typeId)
        if (const SDuatsDialogTable* table = FindDuatsDialogTable(typeId))
            windows.push_back({"CDuatsRequestDlg",
                               [table] { return std::make_unique<CDuatsRequestDlg>(*table, nullptr); }, table->title});
    return windows;
}

TEST_F(DuatsWindowsFitTest, EveryWindowFitsALowScreen)
{
    const std::vector<SWindowToMeasure> windows = WithEveryRequestForm(Windows());
    // Guards against a lookup that finds nothing, which would let the test pass without measuring
    // the forms. With the six windows listed above, at least 16 entries are needed.
    ASSERT_GE(windows.size(), Windows().size() + 10);
    // The folder is where the library's headers are looked up for the check against the list.
    ExpectEveryWindowFits(windows, std::string(qz::SourceDir()) + "/duats/ui");
}

TEST_F(DuatsWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(WithEveryRequestForm(Windows()));
}

} // namespace
