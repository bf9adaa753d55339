// The template-less dialog base: its Close button's corner and result.

#include "ModalAnswer.h"
#include "SEDialogEx.h"
#include "ScreenRoom.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(SEDialogEx, CloseKeepsItsCornerWhenResizedAndEndsWithZero)
{
    CSEDialogEx dialog;
    AnswerNextModal([&](QWidget*) {
        auto* close = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close");
        for (const QSize size : {QSize(500, 300), QSize(260, 420)}) {
            dialog.resize(size);
            EXPECT_EQ(close->geometry(), QRect(size.width() - 110, size.height() - 35, 100, 30));
        }
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), 0);

    CSEDialogEx modeless;
    modeless.ShowModeless(false);
    EXPECT_FALSE(modeless.isVisible());
    EXPECT_TRUE(modeless.windowFlags() & Qt::WindowMaximizeButtonHint);
    modeless.ShowModeless(true);
    EXPECT_TRUE(modeless.isVisible());
    EXPECT_NE(modeless.GetDlgItem(IDCANCEL), nullptr);
}

// A page whose template is wider or taller than the screen, such as a news
// page of 700 units across, opens within it with its frame: the pilot
// reaches its title bar and its Close button.
TEST(SEDialogEx, ATemplateLargerThanTheScreenOpensWithinIt)
{
    struct CWidePage : CSEDialogEx {
        explicit CWidePage(QSize templateUnits) { SetTemplateGeometry(0, 0, templateUnits.width(), templateUnits.height()); }
    };
    const QSize room = ScreenRoomFor(CSEDialogEx());
    for (const QSize units : {QSize(700, 400), QSize(400, 1000), QSize(2000, 2000)}) {
        CWidePage page(units);
        EXPECT_LE(page.width(), room.width()) << units.width();
        EXPECT_LE(page.height(), room.height()) << units.height();
    }
    CWidePage small(QSize(100, 100));
    const QFontMetrics metrics(small.font());
    EXPECT_EQ(small.size(), QSize(int(100 * metrics.averageCharWidth() / 4.0), int(100 * metrics.height() / 8.0)))
        << "a template that fits keeps its size";
}

// A modeless window left open must not keep the program running once the
// pilot has closed the main window.
TEST(SEDialogEx, AnOpenModelessWindowEndsWithTheMainWindow)
{
    QMainWindow main;
    main.show();
    CSEDialogEx modeless;
    modeless.ShowModeless(true);
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    // Still running after this long, the program was kept alive. The bound
    // goes with the test: left behind, it ended whatever event loop a later
    // test had open 5 s on, such as a page set-up dialog's, which closed
    // unanswered.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    bound.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
