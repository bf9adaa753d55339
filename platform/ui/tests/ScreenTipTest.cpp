// A hover tip goes when its window moves under a resting pointer, and a
// window watched for it once is watched once, however many tips it shows.

#include "ScreenTip.h"

#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ScreenTip, GoesWhenItsWindowMoves)
{
    QWidget window;
    window.resize(300, 100);
    auto* owner = new QWidget(&window);
    owner->setGeometry(0, 0, 100, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int shown = 0; shown < 2; ++shown) {
        ShowScreenTip(owner, owner->mapToGlobal(QPoint(10, 10)), "Zoom In");
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
        EXPECT_EQ(QToolTip::text(), "Zoom In");
        window.move(window.pos() + QPoint(40, 30));
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "tip " << shown;
    }
    EXPECT_EQ(window.findChildren<QObject*>("ScreenTipHider").size(), 1);
}
