// The account set-up as the user walks it: the steps, the buttons each
// dialog allows, and the form's checks, with the dialogs answered in place.

#include "AccountSetup.h"
#include "AccountTexts.h"
#include "DialogWait.h"
#include "FakeMessageBox.h"
#include "KeyStartupDlg.h"
#include "MessageDlg.h"
#include "TestHttpServer.h"
#include "UserInfo.h"
#include "UserInfoDlg.h"
#include "WinApp.h"

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// Gives each test a fresh application, a local HTTP server, an empty record and a fake message box
// in place of the real one. Tests read what happened from four places: the boxes shown, the
// requests the server counted, the dialogs named in walk and the number of saves. Nothing is reset
// within a test, so those that loop over rows compare with a count taken before, or clear the
// state themselves.
class AccountSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto box = std::make_unique<CFakeMessageBox>();
        // The application takes ownership of the box, so the plain pointer is taken before the
        // move; it is valid as long as app keeps that box.
        boxes = box.get();
        app.SetMessageBox(std::move(box));
    }
    // Runs the sequence; each dialog gets the next answer and is named in walk.
    void RunWith(int mode, std::deque<int> answers)
    {
        // The save function counts its calls and reports success: the first call makes saves 1,
        // and 1 > 0 is true.
        CAccountSetup setup(record, mode, server.BaseUrl(), [this] { return ++saves > 0; });
        // The dialogs are never opened here: the runner returns a button id as if the user had
        // pressed it, so only the order of the steps is tested.
        setup.SetDialogRunner([&](CDialog& dialog) {
            walk.push_back(dialog.GetTemplateId());
            // Guards against a set-up that circles between the choice and the skip question for
            // ever. The failure is recorded, and the answer given is the "Yes" of that question,
            // the way out.
            if (walk.size() > kWalkBound) {
                ADD_FAILURE() << "the sequence does not end";
                return static_cast<int>(CMessageDlg::kExtraButtonId);
            }
            // Once the prepared answers run out, every further dialog is cancelled.
            const int answer = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
        setup.Run();
    }

    // Far above the longest walk expected in these tests, so only a real loop reaches it.
    static constexpr std::size_t kWalkBound = 32;

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
    CTestHttpServer server;
    CUserInfo record;
    std::vector<UINT> walk;
    int saves = 0;
};

// A control's object name is its id in decimal, so the Close button, IDOK, is found as "1". Gives
// null when the dialog has no such button.
QPushButton* Button(const QWidget& dialog, int id)
{
    return dialog.findChild<QPushButton*>(QString::number(id));
}

QLineEdit* Edit(const QWidget& dialog, int id)
{
    return dialog.findChild<QLineEdit*>(QString::number(id));
}

// A click that asks the server must come back at once: the windows go on
// painting while the answer is awaited.
constexpr qint64 kPromptClickMs = 1000;

// click() runs the connected slots before it returns, so the measured time holds all the work the
// dialog does in them. A request made directly in the slot to a server that does not answer would
// overrun the limit.
void ClickPromptly(QPushButton* button)
{
    QElapsedTimer clock;
    clock.start();
    button->click();
    EXPECT_LT(clock.elapsed(), kPromptClickMs) << "the click waited for the server";
}

// How often a 10 ms timer of the main thread fires during waitMs.
int TicksDuring(int waitMs)
{
    // With a free event loop a wait of 200 ms gives about 20 ticks; the tests ask for 5, which
    // leaves room for a slow machine yet fails when the main thread is held up.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QTest::qWait(waitMs);
    return ticks;
}

// The line that tells the pilot what the dialog waits for; empty while it waits for nothing.
std::string WaitingFor(const QWidget& dialog)
{
    // isHidden asks about the label itself, not its parents, so the answer is right even when the
    // dialog is not on the screen.
    const auto* line = dialog.findChild<QLabel*>(CDialogWait::kStatusName);
    return line && !line->isHidden() ? line->text().toStdString() : "";
}

// The true at the end keeps the reply back, so a request stays pending while the test looks at the
// dialog.
const STestHttpResponse kSilent{200, "", {}, true};
// A web server's own error page: it has a body, but must not be taken for the account script's
// answer.
const STestHttpResponse kErrorPage{500, "<html><body><h1>Internal Server Error</h1></body></html>\n", {}};

} // namespace

