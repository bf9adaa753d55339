// Every window of the updates library opens on a 1280 x 720 screen, in each
// of its modes; the table is checked against the library's headers, so a new
// window cannot go unmeasured.
#include "CutTexts.h"
#include "ExpiredDataDlg.h"
#include "FakeMessageBox.h"
#include "KeyStartupDlg.h"
#include "MessageDlg.h"
#include "MoveSubscriptionDataDlg.h"
#include "QzPaths.h"
#include "UpdateReadyDlg.h"
#include "UserInfo.h"
#include "UserInfoDlg.h"
#include "WinApp.h"
#include "WindowFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class UpdatesWindowsFitTest : public ::testing::Test
{
protected:
    void SetUp() override { app.SetMessageBox(std::make_unique<CFakeMessageBox>()); }

    std::vector<SWindowToMeasure> Windows()
    {
        std::vector<SWindowToMeasure> windows = {
            {"CExpiredDataDlg", [] { return ReadyDialog(std::make_unique<CExpiredDataDlg>(nullptr)); }},
            {"CMessageDlg",
             [] {
                 return ReadyDialog<CMessageDlg>(std::make_unique<CMessageDlg>(), [](auto& dialog) {
                     dialog.SetTitle("Account Setup");
                     dialog.SetText(std::string(40, 'x') + ' ' + std::string(2000, 'y'));
                     dialog.SetAccountSetupMode(1);
                 });
             }},
            {"CMoveSubscriptionDataDlg", [] { return ReadyDialog(std::make_unique<CMoveSubscriptionDataDlg>()); }},
            {"CUpdateReadyDlg", [] { return ReadyDialog(std::make_unique<CUpdateReadyDlg>("Mapcrate Professional")); }},
        };
        for (const int mode : {0, 1}) {
            const std::string which = "mode " + std::to_string(mode);
            windows.push_back({"CKeyStartupDlg",
                               [this, mode] {
                                   return ReadyDialog(
                                       std::make_unique<CKeyStartupDlg>(record, mode, "http://127.0.0.1/", nullptr));
                               },
                               which});
            windows.push_back(
                {"CUserInfoDlg",
                 [this, mode] { return ReadyDialog(std::make_unique<CUserInfoDlg>(record, mode, nullptr)); }, which});
        }
        return windows;
    }

    CWinApp app;
    CUserInfo record;
};

TEST_F(UpdatesWindowsFitTest, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/updates/ui");
}

TEST_F(UpdatesWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
