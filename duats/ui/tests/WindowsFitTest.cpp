// Every window of the DUATS library opens on a 1280 x 720 screen: each
// request form of the dialog table and each other window, made as the
// program makes it. The table is checked against the library's headers, so a
// new window cannot go unmeasured.
#include "AccessCodeDlg.h"
#include "AircraftList.h"
#include "DFlightPlanner.h"
#include "DUATSCommandDlg.h"
#include "DWeatherGraphics.h"
#include "DuatsDialogTable.h"
#include "DuatsFlightPlannerDlg.h"
#include "DuatsRequestDlg.h"
#include "DuatsUiFixture.h"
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

namespace {

class DuatsWindowsFitTest : public DuatsUiTest {
protected:
    void SetUp() override
    {
        DuatsUiTest::SetUp();
        pilots = std::make_unique<CPilotList>((m_scratch / "pilots").string());
        aircraftList = std::make_unique<CAircraftList>(m_dataFolder);
        planner = std::make_unique<CDFlightPlanner>(m_profile.get(), aircraftList.get(), m_trip.get());
        firstLogon = std::make_unique<CFirstTimeLogon>(m_trip.get(), pilots.get(), &m_pilot);
        graphics = std::make_unique<CDWeatherGraphics>(m_appFolder, m_dataFolder);
    }

    // A dialog made ready as the program opens it, given first what it edits.
    template <class Dialog>
    static std::unique_ptr<QWidget> Ready(std::unique_ptr<Dialog> dialog,
                                          const std::function<void(Dialog&)>& give = {})
    {
        if (give)
            give(*dialog);
        dialog->Create();
        return dialog;
    }

    struct SWindow {
        const char* className;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    std::vector<SWindow> Windows()
    {
        return {
            {"CAccessCodeDlg", [this] { return Ready(std::make_unique<CAccessCodeDlg>(&m_pilot)); }},
            {"CDUATSCommandDlg",
             [this] {
                 CDUATSCommandDlg::SContext context;
                 context.trip = m_trip.get();
                 context.pending = &pending;
                 context.folders = m_folders;
                 return Ready(std::make_unique<CDUATSCommandDlg>(context));
             }},
            {"CDuatsFlightPlannerDlg",
             [this] {
                 return Ready<CDuatsFlightPlannerDlg>(std::make_unique<CDuatsFlightPlannerDlg>(aircraftList.get()),
                                                      [this](auto& dialog) {
                                                          dialog.SetRequest(planner.get());
                                                          dialog.SetTrip(m_trip.get());
                                                      });
             }},
            {"CDuatsFirstTimeLogonDlg",
             [this] {
                 return Ready<CDuatsFirstTimeLogonDlg>(std::make_unique<CDuatsFirstTimeLogonDlg>(),
                                                       [this](auto& dialog) { dialog.SetRequest(firstLogon.get()); });
             }},
            {"CDuatsLookupCodeDlg",
             [this] {
                 return Ready<CDuatsLookupCodeDlg>(std::make_unique<CDuatsLookupCodeDlg>(),
                                                   [this](auto& dialog) { dialog.SetRequest(&lookup); });
             }},
            {"CDuatsWeatherGraphicsDlg",
             [this] {
                 return Ready<CDuatsWeatherGraphicsDlg>(std::make_unique<CDuatsWeatherGraphicsDlg>(),
                                                        [this](auto& dialog) { dialog.SetRequest(graphics.get()); });
             }},
        };
    }

    std::unique_ptr<CPilotList> pilots;
    std::unique_ptr<CAircraftList> aircraftList;
    std::unique_ptr<CDFlightPlanner> planner;
    std::unique_ptr<CFirstTimeLogon> firstLogon;
    std::unique_ptr<CDWeatherGraphics> graphics;
    CLookupCode lookup;
    CPendingList pending;
};

TEST_F(DuatsWindowsFitTest, EveryWindowFitsALowScreen)
{
    std::set<std::string> measured;
    for (const auto& window : Windows()) {
        SCOPED_TRACE(window.className);
        measured.insert(window.className);
        const std::unique_ptr<QWidget> made = window.make();
        EXPECT_TRUE(FitsLowScreen(*made));
    }
    // Each request form is one table of the request dialog.
    int forms = 0;
    for (int typeId = 0; typeId < 64; ++typeId)
        if (const SDuatsDialogTable* table = FindDuatsDialogTable(typeId)) {
            SCOPED_TRACE(table->title);
            CDuatsRequestDlg form(*table, nullptr);
            EXPECT_TRUE(FitsLowScreen(form));
            ++forms;
        }
    EXPECT_GE(forms, 10);
    measured.insert("CDuatsRequestDlg");
    EXPECT_EQ(WindowClassesDeclaredIn(std::string(qz::SourceDir()) + "/duats/ui", {"CDialog", "QDialog"}), measured)
        << "a window of the library is missing from the table above";
}

} // namespace