TEST_F(AccountSetupTest, SkippingAtStartUpAsksFirstAndTheHelpMenuJustCloses)
{
    // Skip, then "No" (back to the choice), skip again, then "Yes".
    RunWith(0, {IDCANCEL, IDOK, IDCANCEL, CMessageDlg::kExtraButtonId});
    EXPECT_EQ(walk, (std::vector<UINT>{CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId,
                                       CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId}));
    EXPECT_EQ(record.m_strEmail, "");

    // The walk goes on growing from run to run, so it is emptied before the second one.
    walk.clear();
    RunWith(1, {IDCANCEL});
    // In mode 1 leaving the choice ends the set-up at once, with no question asked.
    EXPECT_EQ(walk, std::vector<UINT>{CKeyStartupDlg::kTemplateId});
}

TEST_F(AccountSetupTest, BackOnTheSkipQuestionReturnsToTheChoiceAndOnlyYesSkips)
{
    // The skip question is the real dialog, its buttons clicked in turn:
    // "<< Back", then "Yes". The choice is left with Skip each time.
    std::deque<int> clicks{IDCANCEL, CMessageDlg::kExtraButtonId};
    std::vector<std::string> clicked;
    CAccountSetup setup(record, 0, server.BaseUrl(), [] { return true; });
    setup.SetDialogRunner([&](CDialog& dialog) {
        walk.push_back(dialog.GetTemplateId());
        // The choice is answered with Skip without being opened; only the question goes on to run
        // as a real dialog. The bound also ends the test if the set-up keeps asking.
        if (dialog.GetTemplateId() != CMessageDlg::kTemplateId || clicks.empty() || walk.size() > kWalkBound)
            return static_cast<int>(IDCANCEL);
        QPushButton* button = nullptr;
        // Queued before DoModal and run by the dialog's own event loop once that has started.
        // Capturing by reference holds because DoModal does not return until the click has closed
        // the dialog.
        QTimer::singleShot(0, &dialog, [&] {
            button = Button(dialog, clicks.front());
            clicks.pop_front();
            ASSERT_NE(button, nullptr);
            // The label is read before the click, while the dialog is surely still open.
            clicked.push_back(button->text().toStdString());
            button->click();
        });
        return dialog.DoModal();
    });
    setup.Run();
    EXPECT_EQ(clicked, (std::vector<std::string>{"<< Back", "Yes"}));
    EXPECT_EQ(walk, (std::vector<UINT>{CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId,
                                       CKeyStartupDlg::kTemplateId, CMessageDlg::kTemplateId}));
    EXPECT_EQ(record.m_strEmail, "");
}

TEST_F(AccountSetupTest, AnUnverifiedAccountIsRemindedAndAFormLeftAloneSendsNothing)
{
    // An address and password without a verification bring up a message first; with the empty
    // record of the tests above, the set-up starts directly at the choice.
    record.m_strEmail = "ann@example.org";
    record.m_strPassword = "secret";
    RunWith(0, {CMessageDlg::kExtraButtonId, IDOK, IDOK});   // Account Setup, Create New, the form's Continue
    EXPECT_EQ(walk, (std::vector<UINT>{CMessageDlg::kTemplateId, CKeyStartupDlg::kTemplateId,
                                       CUserInfoDlg::kTemplateId}));
    // The runner answers for the form without opening it, so WasSubmitted stays false: the record
    // is saved once, and the server is asked nothing.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(AccountSetupTest, ChoiceAllowsItsButtonsByTheAddressAndPassword)
{
    CKeyStartupDlg choice(record, 0, server.BaseUrl(), {});
    choice.Create();
    // The first three addresses each break one rule: no dot after the @, nothing before it, a
    // blank inside. The last two rows share a good address and differ by one letter of the
    // password: three letters allow only the reminder, four allow the look-up too.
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
        // setText replaces the text of the row before, where typed keys would be added to it.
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
    // The click only starts the look-up. The wait keeps the event loop running so that the answer
    // can arrive and its box can be shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes->Shown().empty(); }));
    EXPECT_EQ(record.m_nVerified, 0);
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, AccountTexts::kNotVerifiedBox);
    // The address field starts at offset 9 of the posted body, after nine other characters. Both
    // the @ and the dots are escaped, as %40 and %2E.
    EXPECT_EQ(server.LastBody().find("email=ann%40example%2Eorg"), 9u);
}

