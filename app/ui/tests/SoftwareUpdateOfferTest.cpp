// The main view's update offer against a loopback update server: its timer
// refreshes the Updater while the installer downloads and stops once the
// download has ended, whether the installer arrived or not.

#include "AppMessages.h"
#include "CheckNewSoftware.h"
#include "FakeMessageBox.h"
#include "ScratchFolder.h"
#include "SoftwareUpdateOffer.h"
#include "TestHttpServer.h"
#include "WinApp.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const std::string kInstaller = "#!/bin/sh\necho installing\n";

class SoftwareUpdateOfferTest : public ScratchFolderTest {};

} // namespace

TEST_F(SoftwareUpdateOfferTest, TimerStopsWhenTheInstallerDownloadEnds)
{
    WriteWholeFile(At("reference"), kInstaller);
    const std::string digest = Sha256OfFile(At("reference"));
    const struct {
        const char* name;
        int status;
        int updateReady;
    } rows[] = {
        {"installer arrived", 200, 1},
        {"download failed", 404, 0},
    };
    for (const auto& row : rows) {
        CTestHttpServer server;
        std::string origin = server.BaseUrl();
        origin.pop_back();
        server.SetResponse("/updatesoftware.php?softwareid=9&rev=1", 200,
                           origin + "\tfiles/QzSetup-1033.run\t1033\t" + digest + "\n");
        server.SetResponse("/files/QzSetup-1033.run", row.status, kInstaller);
        CWinApp app;
        auto box = std::make_unique<CFakeMessageBox>();
        box->Answer(IDYES);   // download it
        app.SetMessageBox(std::move(box));
        int ticks = 0;
        int updateReady = 0;
        app.SetThreadMessageHandler(WM_APP_DOWNLOAD_TICK, [&](WPARAM, LPARAM) { ++ticks; });
        app.SetThreadMessageHandler(WM_APP_SOFTWARE_UPDATE_READY, [&](WPARAM, LPARAM) { ++updateReady; });

        CCheckNewSoftware checker(FolderAt(row.name), server.BaseUrl());
        QWidget window;
        auto* offer = new CSoftwareUpdateOffer(&checker, 0, &window, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !offer->IsRunning(); }, 5000)) << row.name;
        EXPECT_TRUE(checker.HasDownloadEnded()) << row.name;
        // The messages posted by the last tick.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1 && updateReady == row.updateReady; }, 5000)) << row.name;
        EXPECT_EQ(server.RequestCount("/files/QzSetup-1033.run"), 1) << row.name;
    }
}
