// The planning dialogs reached from the running main window's menus: Weight
// & Balance over the trip's aircraft, checked on a screenshot, and the
// aircraft list that Edit/Aircraft shows on the Preferences dialog's page.

#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftListDlg.h"
#include "AppGlobals.h"
#include "CGPoint.h"
#include "ChartDot.h"
#include "EntireRouteList.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "MainFrame.h"
#include "MenuEntryPicker.h"
#include "ModalAnswer.h"
#include "MomentArm.h"
#include "PrefsDlg.h"
#include "ProgramPrefs.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "ShellFixture.h"
#include "WinApp.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class PlanningMenuTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CWinApp>();
        app->SetRegistryKey("Aurifal");
        app->SetMessageBox(std::make_unique<CFakeMessageBox>());
        auto fileDialog = std::make_unique<CFakeFileDialog>();
        files = fileDialog.get();
        app->SetFileDialog(std::move(fileDialog));
        WriteWholeFile(folder / "docs/Aircraft/N172.acft", "<Aircraft/>");
        // Edit/Aircraft opens the Preferences dialog, which needs the
        // preferences and their folders.
        programPrefs = std::make_unique<CProgramPrefs>(folder);
        aircraft = std::make_unique<CAircraftList>(folder.string() + "/docs/");
        CAircraft& skyhawk = *aircraft->GetAircraft(0);
        skyhawk.SetDescription("Skyhawk");
        for (const auto& [name, weight, arm] : {std::tuple{"Pilot", 170.0, 37.0}, {"Fuel", 240.0, 48.0},
                                                {"Baggage", 50.0, 95.0}}) {
            auto* station = new CMomentArm;
            station->SetName(name);
            station->SetInches(arm);
            station->InitWeight(weight);
            skyhawk.GetMomentArms().Add(station);
        }
        for (const auto& [weight, arm] : {std::pair{0.0, 35.0}, {0.0, 60.0}, {700.0, 60.0}, {700.0, 35.0}})
            skyhawk.GetEnvelope().Add(new CCGPoint(weight, arm));
        g_pAircraftList = aircraft.get();
        trip = std::make_unique<CEntireRouteList>(*app->GetProfile(), aircraft.get());
        doc = std::make_unique<CQzEngineDoc>(trip.get(), app->GetProfile(), aircraft.get(), folder.string() + "/",
                                             folder.string() + "/");
        ShellGlobals().documentsFolder = folder.string() + "/docs/";
        frame = std::make_unique<CMainFrame>();
        frame->GetView()->SetDocument(doc.get());
        frame->InitialUpdateFrame();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        trip.reset();
        g_pAircraftList = nullptr;
        aircraft.reset();
        programPrefs.reset();
        app.reset();
        ShellFixture::TearDown();
    }

    void PickMenuEntry(const QString& popup, UINT id, const std::function<void(QWidget*)>& answer) const
    {
        ::PickMenuEntry(*frame, popup, id, answer);
    }

    std::unique_ptr<CWinApp> app;
    CFakeFileDialog* files = nullptr;
    std::unique_ptr<CProgramPrefs> programPrefs;
    std::unique_ptr<CAircraftList> aircraft;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CQzEngineDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PlanningMenuTest, WeightAndBalanceOpensOnTheTripsAircraftAndShowsThePointInside)
{
    PickMenuEntry("Route", 32847, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Weight & Balance");
        const QImage screenshot = dialog->grab().toImage();
        screenshot.save(QString::fromStdString((folder / "weight-balance.png").string()));
        // The chart stands beside the grid; the legend's dots are below both.
        const QWidget* grid = dialog->findChild<QWidget*>(QStringLiteral("2001"));
        ASSERT_NE(grid, nullptr);
        const QImage chartRow = screenshot.copy(0, 0, screenshot.width(), grid->geometry().bottom());
        EXPECT_TRUE(DotInsideEnvelope(chartRow, kLoadedDot));
        EXPECT_TRUE(DotInsideEnvelope(chartRow, kZeroFuelDot));
        QTest::mouseClick(dialog->findChild<QWidget*>(QString::number(IDOK)), Qt::LeftButton);
    });
}

TEST_F(PlanningMenuTest, EditAircraftOpensThePreferencesOnTheProfilesWithTheTripsInBold)
{
    PickMenuEntry("Edit", 32787, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Preferences");
        auto* tabs = dialog->findChild<QTabBar*>(QString::number(CPrefsDlg::kTabId));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Aircraft");
        auto* list = dialog->findChild<QListWidget*>(QString::number(CAircraftListDlg::kListId));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Skyhawk  ()");
        EXPECT_GT(list->item(0)->font().weight(), QFont::Normal);
        // A new profile is proposed in the documents' aircraft folder.
        QTest::mouseClick(dialog->findChild<QWidget*>(QString::number(CAircraftListDlg::kAddId)), Qt::LeftButton);
        ASSERT_EQ(files->Asked().size(), 1u);
        EXPECT_EQ(files->Asked()[0].request.folder, folder.string() + "/docs/Aircraft");
        dialog->close();
    });
}

} // namespace