// "Forgot Password" tells that the password was sent only when the account
// script took the request; a refusal, no account for the address, a page
// from something else, a reply with no text or no server says what went
// wrong and leaves the button for another try.
TEST_F(AccountSetupTest, ForgotPasswordSaysSentOnlyWhenTheServerTookTheRequest)
{
    // Started and then stopped, so its address is well formed but nothing answers there any more.
    CTestHttpServer gone;
    gone.Stop();
    // Each row names the server to ask, and a piece of the text that must be told. The "no server"
    // row needs no reply of its own, as its request never reaches the live server.
    const struct {
        const char* name;
        STestHttpResponse reply;
        const CTestHttpServer* to;
        const char* told;
    } rows[] = {
        {"taken", {200, "OK\n", {}}, &server, AccountTexts::kPasswordSent},
        {"error page", kErrorPage, &server, "refused the request (HTTP 500)"},
        {"a hotel's sign-in page", {200, "<html><body>Sign in to the hotel network</body></html>\n", {}}, &server,
         AccountTexts::kPasswordNotAsked},
        {"no server", {}, &gone, "unable to connect to the Internet"},
        {"no account for the address", {200, "*** No Record ***\r\n", {}}, &server,
         AccountTexts::kNoAccountForPassword},
        {"no account, after a blank line", {200, "\r\n*** No Record ***\r\n", {}}, &server,
         AccountTexts::kNoAccountForPassword},
        {"a blank reply", {200, "", {}}, &server, AccountTexts::kPasswordNotAsked},
        {"blank lines", {200, "\r\n \r\n", {}}, &server, AccountTexts::kPasswordNotAsked},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.SetResponse("/accountinfo.php?password=1&update=1&email=ann%40example%2Eorg", row.reply);
        CKeyStartupDlg choice(record, 0, row.to->BaseUrl(), [] {});
        choice.Create();
        Edit(choice, CKeyStartupDlg::kEmailId)->setText("ann@example.org");
        // The boxes pile up over the rows, so a new one is known by the count rising above this.
        const std::size_t before = boxes->Shown().size();
        ClickPromptly(Button(choice, CKeyStartupDlg::kForgotPasswordId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes->Shown().size() > before; }));
        const std::string told = boxes->Shown().back().text;
        EXPECT_NE(told.find(row.told), std::string::npos) << told;
        // Sent is judged by the exact text shown, then compared with the one case that allows it:
        // the live server, status 200 and the body "OK\n". The sign-in page also has status 200,
        // so the status alone must not be enough.
        const bool sent = told == AccountTexts::kPasswordSent;
        EXPECT_EQ(sent, row.to == &server && row.reply.status == 200 && row.reply.body == "OK\n") << told;
        // After a success the button is off, so the same request is not made twice; after a
        // failure it is free again.
        EXPECT_EQ(Button(choice, CKeyStartupDlg::kForgotPasswordId)->isEnabled(), !sent);
    }
}

