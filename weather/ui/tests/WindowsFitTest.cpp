// Every window of the weather library opens on a 1280 x 720 screen, filled
// with a briefing's reports; the table is checked against the library's
// headers, so a new window cannot go unmeasured.
#include "CutTexts.h"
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

namespace
{

// GoogleTest builds a new fixture for each test, so both tests below start from freshly parsed
// reports and their own lists.
class WeatherWindowsFitTest : public InstalledAirportsTest
{
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        // The identifier matches the station in the report below, and 47.5, -122.5 is the same
        // point the METAR window is centred on, so the two must be changed together.
        InstallAirports("KSEA,SEA,SEATTLE-TACOMA,,47.5,-122.5,433,15,11900,0\n");
        // A long report gives the window many groups to show: 18025G38KT alone carries direction
        // 180, speed 25 and gust 38, followed by visibility, runway range, weather, two cloud
        // layers and remarks.
        std::string briefing = "  ***  Surface Observations  ***\r\n"
                               "SPECI KSEA 121753Z 18025G38KT 1/4SM R16L/P6000FT +TSRAGR BR BKN004 OVC012CB 15/14 "
                               "A2991 RMK AO2 PK WND 19045/1740 TSB40 PRESRR\r\n"
                               "*** end\r\n";
        briefing.push_back('\0');
        // Only a bare pointer is passed, without a length. The buffer and the CProcessDuats
        // temporary are gone once SetUp returns, so nothing kept in metars may point into them.
        metars.ParseDuatsReply(CProcessDuats(briefing.data()));
    }

    // Pairs each class name with a function that builds a new window when called. The functions
    // capture this and hand out addresses of fixture members, so the table must not outlive the
    // test. A new window needs a row here.
    std::vector<SWindowToMeasure> Windows()
    {
        return {
            {"CMetarListDlg",
             [this] {
                 return ReadyDialog<CMetarListDlg>(std::make_unique<CMetarListDlg>(&metars),
                                                   [](auto& dialog) { dialog.SetCenter(CChartPoint(47.5, -122.5)); });
             }},
            {"CSelectNexradDlg", [this] { return ReadyDialog(std::make_unique<CSelectNexradDlg>(FolderAt(""))); }},
            {"CSessionCompleteDlg",
             [] {
                 return ReadyDialog<CSessionCompleteDlg>(std::make_unique<CSessionCompleteDlg>(),
                                                         [](auto& dialog) { dialog.SetHasBriefing(true); });
             }},
            {"CTFRDlg", [this] { return ReadyDialog(std::make_unique<CTFRDlg>(&tfrs, 0)); }},
            {"CTimeZoneDlg",
             [this] {
                 // Both targets are fixture members because the dialog leaves this lambda, and
                 // pointers to locals would dangle by then.
                 return ReadyDialog<CTimeZoneDlg>(std::make_unique<CTimeZoneDlg>(),
                                                  [this](auto& dialog) { dialog.SetTarget(&zone, &otherZone); });
             }},
            {"CWindAltitudeDlg", [this] { return ReadyDialog(std::make_unique<CWindAltitudeDlg>(&mapPrefs)); }},
            {"CWindListDlg", [this] { return ReadyDialog(std::make_unique<CWindListDlg>(&winds)); }},
            {"CXMSigmetDlg", [this] { return ReadyDialog(std::make_unique<CXMSigmetDlg>(&store)); }},
            {"CXMAirmetDlg", [this] { return ReadyDialog(std::make_unique<CXMAirmetDlg>(&store)); }},
            {"CXMStatusMainDlg", [this] { return ReadyDialog(std::make_unique<CXMStatusMainDlg>(&store)); }},
        };
    }

    // The windows are given pointers to these members, which therefore have to outlive them.
    CMetarList metars;
    CTFRList tfrs;
    CMasterWindList winds;
    CDuatsMapPrefs mapPrefs;
    CXMCurrent store;
    int zone = 0;
    std::string otherZone;
};

TEST_F(WeatherWindowsFitTest, EveryWindowFitsALowScreen)
{
    // The advisory lists' common base is no window of its own.
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/weather/ui", {"CXMAdvisoryDlg"});
}

TEST_F(WeatherWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
