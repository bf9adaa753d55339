// The start-up window's steps with their dialogs answered in place: when the
// agreement is due, what Agree and Quit leave in the profile, and the account
// set-up run in the window's mode.

#include "AppGlobals.h"
#include "KeyStartupDlg.h"
#include "LicenseDlg.h"
#include "MessageDlg.h"
#include "SettingsWizard.h"
#include "ShellFixture.h"
#include "UserInfo.h"
#include "WinApp.h"

#include <QDialog>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <vector>

namespace {

class SettingsWizardTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app.SetRegistryKey("Aurifal");
        wizard.SetDialogRunner([this](CDialog& dialog) {
            shown.push_back(dialog.GetTemplateId());
            const int answer = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });
    }

    CWinApp app;
    // No folders: every dialog is answered before it would read a file.
    CSettingsWizard wizard{"", ""};
    std::vector<UINT> shown;
    std::vector<int> answers;
};

TEST_F(SettingsWizardTest, TheAgreementIsDueAtTheFirstStartOfEachVersionOrWhileShowItAsks)
{
    const struct {
        int showIt;
        const char* lastVersion;   // null: never written
        bool due;
    } cases[] = {
        {-1, nullptr, true},         // a fresh profile
        {0, g_szVersion, false},     // agreed to this version, not to be shown again
        {0, "0.0.0.1", true},        // a new version
        {1, g_szVersion, true},      // agreed, to be shown again
    };
    for (const auto& c : cases) {
        if (c.showIt >= 0)
            app.WriteProfileInt("License", "ShowIt", c.showIt);
        if (c.lastVersion)
            app.WriteProfileString("License", "LastVersionRan", c.lastVersion);
        EXPECT_EQ(CSettingsWizard::IsAgreementDue(app), c.due) << c.showIt << " " << (c.lastVersion ? c.lastVersion : "");
    }
}

TEST_F(SettingsWizardTest, QuitRefusesTheStartAndAgreeRemembersTheVersion)
{
    answers = {IDCANCEL};
    EXPECT_FALSE(wizard.ShowLicenseAgreement(false));
    EXPECT_EQ(app.GetProfileString("License", "LastVersionRan", "0.0.0.0"), "0.0.0.0");

    answers = {IDOK};
    EXPECT_TRUE(wizard.ShowLicenseAgreement(false));
    EXPECT_EQ(app.GetProfileString("License", "LastVersionRan", ""), g_szVersion);
    EXPECT_EQ(shown, (std::vector<UINT>{CLicenseDlg::kTemplateId, CLicenseDlg::kTemplateId}));

    // Not due any more: the start goes on without it; the Help menu forces it.
    app.WriteProfileInt("License", "ShowIt", 0);
    EXPECT_TRUE(wizard.ShowLicenseAgreement(false));
    EXPECT_EQ(shown.size(), 2u);
    answers = {IDCANCEL};
    EXPECT_FALSE(wizard.ShowLicenseAgreement(true));
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(SettingsWizardTest, TheAccountSetUpRunsInTheWindowsMode)
{
    CUserInfo record;
    int saves = 0;
    // At start-up, skipping asks first; "Yes" ends with an empty account.
    answers = {IDCANCEL, CMessageDlg::kExtraButtonId};
    wizard.RunAccountSetup(record, [&saves] { return ++saves > 0; });
    EXPECT_EQ(shown, (std::vector<UINT>{CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId}));
    // From the Help menu the choice simply closes.
    shown.clear();
    wizard.SetMode(CSettingsWizard::kHelpMenuMode);
    answers = {IDCANCEL};
    wizard.RunAccountSetup(record, [&saves] { return ++saves > 0; });
    EXPECT_EQ(shown, (std::vector<UINT>{CKeyStartupDlg::kTemplateId}));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(record.m_strEmail.empty());
}

} // namespace

// Once the main window shows, the splash is closed for good but the window
// stays: it holds neither its picture nor a native window, and shown again
// it looks as before.
TEST_F(SettingsWizardTest, TheClosedSplashHoldsNoPictureOrNativeWindowAndShowsTheSameAgain)
{
    wizard.ShowSplash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    const QImage shown = wizard.grab().toImage();
    wizard.DestroyWindow();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(wizard.GetSplash().isNull());
    EXPECT_EQ(wizard.windowHandle(), nullptr);
    // A question the loader asks later still shows.
    QDialog question(&wizard);
    question.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&question));
    question.close();

    wizard.ShowSplash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_EQ(wizard.grab().toImage(), shown);
}
