// The GPS windows of the main window: the chart tab's GPS and NRST pages in
// the professional edition, chosen as the receiver starts and stops, and the
// GPS menu's satellite and raw data windows, each shown and hidden by its
// command and hidden when the receiver stops.

#include "Edition.h"
#include "GPSPrefs.h"
#include "GPSInformationDlg.h"
#include "GPSNearestDlg.h"
#include "GpsWindows.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RawDataViewDlg.h"
#include "RegistryProfile.h"
#include "SatlliteViewDlg.h"
#include "ShellFixture.h"
#include "TabChartLeftPane.h"

#include <QTabWidget>

namespace {

class GpsPages : public ShellFixture {
protected:
    void TearDown() override
    {
        g_nEdition = EDITION_AURIFAL;
        ShellFixture::TearDown();
    }
};

TEST_F(GpsPages, TheProfessionalEditionShowsTheNearestPageWhileTheGpsRuns)
{
    struct SCase {
        int edition;
        std::vector<std::string> tabs;
        std::string afterStart;
    };
    const SCase cases[] = {{EDITION_MAPCRATE_PRO, {"Route", "GPS", "NRST"}, "NRST"},
                           {EDITION_AURIFAL, {"Route"}, "Route"}};
    for (const SCase& c : cases) {
        g_nEdition = c.edition;
        CTabChartLeftPane pane(350, nullptr);
        std::vector<std::string> tabs;
        for (int i = 0; i < pane.GetTabs()->count(); ++i)
            tabs.push_back(pane.GetTabs()->tabText(i).toStdString());
        EXPECT_EQ(tabs, c.tabs);
        pane.OnAppNotify(NOTIFY_TRACK_LOG_507, nullptr);
        EXPECT_EQ(pane.GetTabs()->tabText(pane.GetTabs()->currentIndex()).toStdString(), c.afterStart);
        pane.OnAppNotify(NOTIFY_TRACK_LOG_508, nullptr);
        EXPECT_EQ(pane.GetTabs()->currentIndex(), 0);
    }
}

TEST_F(GpsPages, TheMenuCommandsShowAndHideTheirWindowsAndRememberIt)
{
    CRegistryProfile profile((folder / "profile.ini").string());
    CGPSPrefs receiver(&profile);
    receiver.SetDataSource(CMovingMapCtrl::Nmea);   // the route simulation shows neither window
    CMovingMapCtrl gps(profile);
    gps.SetGPSPrefs(&receiver);
    CGpsWindows windows(&gps, &profile);
    ASSERT_TRUE(windows.HasCommand(CGpsWindows::kRawDataViewCommand));
    EXPECT_FALSE(CGpsWindows(nullptr, nullptr).HasCommand(CGpsWindows::kSatelliteViewCommand));

    EXPECT_TRUE(windows.OnCommand(CGpsWindows::kRawDataViewCommand));
    EXPECT_TRUE(windows.GetRawDataView()->isVisible());
    EXPECT_TRUE(gps.GetShowRawData());
    EXPECT_TRUE(windows.OnCommand(CGpsWindows::kSatelliteViewCommand));
    EXPECT_TRUE(windows.GetSatelliteView()->isVisible());
    EXPECT_TRUE(windows.OnCommand(CGpsWindows::kRawDataViewCommand));
    EXPECT_FALSE(windows.GetRawDataView()->isVisible());
    EXPECT_FALSE(gps.GetShowRawData());

    // Stopping the GPS hides them but keeps the choice for the next start.
    windows.OnAppNotify(NOTIFY_GPS_STOPPED, nullptr);
    EXPECT_FALSE(windows.GetSatelliteView()->isVisible());
    EXPECT_TRUE(gps.GetShowSatView());
}

} // namespace
