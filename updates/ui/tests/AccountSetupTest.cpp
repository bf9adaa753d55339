// The account set-up as the user walks it: the steps, the buttons each
// dialog allows, and the form's checks, with the dialogs answered in place.

#include "AccountSetup.h"
#include "AccountTexts.h"
#include "FakeMessageBox.h"
#include "KeyStartupDlg.h"
#include "MessageDlg.h"
#include "TestHttpServer.h"
#include "UserInfo.h"
#include "UserInfoDlg.h"
#include "WinApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

class AccountSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app.SetMessageBox(std::move(box));
    }
    // Runs the sequence; each dialog gets the next answer and is named in walk.
    void RunWith(int mode, std::deque<int> answers)
    {
        CAccountSetup setup(record, mode, server.BaseUrl(), [this] { ++saves; });
        setup.SetDialogRunner([&](CDialog& dialog) {
            walk.push_back(dialog.GetTemplateId());
            const int answer = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
        setup.Run();
    }

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
    CTestHttpServer server;
    CUserInfo record;
    std::vector<UINT> walk;
    int saves = 0;
};

QPushButton* Button(const QWidget& dialog, int id)
{
    return dialog.findChild<QPushButton*>(QString::number(id));
}

QLineEdit* Edit(const QWidget& dialog, int id)
{
    return dialog.findChild<QLineEdit*>(QString::number(id));
}

} // namespace

TEST_F(AccountSetupTest, SkippingAtStartUpAsksFirstAndTheHelpMenuJustCloses)
{
    // Skip, then "No" (back to the choice), skip again, then "Yes".
    RunWith(0, {IDCANCEL, IDOK, IDCANCEL, IDCANCEL});
    EXPECT_EQ(walk, (std::vector<UINT>{CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId,
                                       CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId}));
    EXPECT_EQ(record.m_strEmail, "");

    walk.clear();
    RunWith(1, {IDCANCEL});
    EXPECT_EQ(walk, std::vector<UINT>{CKeyStartupDlg::kTemplateId});
}

TEST_F(AccountSetupTest, AnUnverifiedAccountIsRemindedAndAFormLeftAloneSendsNothing)
{
    record.m_strEmail = "ann@example.org";
    record.m_strPassword = "secret";
    RunWith(0, {IDCANCEL, IDOK, IDOK});   // Account Setup, Create New, the form's Continue
    EXPECT_EQ(walk, (std::vector<UINT>{CMessageDlg::kTemplateId, CKeyStartupDlg::kTemplateId,
                                       CUserInfoDlg::kTemplateId}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(AccountSetupTest, ChoiceAllowsItsButtonsByTheAddressAndPassword)
{
    CKeyStartupDlg choice(record, 0, server.BaseUrl(), {});
    choice.Create();
    const struct {
        const char* email;
        const char* password;
        bool forgot;
        bool useExisting;
    } rows[] = {
        {"ann@examplecom", "secret", false, false},
        {"@example.com", "secret", false, false},
        {"ann @example.com", "secret", false, false},
        {"ann@example.com", "abc", true, false},
        {"ann@example.com", "abcd", true, true},
    };
    for (const auto& row : rows) {
        Edit(choice, CKeyStartupDlg::kEmailId)->setText(row.email);
        Edit(choice, CKeyStartupDlg::kPasswordId)->setText(row.password);
        EXPECT_EQ(Button(choice, CKeyStartupDlg::kForgotPasswordId)->isEnabled(), row.forgot) << row.email;
        EXPECT_EQ(Button(choice, CKeyStartupDlg::kUseExistingId)->isEnabled(), row.useExisting) << row.email;
    }
    EXPECT_EQ(Button(choice, IDCANCEL)->text().toStdString(), "Skip Account Setup");
}

TEST_F(AccountSetupTest, UnknownAccountStaysUnverifiedAndTheChoiceStaysOpen)
{
    server.SetResponse("/auregister.php", 200, "*** No Record ***\n");
    CKeyStartupDlg choice(record, 0, server.BaseUrl(), [this] { ++saves; });
    choice.Create();
    Edit(choice, CKeyStartupDlg::kEmailId)->setText("ann@example.org");
    Edit(choice, CKeyStartupDlg::kPasswordId)->setText("secret");
    Button(choice, CKeyStartupDlg::kUseExistingId)->click();
    EXPECT_EQ(record.m_nVerified, 0);
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, AccountTexts::kNotVerifiedBox);
    EXPECT_EQ(server.LastBody().find("email=ann%40example%2Eorg"), 9u);
}

TEST_F(AccountSetupTest, FormRefusesAShortPasswordAndShowsTheServersRefusal)
{
    CUserInfoDlg form(record, 1, [](CUserInfo&, std::string& error) {
        error = "Duplicate e-mail address";
        return false;
    });
    form.Create();
    for (const int id : {CUserInfoDlg::kEmailId, CUserInfoDlg::kEmailConfirmId})
        QTest::keyClicks(Edit(form, id), "ann@example.org");
    for (const int id : {CUserInfoDlg::kPasswordId, CUserInfoDlg::kPasswordConfirmId})
        QTest::keyClicks(Edit(form, id), "abc");
    Button(form, CUserInfoDlg::kSubmitId)->click();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "Your password must be at least 4 characters.");
    EXPECT_EQ(form.result(), 0) << "the form stays open";

    for (const int id : {CUserInfoDlg::kPasswordId, CUserInfoDlg::kPasswordConfirmId})
        QTest::keyClicks(Edit(form, id), "d");
    Button(form, CUserInfoDlg::kSubmitId)->click();
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[1].text, "Duplicate e-mail address");
    EXPECT_FALSE(form.WasSubmitted());
}