TEST_F(AccountSetupTest, FormRefusesAShortPasswordAndShowsTheServersRefusal)
{
    // This creator refuses each account with a fixed text, so the test needs no server; the
    // refusal still comes back by way of the worker.
    CUserInfoDlg form(record, 1, [](const CUserInfo&, const std::atomic<bool>&) {
        return CUserInfo::SCreateResult{false, "Duplicate e-mail address"};
    });
    form.Create();
    // Keys are clicked rather than text set, because the form listens to textEdited: setText would
    // leave Submit disabled, and a click on it would do nothing.
    for (const int id : {CUserInfoDlg::kEmailId, CUserInfoDlg::kEmailConfirmId})
        QTest::keyClicks(Edit(form, id), "ann@example.org");
    for (const int id : {CUserInfoDlg::kPasswordId, CUserInfoDlg::kPasswordConfirmId})
        QTest::keyClicks(Edit(form, id), "abc");
    Button(form, CUserInfoDlg::kSubmitId)->click();
    // The form's own check shows its box within the click, so no wait is needed here, and the
    // creator has not been called.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "Your password must be at least 4 characters.");
    EXPECT_EQ(form.result(), 0) << "the form stays open";

    // The letter is added to the "abc" already there, which gives "abcd" in both fields, just long
    // enough to be sent.
    for (const int id : {CUserInfoDlg::kPasswordId, CUserInfoDlg::kPasswordConfirmId})
        QTest::keyClicks(Edit(form, id), "d");
    Button(form, CUserInfoDlg::kSubmitId)->click();
    // The second box comes from the creator's refusal, after the worker has ended, so this one has
    // to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return boxes->Shown().size() == 2; }));
    EXPECT_EQ(boxes->Shown()[1].text, "Duplicate e-mail address");
    EXPECT_FALSE(form.WasSubmitted());
}

