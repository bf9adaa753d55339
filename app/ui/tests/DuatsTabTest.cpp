// The DUATS tab as a pilot reaches it: the command window in the tab's left
// pane, a request prepared in its dialog and queued for the next Connect.

#include "AppGlobals.h"
#include "DUATSCommandDlg.h"
#include "DuatsCommands.h"
#include "DuatsShellContext.h"
#include "FakeMessageBox.h"
#include "MainFrame.h"
#include "ModalAnswer.h"
#include "PageTabOpener.h"
#include "PendingList.h"
#include "PilotList.h"
#include "PrefsCommands.h"
#include "PrefsDlg.h"
#include "ProgramPrefs.h"
#include "QzEngineView.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabBarWnd.h"
#include "TabBriefingLeftPane.h"
#include "TabConfigBaseObject.h"
#include "TabConfigList.h"
#include "WinApp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// How many pixels of the picture are dark enough to be text.
int DarkPixels(const QImage& shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += qGray(shot.pixel(x, y)) < 96;
    return count;
}

// Shows the main window on its DUATS tab, as a pilot clicks it; the tab's
// command window, or null.
CDUATSCommandDlg* OpenDuatsTab(CMainFrame& frame)
{
    frame.resize(1200, 800);
    frame.InitialUpdateFrame();
    frame.show();
    CSplitWnd* panel = OpenPageTab(frame, "DUATS");
    auto* pane = panel ? dynamic_cast<CTabBriefingLeftPane*>(panel->GetFirstPane()) : nullptr;
    return pane ? pane->GetCommandWindow() : nullptr;
}

} // namespace

TEST_F(ShellFixture, DuatsTabQueuesARequestFromItsCommandWindow)
{
    CWinApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    CPendingList pending;
    ShellGlobals().pending = &pending;
    CMainFrame frame;
    CDUATSCommandDlg* window = OpenDuatsTab(frame);
    ASSERT_NE(window, nullptr);
    auto* services = qobject_cast<QListWidget*>(window->GetDlgItem(CDUATSCommandDlg::kServicesId));
    ASSERT_EQ(services->count(), CDUATSCommandDlg::kServiceCount);
    EXPECT_FALSE(frame.RouteUpdateCommandUI(CDuatsCommands::kConnectCommand).IsEnabled());

    // The services list as the pilot sees it: its names are drawn.
    ASSERT_TRUE(services->isVisible());
    EXPECT_GT(DarkPixels(services->grab().toImage()), 500);

    services->setCurrentRow(1);   // Encode/Decode
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = static_cast<CDialog*>(modal);
        EXPECT_EQ(dialog->windowTitle(), "Encode/Decode");
        EXPECT_GT(DarkPixels(dialog->grab().toImage()), 300);
        qobject_cast<QComboBox*>(dialog->GetDlgItem(1039))->setEditText("N123AB");
        qobject_cast<QLineEdit*>(dialog->GetDlgItem(1043))->setText("SEA PDX");
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->GetDlgItem(IDOK)), Qt::LeftButton);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the request was refused";
            dialog->close();
        }
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(window->GetDlgItem(CDUATSCommandDlg::kAddId)), Qt::LeftButton);

    ASSERT_EQ(pending.GetSize(), 1);
    auto* queued = qobject_cast<QListWidget*>(window->GetDlgItem(CDUATSCommandDlg::kPendingId));
    ASSERT_EQ(queued->count(), 1);
    EXPECT_EQ(queued->item(0)->text(), "Encode/Decode");
    EXPECT_TRUE(window->GetDlgItem(CDUATSCommandDlg::kConnectId)->isEnabled());
    EXPECT_TRUE(frame.RouteUpdateCommandUI(CDuatsCommands::kConnectCommand).IsEnabled());
    pending.DeleteAll();
}

// The product list and chart catalogues come from the Services tree of the
// data root when the program's own folder has none, as the program's other
// service files do.
TEST_F(ShellFixture, DuatsWindowsReadTheirListsFromTheServicesTree)
{
    const std::filesystem::path program = folder / "program";
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(data / "Services" / "DUATS" / "Graphics");
    ShellGlobals().programFolder = program.string() + "/";
    ShellGlobals().dataRoot = data.string() + "/";
    EXPECT_EQ(MakeDuatsCommandWindowContext().folders.applicationFolder, ShellGlobals().dataRoot);

    std::filesystem::create_directories(program / "Services");
    EXPECT_EQ(MakeDuatsCommandWindowContext().folders.applicationFolder, ShellGlobals().programFolder);
}

// An access code typed at a log-on whose pilot file cannot be written (the
// data root is only read) stays with the pilot for the run, and the pilot is
// told; the program goes on.
TEST_F(ShellFixture, AnAccessCodeThatCannotBeSavedIsTold)
{
    CWinApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* boxes = box.get();
    app.SetMessageBox(std::move(box));
    CPilotList pilots((folder / "data").string() + "/");
    // A file where its Local folder should be: nothing can be written there.
    std::filesystem::remove_all(folder / "data" / "Local");
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "Local") << "not a folder";
    CPilotList* const programPilots = g_pPilots;
    g_pPilots = &pilots;
    const CDuatsCommands::SContext context = MakeDuatsSessionContext(nullptr, {}, {});
    EXPECT_NO_THROW(context.savePilots());
    g_pPilots = programPilots;
    pilots.DeleteAll();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_NE(boxes->Shown()[0].text.find("could not be saved"), std::string::npos) << boxes->Shown()[0].text;
}

// The command window's Setup and the main view's DUATS setup command open the
// Preferences dialog on its General page, where the DUATS set-up is.
TEST_F(ShellFixture, DuatsSetupOpensTheGeneralPreferences)
{
    CWinApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    CProgramPrefs prefs(folder);
    CMainFrame frame;
    CDUATSCommandDlg* window = OpenDuatsTab(frame);
    ASSERT_NE(window, nullptr);
    auto* setup = qobject_cast<QPushButton*>(window->GetDlgItem(CDUATSCommandDlg::kSetupId));
    ASSERT_TRUE(setup->isEnabled());
    const std::function<void()> openers[] = {
        [&] { QTest::mouseClick(setup, Qt::LeftButton); },
        [&] { EXPECT_TRUE(frame.RouteCommand(CPrefsCommands::kDuatsSetupCommand)); },
    };
    for (const auto& open : openers) {
        int page = -1;
        AnswerNextModal([&page](QWidget* modal) {
            if (const auto* dialog = dynamic_cast<const CPrefsDlg*>(modal))
                page = dialog->GetCurrentPageId();
            modal->close();
        });
        open();
        EXPECT_EQ(page, CPrefsDlg::kGeneralPage);
    }
}
