// The planning dialogs reached from the running main window's menus: Weight
// & Balance over the trip's aircraft, checked on a screenshot, and the
// aircraft list that Edit/Aircraft shows on the Preferences dialog's page.

#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftListDlg.h"
#include "AppGlobals.h"
#include "CGPoint.h"
#include "ChartDot.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "MomentArm.h"
#include "PrefsDlg.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

// Runs the main window over a list that holds one aircraft, Skyhawk. The fixture owns the list,
// while g_pAircraftList and the open document are given plain pointers to it, so it has to be
// filled before the window is made and outlive it.
class PlanningMenuTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        UseFakeFileDialog();
        // Must be on disk before the list is built over docs, because entry 0 of that list is
        // dereferenced right after.
        WriteWholeFile(folder / "docs/Aircraft/N172.acft", "<Aircraft/>");
        // Edit/Aircraft opens the Preferences dialog, which needs the
        // preferences and their folders.
        LoadProgramPrefs();
        aircraft = std::make_unique<CAircraftList>(folder.string() + "/docs/");
        CAircraft& skyhawk = *aircraft->GetAircraft(0);
        skyhawk.SetDescription("Skyhawk");
        // The loads give 170*37 + 240*48 + 50*95 = 22560 over 460, an arm of about 49.0. Without
        // Fuel it is 11040 over 220, about 50.2. Both points lie well inside the envelope set
        // below, which the screenshot test relies on.
        for (const auto& [name, weight, arm] : {std::tuple{"Pilot", 170.0, 37.0}, {"Fuel", 240.0, 48.0},
                                                {"Baggage", 50.0, 95.0}}) {
            auto* station = new CMomentArm;
            station->SetName(name);
            station->SetInches(arm);
            station->InitWeight(weight);
            skyhawk.GetMomentArms().Add(station);
        }
        // The corners go round the rectangle in order, arms 35 to 60 and weights 0 to 700. Another
        // order would make the outline cross itself.
        for (const auto& [weight, arm] : {std::pair{0.0, 35.0}, {0.0, 60.0}, {700.0, 60.0}, {700.0, 35.0}})
            skyhawk.GetEnvelope().Add(new CCGPoint(weight, arm));
        g_pAircraftList = aircraft.get();
        OpenDocument(aircraft.get());
        ShellGlobals().documentsFolder = folder.string() + "/docs/";
        MakeFrame();
        ShowFrame();
    }
    void TearDown() override
    {
        // The window goes first, then the global pointer, then the list, so that nothing still
        // open points at a freed aircraft.
        CloseMainWindow();
        g_pAircraftList = nullptr;
        aircraft.reset();
        MainWindowFixture::TearDown();
    }

    std::unique_ptr<CAircraftList> aircraft;
};

TEST_F(PlanningMenuTest, WeightAndBalanceOpensOnTheTripsAircraftAndShowsThePointInside)
{
    // The function is handed the opened dialog and has to close it itself, here with OK at its
    // end. An ASSERT_ that fails leaves only this function, not the test.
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
        // The fixture sets a description and no other text, so the brackets stay empty.
        EXPECT_EQ(list->item(0)->text(), "Skyhawk  ()");
        EXPECT_GT(list->item(0)->font().weight(), QFont::Normal);
        // A new profile is proposed in the documents' aircraft folder.
        QTest::mouseClick(dialog->findChild<QWidget*>(QString::number(CAircraftListDlg::kAddId)), Qt::LeftButton);
        // The fake file dialog records the request instead of showing a window, so the folder can
        // be read as soon as the click returns.
        ASSERT_EQ(files->Asked().size(), 1u);
        EXPECT_EQ(files->Asked()[0].request.folder, folder.string() + "/docs/Aircraft");
        dialog->close();
    });
}

} // namespace