TEST_F(AccountSetupTest, ChoiceStaysAliveWhileTheServerIsSilentAndItsCancelEndsTheWait)
{
    server.SetResponse("/auregister.php", kSilent);
    {
        // The choice lives in an inner block so that it is destroyed before the wait further down;
        // a late answer would then come upon a dialog that is gone.
        CKeyStartupDlg choice(record, 0, server.BaseUrl(), [this] { ++saves; });
        choice.Create();
        Edit(choice, CKeyStartupDlg::kEmailId)->setText("ann@example.org");
        Edit(choice, CKeyStartupDlg::kPasswordId)->setText("secret");
        ClickPromptly(Button(choice, CKeyStartupDlg::kUseExistingId));
        // The request must have reached the server first, or the cancel below would not interrupt
        // a look-up that is really under way.
        ASSERT_TRUE(QTest::qWaitFor([this] { return server.RequestCount() == 1; }));
        EXPECT_GE(TicksDuring(200), 5);
        EXPECT_FALSE(Button(choice, CKeyStartupDlg::kUseExistingId)->isEnabled()) << "one look-up at a time";
        EXPECT_EQ(WaitingFor(choice), AccountTexts::kLookingUp);

        // Cancel stays usable during the wait and ends the dialog at once, without the server's
        // answer.
        Button(choice, IDCANCEL)->click();
        EXPECT_EQ(choice.result(), IDCANCEL);
    }
    QTest::qWait(300);   // the stopped look-up's end, if any, finds no window
    EXPECT_EQ(record.m_strEmail, "");
    EXPECT_EQ(record.m_nVerified, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(AccountSetupTest, AFailedLookUpKeepsTheChoiceOpenSaysWhyAndNeverPassesAnOldVerification)
{
    // The reasons are searched for inside the box's text. The empty one is found in any text, so
    // the "no record" row really checks only the fixed opening.
    const struct {
        const char* name;
        STestHttpResponse reply;
        const char* reason;   // in the box after its fixed text
    } rows[] = {
        {"no record", {200, "*** No Record ***\n", {}}, ""},
        {"error page", kErrorPage, "HTTP 500"},
        {"no server", {}, "unable to connect"},   // last: the server is stopped
    };
    for (const auto& row : rows) {
        // Stopping the server cannot be undone here, which is why this row has to stay last.
        if (std::string(row.name) == "no server")
            server.Stop();
        else
            server.SetResponse("/auregister.php", row.reply);
        // A verified account; the pilot types another one.
        record = CUserInfo();
        // The record is set up again for each row, because the failed look-up before it has
        // overwritten the address and cleared the verification.
        record.m_strEmail = "ann@example.org";
        record.m_strPassword = "secret";
        record.m_nVerified = 1;
        const std::size_t boxesBefore = boxes->Shown().size();
        CKeyStartupDlg choice(record, 1, server.BaseUrl(), [this] { ++saves; });
        choice.Create();
        Edit(choice, CKeyStartupDlg::kEmailId)->setText("bob@example.org");
        Edit(choice, CKeyStartupDlg::kPasswordId)->setText("wrongpass");
        ClickPromptly(Button(choice, CKeyStartupDlg::kUseExistingId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes->Shown().size() > boxesBefore; })) << row.name;
        const std::string text = boxes->Shown().back().text;
        // rfind from position 0 matches only at the start, so the box must open with the fixed
        // text; the reason may follow anywhere after it.
        EXPECT_EQ(text.rfind(AccountTexts::kNotVerifiedBox, 0), 0u) << row.name;
        EXPECT_NE(text.find(row.reason), std::string::npos) << row.name << ": " << text;
        EXPECT_EQ(choice.result(), 0) << row.name << ": the choice stays open";
        EXPECT_EQ(saves, 0) << row.name;
        // Bob's address is in the record although the look-up failed, so the verification that
        // belonged to Ann's must not stay beside it.
        EXPECT_EQ(record.m_nVerified, 0) << row.name;
        EXPECT_EQ(record.m_strEmail, "bob@example.org") << row.name;
        for (const int id : {CKeyStartupDlg::kUseExistingId, CKeyStartupDlg::kCreateNewId, CKeyStartupDlg::kForgotPasswordId})
            EXPECT_TRUE(Button(choice, id)->isEnabled()) << row.name << ": button " << id << " is free again";
        EXPECT_EQ(WaitingFor(choice), "") << row.name;
    }
}

TEST_F(AccountSetupTest, ANewAccountThatDoesNotGoThroughLeavesTheRecordAsItWas)
{
    // The silent row comes first: its wait for a request counts from the start of the test, and a
    // request from an earlier row would satisfy it too soon.
    const struct {
        const char* name;
        STestHttpResponse reply;
        const char* reason;   // null: the pilot goes back while it waits
    } rows[] = {
        {"silent", kSilent, nullptr},
        {"error page", kErrorPage, "HTTP 500"},
        {"a page under 200", {200, "<html><body>Sign in to the hotel network</body></html>\n", {}},
         "not a reply to the new account"},
    };
    for (const auto& row : rows) {
        server.SetResponse("/auregister.php", row.reply);
        record = CUserInfo();
        saves = 0;
        const std::size_t boxesBefore = boxes->Shown().size();
        std::deque<int> choices{IDOK, IDCANCEL};   // Create New Account, then Close Account Setup
        CAccountSetup setup(record, 1, server.BaseUrl(), [this] { return ++saves > 0; });
        setup.SetDialogRunner([&](CDialog& dialog) {
            // A refused account is no created one: no confirmation e-mail is told.
            if (dynamic_cast<CMessageDlg*>(&dialog)) {
                ADD_FAILURE() << row.name << ": a message was shown";
                return static_cast<int>(IDOK);
            }
            // What is neither a message nor the form is the choice, which takes the next prepared
            // answer without being opened.
            if (dialog.GetTemplateId() != CUserInfoDlg::kTemplateId) {
                const int answer = choices.front();
                choices.pop_front();
                return answer;
            }
            // The form is created but not run modally, so the test itself types, clicks and waits,
            // and the runner returns only when all that is done.
            dialog.Create();
            QTest::keyClicks(Edit(dialog, CUserInfoDlg::kFirstNameId), "Ann");
            for (const int id : {CUserInfoDlg::kEmailId, CUserInfoDlg::kEmailConfirmId})
                QTest::keyClicks(Edit(dialog, id), "ann@example.org");
            for (const int id : {CUserInfoDlg::kPasswordId, CUserInfoDlg::kPasswordConfirmId})
                QTest::keyClicks(Edit(dialog, id), "secret");
            // The record is empty and the form now is not, so Submit finds a difference and starts
            // a request.
            ClickPromptly(Button(dialog, CUserInfoDlg::kSubmitId));
            if (row.reason) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return boxes->Shown().size() > boxesBefore; })) << row.name;
                EXPECT_NE(boxes->Shown().back().text.find(row.reason), std::string::npos) << row.name;
            } else {
                EXPECT_TRUE(QTest::qWaitFor([this] { return server.RequestCount("/auregister.php") > 0; }));
                EXPECT_GE(TicksDuring(200), 5) << row.name;
                // Submit is among the controls held during the wait, which keeps a second click
                // from creating the account twice.
                EXPECT_FALSE(Button(dialog, CUserInfoDlg::kSubmitId)->isEnabled()) << "one request at a time";
                EXPECT_EQ(WaitingFor(dialog), AccountTexts::kCreating);
            }
            // A result of 0 means that nothing has ended the dialog yet.
            EXPECT_EQ(dialog.result(), 0) << row.name << ": the form stays open";
            // Back works in each case: in the silent row it gives up the pending request, in the
            // others it leaves a form that was refused. The set-up gets the form's real result.
            Button(dialog, IDCANCEL)->click();
            return dialog.result();
        });
        setup.Run();
        QTest::qWait(300);   // the stopped request's end, if any, finds no window
        EXPECT_EQ(record.m_strEmail, "") << row.name;
        EXPECT_EQ(record.m_strFirstName, "") << row.name;
        EXPECT_EQ(saves, 0) << row.name;
        // Both answers used up shows that leaving the form led back to the choice, and that the
        // set-up ended there.
        EXPECT_TRUE(choices.empty()) << row.name;
    }
}

