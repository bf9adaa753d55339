// The GPS windows of the main window: the chart tab's GPS and NRST pages in
// the professional edition, chosen as the receiver starts and stops, and the
// GPS menu's satellite and raw data windows, each shown and hidden by its
// command and hidden when the receiver stops; the chart tab's Map Layers
// page beside them.

#include "DisplayMapPrefs.h"
#include "Edition.h"
#include "FakeMessageBox.h"
#include "GPSPrefs.h"
#include "GPSInformationDlg.h"
#include "GPSNearestDlg.h"
#include "GpsWindows.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "ProgramPrefs.h"
#include "PropertyGridCtrl.h"
#include "PropertySheetAppearance.h"
#include "PropertySheetXMWeather.h"
#include "RawDataViewDlg.h"
#include "RegistryProfile.h"
#include "SatlliteViewDlg.h"
#include "ShellFixture.h"
#include "TabChartLeftPane.h"
#include "WinApp.h"
#include "XMPanelInfoDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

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
        std::vector<std::string> mapLayerGroups;
    };
    const SCase cases[] = {{EDITION_MAPCRATE_PRO,
                            {"Route", "Map Layers", "GPS", "NRST"},
                            "NRST",
                            {"Appearance", "DUATS Weather Overlays", "Baron Weather Layers"}},
                           {EDITION_AURIFAL, {"Route", "Map Layers"}, "Route", {"Appearance", "DUATS Weather Overlays"}}};
    const CProgramPrefs prefs(folder);
    for (const SCase& c : cases) {
        g_nEdition = c.edition;
        CTabChartLeftPane pane(350, nullptr);
        std::vector<std::string> tabs;
        for (int i = 0; i < pane.GetTabs()->count(); ++i)
            tabs.push_back(pane.GetTabs()->tabText(i).toStdString());
        EXPECT_EQ(tabs, c.tabs);
        std::vector<std::string> groups;
        const CPropertyGridCtrl* grid = pane.GetMapLayers()->GetGrid();
        for (int i = 0; i < grid->GetPropertyCount(); ++i)
            groups.push_back(grid->GetProperty(i)->GetName());
        EXPECT_EQ(groups, c.mapLayerGroups);
        pane.OnAppNotify(NOTIFY_TRACK_LOG_507, nullptr);
        EXPECT_EQ(pane.GetTabs()->tabText(pane.GetTabs()->currentIndex()).toStdString(), c.afterStart);
        pane.OnAppNotify(NOTIFY_TRACK_LOG_508, nullptr);
        EXPECT_EQ(pane.GetTabs()->currentIndex(), 0);
        pane.OnAppNotify(NOTIFY_XM_STARTED, nullptr);
        EXPECT_EQ(pane.GetTabs()->currentIndex(), 1) << "the satellite weather shows the map layers";
    }
}

// Map Layers edits the program's own preferences: each change is saved and
// announced at once, and the rows follow a change made elsewhere.
TEST_F(GpsPages, MapLayersSavesAndAnnouncesEachChange)
{
    CWinApp app;
    NotifyRecorder heard;
    app.SetNotifyReceiver(&heard);
    const CProgramPrefs prefs(folder);
    std::filesystem::create_directories(std::filesystem::path(theAllPrefs->GetPrefsPath()).parent_path());
    CTabChartLeftPane pane(350, nullptr);
    ASSERT_NE(pane.GetMapLayers(), nullptr);
    auto* transparency = qobject_cast<QLineEdit*>(
        pane.GetMapLayers()->GetGrid()->GetValueEditor(CPropertySheetAppearance::kRouteLineTransRow));
    ASSERT_NE(transparency, nullptr);
    transparency->clear();
    QTest::keyClicks(transparency, "40");
    QTest::keyClick(transparency, Qt::Key_Return);
    EXPECT_EQ(theAllPrefs->GetDisplayMapPrefs()->GetRouteLineTrans(), 40);
    EXPECT_TRUE(std::filesystem::exists(theAllPrefs->GetPrefsPath()));
    EXPECT_EQ(heard.codes, std::vector<int>{NOTIFY_MAP_SETTINGS_CHANGED});

    theAllPrefs->GetDisplayMapPrefs()->SetRouteLineTrans(70);
    pane.OnAppNotify(NOTIFY_CHART_OPTIONS_CHANGED, nullptr);
    EXPECT_EQ(transparency->text(), "70");
}

