#include "FakeMessageBox.h"
#include "ModalAnswer.h"
#include "QtMessageBox.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(MessageBox, FakeRecordsEveryBoxAndAnswersInTheUsersPlace)
{
    CWinApp app;
    app.SetAppName("Quazel");
    auto owned = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox& fake = *owned;
    app.SetMessageBox(std::move(owned));

    EXPECT_EQ(AfxMessageBox("Quazel product already running."), IDOK);
    fake.Answer(IDNO);
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Unanswered boxes take their default button, as Enter would.
    EXPECT_EQ(AfxMessageBox("Replace?", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);

    const std::vector<CFakeMessageBox::SShown> shown = fake.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Quazel product already running.");
    EXPECT_EQ(shown[0].caption, "Quazel");
    EXPECT_EQ(shown[0].type, MB_OK);
    EXPECT_EQ(shown[1].type, MB_YESNO | MB_ICONQUESTION);
}

QMessageBox* AsBox(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    EXPECT_NE(box, nullptr);
    return box;
}

TEST(MessageBox, QtBoxShowsTheButtonsOfItsTypeAndReturnsTheOneChosen)
{
    struct Case {
        UINT type;
        QMessageBox::StandardButton click;   // NoButton: press Enter
        int expected;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, QMessageBox::Ignore, IDIGNORE, QMessageBox::Critical},
        {MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING, QMessageBox::NoButton, IDCANCEL, QMessageBox::Warning},
        {MB_OK, QMessageBox::NoButton, IDOK, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QString title, text;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerNextModal([&](QWidget* modal) {
            QMessageBox* box = AsBox(modal);
            if (!box) {
                modal->close();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            buttons = static_cast<int>(box->buttons().size());
            icon = box->icon();
            if (c.click == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(c.click)->click();
        });
        EXPECT_EQ(CQtMessageBox().Show("Winds: \x93Okay\x94", "Quazel", c.type), c.expected);
        EXPECT_EQ(title, QStringLiteral("Quazel"));
        EXPECT_EQ(text, QStringLiteral("Winds: \u201COkay\u201D"));
        EXPECT_EQ(buttons, static_cast<int>(MessageBoxButtons(c.type).size()));
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(MessageBox, QtBoxAskedByAWorkerIsShownByTheMainThread)
{
    std::atomic<int> answer{-1};
    AnswerNextModal([](QWidget* modal) {
        if (QMessageBox* box = AsBox(modal))
            box->button(QMessageBox::Yes)->click();
    });
    std::thread worker([&] { answer = CQtMessageBox().Show("Install the pending data now?", "Quazel", MB_YESNO); });
    const bool answered = QTest::qWaitFor([&] { return answer != -1; });
    if (!answered && QApplication::activeModalWidget())
        QApplication::activeModalWidget()->close();   // let the worker go before failing
    worker.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer, IDYES);
}

// A window that stays on top of the others (the start-up splash) steps
// aside while a box is up, so that the box is never under it nor owned by
// it, and comes back after; other windows stay as they are.
TEST(MessageBox, AWindowOnTopStepsAsideWhileABoxIsUp)
{
    QWidget onTop(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QWidget plain;
    onTop.show();
    plain.show();
    QApplication::setActiveWindow(&onTop);
    bool onTopShown = true;
    bool plainShown = false;
    QWidget* owner = &onTop;
    AnswerNextModal([&](QWidget* modal) {
        onTopShown = onTop.isVisible();
        plainShown = plain.isVisible();
        owner = modal->parentWidget();
        if (QMessageBox* box = AsBox(modal))
            box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(CQtMessageBox().Show("The flight plan is damaged and was not opened", "Quazel", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_FALSE(onTopShown);
    EXPECT_NE(owner, &onTop);
    EXPECT_TRUE(plainShown);
    EXPECT_TRUE(onTop.isVisible()) << "back once the box is answered";
}

// A dialog the window on top opened (the splash's account dialogs) has its
// box over it, whether it is the active window or, just after another box
// closed, no window is active yet while it runs modal; the window on top
// stays, for shown again it would cover the dialog.
TEST(MessageBox, AWindowOnTopStaysUnderItsOwnDialogsBox)
{
    for (const bool dialogActive : {true, false}) {
        QWidget onTop(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        QDialog dialog(&onTop);
        onTop.show();
        if (dialogActive) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
        } else {
            dialog.open();
            QApplication::setActiveWindow(nullptr);
        }
        bool onTopShown = false;
        QWidget* owner = nullptr;
        // The box is the modal window that is not the dialog.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            onTopShown = onTop.isVisible();
            owner = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(5);
        EXPECT_EQ(CQtMessageBox().Show("Quazel was unable to verify your account information.", "Quazel", MB_OK), IDOK);
        EXPECT_TRUE(onTopShown) << "dialog active: " << dialogActive;
        EXPECT_EQ(owner, &dialog) << "dialog active: " << dialogActive;
        EXPECT_TRUE(dialog.isVisible()) << "dialog active: " << dialogActive;
    }
}

} // namespace