// What the pilot typed stays through the set-up's steps: the choice left by
// Skip and "<< Back" on the question, Create New (the form opens with the
// address and password typed in the choice) and the form left by "<< Back"
// after the server refused it. Only an account that goes through is kept.
TEST_F(AccountSetupTest, WhatThePilotTypedStaysThroughBackSkipAndARefusal)
{
    server.SetResponse("/auregister.php", kErrorPage);
    std::vector<std::string> shown;   // the fields each dialog opened with
    std::deque<int> choices{IDCANCEL, IDOK, IDOK, IDCANCEL};   // Skip, Create New, Create New, Skip
    std::deque<int> questions{IDCANCEL, CMessageDlg::kExtraButtonId};   // << Back, Yes
    int forms = 0;
    CAccountSetup setup(record, 0, server.BaseUrl(), [this] { return ++saves > 0; });
    setup.SetDialogRunner([&](CDialog& dialog) {
        // The last Skip empties choices, so the question that follows it is answered here with
        // "Yes" and is not added to walk; the "Yes" in questions is left over.
        if (walk.size() > kWalkBound || choices.empty() || questions.empty())
            return static_cast<int>(CMessageDlg::kExtraButtonId);
        walk.push_back(dialog.GetTemplateId());
        dialog.Create();
        if (dialog.GetTemplateId() == CMessageDlg::kTemplateId) {
            const int answer = questions.front();
            questions.pop_front();
            return answer;
        }
        if (dialog.GetTemplateId() == CKeyStartupDlg::kTemplateId) {
            shown.push_back("choice " + Edit(dialog, CKeyStartupDlg::kEmailId)->text().toStdString() + " " +
                            Edit(dialog, CKeyStartupDlg::kPasswordId)->text().toStdString());
            // Only the first opening of the choice is typed into. Whatever later dialogs show must
            // have been carried there by the set-up.
            if (walk.size() == 1) {
                QTest::keyClicks(Edit(dialog, CKeyStartupDlg::kEmailId), "ann@example.org");
                QTest::keyClicks(Edit(dialog, CKeyStartupDlg::kPasswordId), "hunter2");
            }
            const int answer = choices.front();
            choices.pop_front();
            return answer;
        }
        // The two confirmations are read as well: the pilot never typed them, so they must have
        // been filled from the address and password given in the choice.
        shown.push_back("form " + Edit(dialog, CUserInfoDlg::kFirstNameId)->text().toStdString() + " " +
                        Edit(dialog, CUserInfoDlg::kEmailId)->text().toStdString() + " " +
                        Edit(dialog, CUserInfoDlg::kEmailConfirmId)->text().toStdString() + " " +
                        Edit(dialog, CUserInfoDlg::kPasswordConfirmId)->text().toStdString());
        // The first form gets a name and is sent with Continue, which the server refuses. The
        // second is only read and left, to see whether "Ann" came back.
        if (++forms == 1) {
            QTest::keyClicks(Edit(dialog, CUserInfoDlg::kFirstNameId), "Ann");
            const std::size_t boxesBefore = boxes->Shown().size();
            // In mode 0 the button with IDOK submits. The form differs from the record, which is
            // still empty, even before the name is typed.
            ClickPromptly(Button(dialog, IDOK));
            EXPECT_TRUE(QTest::qWaitFor([&] { return boxes->Shown().size() > boxesBefore; }));
        }
        return static_cast<int>(IDCANCEL);
    });
    setup.Run();
    // Empty fields leave only their separating blanks: the first choice ends in two, and the first
    // form has two before the address because the first name is empty.
    EXPECT_EQ(shown, (std::vector<std::string>{"choice  ", "choice ann@example.org hunter2",
                                               "form  ann@example.org ann@example.org hunter2",
                                               "choice ann@example.org hunter2",
                                               "form Ann ann@example.org ann@example.org hunter2",
                                               "choice ann@example.org hunter2"}));
    // What was typed is kept beside the record, not in it: after two visits to the form and one
    // refusal the record is still empty.
    EXPECT_EQ(record.m_strEmail, "");
    EXPECT_EQ(record.m_strFirstName, "");
    EXPECT_EQ(saves, 0);
}

