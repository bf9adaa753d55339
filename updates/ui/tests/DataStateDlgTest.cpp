// The data-state dialogs as the shell runs them: their texts and the answer
// each button gives, and "Update from Internet" with and without a server.

#include "ExpiredDataDlg.h"
#include "FakeMessageBox.h"
#include "MoveSubscriptionDataDlg.h"
#include "ServerBase.h"
#include "TestHttpServer.h"
#include "UpdateReadyDlg.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QAbstractButton* DialogButton(CDialog& dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Runs the dialog modally; the steps run once it is up.
int RunWith(CDialog& dialog, std::function<void()> steps)
{
    QTimer::singleShot(0, &dialog, std::move(steps));
    return dialog.DoModal();
}

class DataStateDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app.SetMessageBox(std::move(box));
    }
    void TearDown() override { theServerBase.clear(); }

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
};

TEST_F(DataStateDlgTest, EachButtonAnswersAsTheShellExpects)
{
    struct SCase {
        const char* label;
        int id;
        int result;
    };
    for (const SCase& c : {SCase{"View", IDOK, IDOK}, SCase{"Use Expired Data", IDCANCEL, IDCANCEL}}) {
        CExpiredDataDlg dialog(nullptr);
        EXPECT_EQ(RunWith(dialog, [&] {
                      EXPECT_EQ(DialogButton(dialog, c.id)->text().toStdString(), c.label);
                      auto* text = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(CExpiredDataDlg::kTextId));
                      EXPECT_TRUE(text->toPlainText().startsWith(
                          "Portions of your navigation data are expired or not installed!\n\nQuazel"));
                      EXPECT_TRUE(text->isReadOnly());
                      DialogButton(dialog, c.id)->click();
                  }),
                  c.result)
            << c.label;
    }
    CMoveSubscriptionDataDlg move;
    EXPECT_EQ(RunWith(move, [&] {
                  EXPECT_EQ(DialogButton(move, IDCANCEL)->text().toStdString(), "No");
                  // The question is its last line: it shows without scrolling.
                  auto* text = qobject_cast<QPlainTextEdit*>(move.GetDlgItem(CMoveSubscriptionDataDlg::kTextId));
                  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
                  DialogButton(move, IDOK)->click();
              }),
              IDOK);
    CUpdateReadyDlg ready("Aurifal Quazel");
    EXPECT_EQ(RunWith(ready, [&] {
                  EXPECT_EQ(ready.windowTitle().toStdString(), "Aurifal Quazel Update Ready");
                  EXPECT_EQ(DialogButton(ready, IDOK)->text().toStdString(), "Update Now");
                  DialogButton(ready, IDCANCEL)->click();
              }),
              IDCANCEL);
}

// Without a server address, or with a server that cannot be reached or
// answers with an error page, the box says which and the choice stays with
// the user.
TEST_F(DataStateDlgTest, UpdateFromInternetWithoutAConnectionStaysOpen)
{
    CTestHttpServer server;
    server.SetResponse("/getok.php", 500, "<html>Internal Server Error</html>");
    const struct {
        std::string serverBase;
        const char* text;
        const char* caption;
    } cases[] = {
        {kServerBaseUnset, CExpiredDataDlg::kNoServer, CExpiredDataDlg::kNoServerCaption},
        {"http://127.0.0.1:9/", CExpiredDataDlg::kNoConnection, CExpiredDataDlg::kNoConnectionCaption},
        {server.BaseUrl(), CExpiredDataDlg::kNoConnection, CExpiredDataDlg::kNoConnectionCaption},
    };
    for (const auto& c : cases) {
        theServerBase = c.serverBase;
        const std::size_t before = boxes->Shown().size();
        CExpiredDataDlg dialog(nullptr);
        bool stillOpen = false;
        EXPECT_EQ(RunWith(dialog, [&] {
                      DialogButton(dialog, CExpiredDataDlg::kUpdateButtonId)->click();
                      stillOpen = dialog.isVisible();
                      DialogButton(dialog, IDOK)->click();
                  }),
                  IDOK);
        EXPECT_TRUE(stillOpen) << c.serverBase;
        ASSERT_EQ(boxes->Shown().size(), before + 1) << c.serverBase;
        EXPECT_EQ(boxes->Shown().back().text, c.text) << c.serverBase;
        EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.serverBase;
    }
}

TEST_F(DataStateDlgTest, UpdateFromInternetWithAConnectionClosesAsUseExpiredData)
{
    CTestHttpServer server;
    server.SetResponse("/getok.php", 200, "OK\n");
    theServerBase = server.BaseUrl();
    CExpiredDataDlg dialog(nullptr);
    EXPECT_EQ(RunWith(dialog, [&] { DialogButton(dialog, CExpiredDataDlg::kUpdateButtonId)->click(); }), IDCANCEL);
    EXPECT_EQ(server.RequestCount("/getok.php"), 1);
    EXPECT_TRUE(boxes->Shown().empty());
}

} // namespace
