// The toolbar's buttons: what counts as a click, where a button's hit area
// ends, and the greyed buttons that do nothing.

#include "GDImage.h"
#include "ToolBarWnd.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ToolBarWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        background.Create(4, 30);
        background.FillAll(0xC0C0C0);
        picture.Create(20, 26);
        picture.FillAll(0x2040A0);
        toolbar = std::make_unique<CToolBarWnd>(&background, nullptr);
        for (const int id : {1, 2, 3})
            toolbar->AddButton(&picture, id, "Button");
        toolbar->AddButton(nullptr, 4, "No picture");
        toolbar->SetButtonEnabled(3, false);
        toolbar->SetClickHandler([this](int id) { clicks.push_back(id); });
        toolbar->setGeometry(0, 0, toolbar->GetTotalWidth(), 30);
        toolbar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
    }

    // Presses at one x, moves through the others and releases at the last.
    void Gesture(const std::vector<int>& xs, int y = 10)
    {
        QWindow* window = toolbar->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(xs.front(), y));
        for (const int x : xs)
            QTest::mouseMove(window, QPoint(x, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(xs.back(), y));
    }

    CGDImage background;
    CGDImage picture;
    std::unique_ptr<CToolBarWnd> toolbar;
    std::vector<int> clicks;
};

TEST_F(ToolBarWndTest, ButtonsLineUpAndReachOnePixelIntoTheNext)
{
    // 20-pixel pictures 3 pixels apart: a button without a picture is none.
    EXPECT_EQ(toolbar->GetTotalWidth(), 3 * 23);
    EXPECT_EQ(toolbar->HitTest(0, 0), 0);
    EXPECT_EQ(toolbar->HitTest(23, 27), 0) << "the earlier button wins the shared pixel";
    EXPECT_EQ(toolbar->HitTest(24, 27), 1);
    EXPECT_EQ(toolbar->HitTest(24, 28), -1) << "below the button area";
    EXPECT_EQ(toolbar->HitTest(24, -1), -1);
    EXPECT_EQ(toolbar->HitTest(3 * 23 + 1, 10), -1);
}

TEST_F(ToolBarWndTest, OnlyAReleaseOverThePressedEnabledButtonIsAClick)
{
    struct SCase {
        std::vector<int> xs;
        std::vector<int> clicks;
        const char* what;
    };
    const SCase cases[] = {
        {{10, 10}, {1}, "press and release on the first button"},
        {{10, 200, 12}, {1}, "off the button and back before the release"},
        {{10, 35}, {}, "released over the next button"},
        {{10, 200}, {}, "released off the toolbar"},
        {{56, 56}, {}, "a greyed button"},
    };
    for (const SCase& c : cases) {
        clicks.clear();
        Gesture(c.xs);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(toolbar->GetButtonState(1), 0) << c.what;
    }
    // The pressed look of an active mode survives a press that is not a click.
    toolbar->SetButtonState(2, 1);
    for (const std::vector<int>& xs : {std::vector<int>{35, 200}, std::vector<int>{35, 10}}) {
        Gesture(xs);
        EXPECT_EQ(toolbar->GetButtonState(2), 1) << "released at " << xs.back();
    }
    toolbar->SetButtonState(9, 1);
    EXPECT_EQ(toolbar->GetButtonState(9), 0) << "an unknown id changes nothing";
}

// Hidden while a button is held (its pane swapped away), the toolbar never
// hears the release: shown again, no button may stay sunk or click later.
TEST_F(ToolBarWndTest, AToolbarHiddenWhileAButtonIsHeldLetsItGo)
{
    QTest::mousePress(toolbar->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(toolbar->GetButtonState(1), 1);
    toolbar->hide();
    toolbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
    EXPECT_EQ(toolbar->GetButtonState(1), 0);
    QTest::mouseMove(toolbar->windowHandle(), QPoint(12, 10));
    QTest::mouseRelease(toolbar->windowHandle(), Qt::LeftButton, {}, QPoint(12, 10));
    EXPECT_TRUE(clicks.empty()) << "a release with no press on this showing";
    EXPECT_EQ(toolbar->GetButtonState(1), 0);
}

// The tip stands on the screen: when the window moves under a resting
// pointer it goes, rather than point at whatever now lies beneath it.
TEST_F(ToolBarWndTest, TheTipGoesWhenTheWindowMoves)
{
    QWidget window;
    window.resize(300, 100);
    auto* bar = new CToolBarWnd(&background, &window);
    bar->AddButton(&picture, 1, "Zoom In");
    bar->setGeometry(0, 0, 100, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHelpEvent rest(QEvent::ToolTip, QPoint(10, 10), bar->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(bar, &rest);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "Zoom In");
    window.move(window.pos() + QPoint(40, 30));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

} // namespace