TEST_F(AccountSetupTest, AnAccountThatCouldNotBeSavedIsSaidSo)
{
    // The form closed unchanged from the Help menu; the record will not save.
    CAccountSetup setup(record, 1, server.BaseUrl(), [] { return false; });
    std::deque<int> answers{IDOK, IDOK};   // Create New Account, the form's Close
    // The form is answered without being opened, so it counts as closed with nothing submitted,
    // and the only step that can fail is the save.
    setup.SetDialogRunner([&answers](CDialog&) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
    setup.Run();
    // Exactly one box: the failure is told once, and no other message comes with it.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_NE(boxes->Shown()[0].text.find("could not save your account"), std::string::npos) << boxes->Shown()[0].text;
}

TEST_F(AccountSetupTest, TabWalksTheFormInTheOrderItIsLaidOutAndEnterIsCloseNotBack)
{
    // No creator is given, since this test never submits.
    CUserInfoDlg form(record, 1, {});
    form.Create();
    std::vector<std::string> walked;
    QWidget* widget = Edit(form, CUserInfoDlg::kFirstNameId);
    // The focus chain is a ring that also passes through the dialog itself, so coming back to the
    // form ends the walk. The limit of 64 steps stops it if the ring never leads there.
    for (int step = 0; step < 64 && widget != &form; ++step, widget = widget->nextInFocusChain()) {
        // Labels and other widgets that Tab does not stop at are in the chain too and are passed
        // over. Only the focus policy is asked, so Submit is listed though it is still disabled.
        if (widget->focusPolicy() & Qt::TabFocus)
            walked.push_back(widget->objectName().toStdString());
    }
    // The ids follow the layout, not their numbers: 1002 and 1119 confirm the field just before
    // them, 1227 is the newsletter box, and then come Back (2), Submit (1483) and Close (1).
    const std::vector<std::string> laidOut{"1229", "1230", "1233", "1231", "1191", "1192", "1193", "1235",
                                           "1232", "1002", "1003", "1119", "1227", "2",    "1483", "1"};
    EXPECT_EQ(walked, laidOut);
    EXPECT_TRUE(Button(form, IDOK)->isDefault());
    EXPECT_FALSE(Button(form, IDCANCEL)->autoDefault());
}