// Every choice of every Map Layers list, picked from the list (typed into a
// list the pilot types in), is stored: the rows read back from the settings
// show it.
TEST_F(GpsPages, MapLayersStoresEveryChoiceOfEveryList)
{
    g_nEdition = EDITION_MAPCRATE_PRO;
    CWinApp app;
    const CProgramPrefs prefs(folder);
    std::filesystem::create_directories(std::filesystem::path(theAllPrefs->GetPrefsPath()).parent_path());
    CTabChartLeftPane pane(350, nullptr);
    ASSERT_NE(pane.GetMapLayers(), nullptr);
    const CPropertyGridCtrl* grid = pane.GetMapLayers()->GetGrid();
    const auto pick = [](QComboBox& box, int entry) {
        if (box.isEditable()) {
            box.lineEdit()->clear();
            QTest::keyClicks(box.lineEdit(), box.itemText(entry));
            QTest::keyClick(box.lineEdit(), Qt::Key_Return);
            return;
        }
        QTest::keyClick(&box, Qt::Key_Home);
        for (int down = 0; down < entry; ++down)
            QTest::keyClick(&box, Qt::Key_Down);
    };
    auto* show = qobject_cast<QComboBox*>(grid->GetValueEditor(CPropertySheetXMWeather::kShowRow));
    ASSERT_NE(show, nullptr);
    pick(*show, show->findText("On"));
    int picked = 0;
    for (QComboBox* box : grid->findChildren<QComboBox*>()) {
        if (box == show || !box->isEnabled())
            continue;
        for (int entry = 0; entry < box->count(); ++entry) {
            const QString text = box->itemText(entry);
            SCOPED_TRACE(box->objectName().toStdString() + " " + text.toStdString());
            pick(*box, entry);
            pane.OnAppNotify(NOTIFY_CHART_OPTIONS_CHANGED, nullptr);
            EXPECT_EQ(box->currentText(), text);
            ++picked;
        }
    }
    EXPECT_GT(picked, 60);
}

// A change that cannot be written is in force for the run only: the pilot is
// told once, not at every further change while the file stays unwritable.
TEST_F(GpsPages, MapLayersSaysOnceWhenItsChangeCannotBeSaved)
{
    CWinApp app;
    auto boxes = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* shown = boxes.get();
    app.SetMessageBox(std::move(boxes));
    NotifyRecorder heard;
    app.SetNotifyReceiver(&heard);
    const CProgramPrefs prefs(folder);
    // A folder standing where the preferences file goes.
    const std::filesystem::path prefsPath = theAllPrefs->GetPrefsPath();
    std::filesystem::create_directories(prefsPath);
    CTabChartLeftPane pane(350, nullptr);
    auto* transparency = qobject_cast<QLineEdit*>(
        pane.GetMapLayers()->GetGrid()->GetValueEditor(CPropertySheetAppearance::kRouteLineTransRow));
    ASSERT_NE(transparency, nullptr);
    const auto enter = [transparency](const char* value) {
        transparency->clear();
        QTest::keyClicks(transparency, value);
        QTest::keyClick(transparency, Qt::Key_Return);
    };
    enter("40");
    enter("50");
    EXPECT_EQ(theAllPrefs->GetDisplayMapPrefs()->GetRouteLineTrans(), 50);
    ASSERT_EQ(shown->Shown().size(), 1u);
    EXPECT_NE(shown->Shown()[0].text.find(prefsPath.string()), std::string::npos) << shown->Shown()[0].text;
    EXPECT_EQ(heard.codes, (std::vector<int>{NOTIFY_MAP_SETTINGS_CHANGED, NOTIFY_MAP_SETTINGS_CHANGED}));

    // Once a save succeeds again, a later failure is news again.
    std::filesystem::remove(prefsPath);
    enter("60");
    EXPECT_TRUE(std::filesystem::is_regular_file(prefsPath));
    std::filesystem::remove(prefsPath);
    std::filesystem::create_directories(prefsPath);
    enter("70");
    EXPECT_EQ(shown->Shown().size(), 2u);
    std::filesystem::remove(prefsPath);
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
