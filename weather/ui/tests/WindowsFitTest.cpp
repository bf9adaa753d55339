// Every window of the weather library opens on a 1280 x 720 screen, filled
// with a briefing's reports; the table is checked against the library's
// headers, so a new window cannot go unmeasured.
#include "DuatsMapPrefs.h"
#include "InstalledAirportsFixture.h"
#include "MasterWindList.h"
#include "MetarList.h"
#include "MetarListDlg.h"
#include "ProcessDuats.h"
#include "QzPaths.h"
#include "SelectNexradDlg.h"
#include "SessionCompleteDlg.h"
#include "TFRDlg.h"
#include "TFRList.h"
#include "TimeZoneDlg.h"
#include "WindAltitudeDlg.h"
#include "WindListDlg.h"
#include "WindowFit.h"
#include "XMAdvisoryDlg.h"
#include "XMCurrent.h"
#include "XMStatusMainDlg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class WeatherWindowsFitTest : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        InstallAirports("KSEA,SEA,SEATTLE-TACOMA,,47.5,-122.5,433,15,11900,0\n");
        std::string briefing = "  ***  Surface Observations  ***\r\n"
                               "SPECI KSEA 121753Z 18025G38KT 1/4SM R16L/P6000FT +TSRAGR BR BKN004 OVC012CB 15/14 "
                               "A2991 RMK AO2 PK WND 19045/1740 TSB40 PRESRR\r\n"
                               "*** end\r\n";
        briefing.push_back('\0');
        metars.ParseDuatsReply(CProcessDuats(briefing.data()));
    }

    // A dialog made ready as the program opens it, given first what it shows.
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
            {"CMetarListDlg",
             [this] {
                 return Ready<CMetarListDlg>(std::make_unique<CMetarListDlg>(&metars),
                                             [](auto& dialog) { dialog.SetCenter(CChartPoint(47.5, -122.5)); });
             }},
            {"CSelectNexradDlg", [this] { return Ready(std::make_unique<CSelectNexradDlg>(FolderAt(""))); }},
            {"CSessionCompleteDlg",
             [] {
                 return Ready<CSessionCompleteDlg>(std::make_unique<CSessionCompleteDlg>(),
                                                   [](auto& dialog) { dialog.SetHasBriefing(true); });
             }},
            {"CTFRDlg", [this] { return Ready(std::make_unique<CTFRDlg>(&tfrs, 0)); }},
            {"CTimeZoneDlg",
             [this] {
                 return Ready<CTimeZoneDlg>(std::make_unique<CTimeZoneDlg>(),
                                            [this](auto& dialog) { dialog.SetTarget(&zone, &otherZone); });
             }},
            {"CWindAltitudeDlg", [this] { return Ready(std::make_unique<CWindAltitudeDlg>(&mapPrefs)); }},
            {"CWindListDlg", [this] { return Ready(std::make_unique<CWindListDlg>(&winds)); }},
            {"CXMSigmetDlg", [this] { return Ready(std::make_unique<CXMSigmetDlg>(&store)); }},
            {"CXMAirmetDlg", [this] { return Ready(std::make_unique<CXMAirmetDlg>(&store)); }},
            {"CXMStatusMainDlg", [this] { return Ready(std::make_unique<CXMStatusMainDlg>(&store)); }},
        };
    }

    CMetarList metars;
    CTFRList tfrs;
    CMasterWindList winds;
    CDuatsMapPrefs mapPrefs;
    CXMCurrent store;
    int zone = 0;
    std::string otherZone;
};

// The advisory lists' common base is no window of its own.
const std::set<std::string> kWindowBases = {"CXMAdvisoryDlg"};

TEST_F(WeatherWindowsFitTest, EveryWindowFitsALowScreen)
{
    std::set<std::string> measured = kWindowBases;
    for (const auto& window : Windows()) {
        SCOPED_TRACE(window.className);
        measured.insert(window.className);
        const std::unique_ptr<QWidget> made = window.make();
        EXPECT_TRUE(FitsLowScreen(*made));
    }
    EXPECT_EQ(WindowClassesDeclaredIn(std::string(qz::SourceDir()) + "/weather/ui", {"CDialog", "QDialog"}), measured)
        << "a window of the library is missing from the table above";
}

} // namespace
