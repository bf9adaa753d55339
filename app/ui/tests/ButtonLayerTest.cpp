// The touch windows' picture buttons: a click is a press and release on the
// button, a disabled button ignores the press and shows its stippled face,
// and the list stacks its buttons in 45-pixel rows around its spacers; a
// repeat button repeats its command while it is held over it.

#include "ButtonLayer.h"
#include "ButtonLayerList.h"
#include "ButtonRepeatEx.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ButtonLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(200, 300);
        parent.show();
    }

    QWidget parent;
    std::vector<int> clicked;
    CButtonLayerList list{&parent, [this](int id) { clicked.push_back(id); }};
};

TEST_F(ButtonLayers, OneColumnStacksButtonsAroundSpacers)
{
    CButtonLayer* first = list.AddButton("NRST", "", 1, false);
    CButtonLayer* second = list.AddButton("GPS", "", 2, false);
    list.AddSpacer(10);
    CButtonLayer* third = list.AddButton("MAP", "", 3, false);
    EXPECT_EQ(list.GetTotalHeight(), 130);
    list.RecalcLayout();
    EXPECT_EQ(first->geometry(), QRect(0, 0, 200, 45));
    EXPECT_EQ(second->y(), 45);
    EXPECT_EQ(third->y(), 100);

    list.SetColumns(2);
    list.RecalcLayout();
    EXPECT_EQ(second->geometry(), QRect(100, 0, 100, 45));
    EXPECT_EQ(third->geometry(), QRect(0, 55, 100, 45));
}

TEST_F(ButtonLayers, AClickIsAPressAndReleaseOnTheButton)
{
    CButtonLayer* button = list.AddButton("DIRECT", "TO", 7, true);
    list.RecalcLayout();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(button->IsPressed());
    QTest::mouseMove(button, QPoint(300, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_TRUE(clicked.empty()) << "released off the button";

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(300, 10));
    QTest::mouseMove(button, QPoint(20, 20));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicked, std::vector<int>{7});
}

TEST_F(ButtonLayers, FacesFollowTheButtonsState)
{
    CButtonLayer* button = list.AddButton("LAND", "", 9, false);
    list.RecalcLayout();
    const QPoint inside(20, 20);
    EXPECT_EQ(QColor(button->GetShownFace().pixel(inside)), QColor(0x40, 0x40, 0x40));
    button->SetChecked(true);
    EXPECT_EQ(QColor(button->GetShownFace().pixel(inside)), QColor(0x00, 0x80, 0x00));

    // Checked and disabled: the stippled face, and a press does nothing.
    list.EnableButton(false, 9);
    EXPECT_EQ(QColor(button->GetShownFace().pixel(20, 20)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(button->GetShownFace().pixel(21, 20)), QColor(0x40, 0x40, 0x40));
    QTest::mouseClick(button, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(button->IsPressed());

    // Pressed shows the inverted face whatever else holds.
    list.EnableButton(true, 9);
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    EXPECT_EQ(QColor(button->GetShownFace().pixel(inside)), QColor(0xBF, 0xBF, 0xBF));
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicked, std::vector<int>{9});
}

// Held, the button repeats every 100 ms and sends once more when let go;
// dragged off it shows released, stops and sends nothing on release.
TEST_F(ButtonLayers, ARepeatButtonRepeatsWhileHeldOverIt)
{
    CButtonRepeatEx button(&parent, 2001);
    button.SetCommandHandler([this](int id) { clicked.push_back(id); });
    button.setGeometry(0, 0, 40, 40);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(clicked.empty()) << "the first repeat comes 100 ms after the press";
    ASSERT_TRUE(QTest::qWaitFor([this] { return clicked.size() >= 3; }, 5000));
    const size_t repeats = clicked.size();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.size(), repeats + 1) << "once more on release";
    EXPECT_EQ(clicked.front(), 2001);

    clicked.clear();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&button, QPoint(60, 10));
    EXPECT_FALSE(button.IsPressed());
    QTest::qWait(250);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_TRUE(clicked.empty());
    QTest::qWait(150);
    EXPECT_TRUE(clicked.empty()) << "the repeat ended with the release";
}

// A held button that is hidden (its page swapped away) never hears its
// release, and a disabled one ignores it: either way the press is over. The
// repeat stops, the face shows released, and nothing is sent.
TEST_F(ButtonLayers, APressThatCannotEndInAClickLetsGo)
{
    CButtonRepeatEx repeat(&parent, 2001);
    repeat.SetCommandHandler([this](int id) { clicked.push_back(id); });
    repeat.setGeometry(0, 200, 40, 40);
    repeat.show();
    QTest::mousePress(&repeat, Qt::LeftButton, {}, QPoint(10, 10));
    repeat.hide();
    QTest::mouseRelease(&parent, Qt::LeftButton, {}, QPoint(10, 210));
    QTest::qWait(350);
    EXPECT_TRUE(clicked.empty()) << "repeated while hidden";
    EXPECT_FALSE(repeat.IsPressed());

    struct SCase {
        const char* how;
        std::function<void(CButtonLayer&)> cut;
        std::function<void(CButtonLayer&)> restore;
    };
    const SCase cases[] = {
        {"hidden", [](CButtonLayer& b) { b.hide(); }, [](CButtonLayer& b) { b.show(); }},
        {"disabled", [](CButtonLayer& b) { b.SetEnabled(false); }, [](CButtonLayer& b) { b.SetEnabled(true); }},
    };
    const QPoint inside(20, 20);
    for (const SCase& c : cases) {
        CButtonLayer* button = list.AddButton(c.how, "", 11, false);
        list.RecalcLayout();
        QTest::mousePress(button, Qt::LeftButton, {}, inside);
        c.cut(*button);
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        c.restore(*button);
        EXPECT_FALSE(button->IsPressed()) << c.how;
        EXPECT_EQ(QColor(button->GetShownFace().pixel(inside)), QColor(0x40, 0x40, 0x40)) << c.how;
        EXPECT_TRUE(clicked.empty()) << c.how;
        list.RemoveAll();
    }
}

// A message box that opens while a repeat button is held takes the release:
// the button must not go on repeating its command under the box and after.
TEST_F(ButtonLayers, ARepeatButtonWhoseReleaseGoesToAMessageBoxLetsGo)
{
    CButtonRepeatEx button(&parent, 2001);
    button.SetCommandHandler([this](int id) { clicked.push_back(id); });
    button.setGeometry(0, 200, 40, 40);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mousePress(parent.windowHandle(), Qt::LeftButton, {}, QPoint(10, 210));
    ASSERT_TRUE(button.IsPressed());
    QDialog box(&parent);
    box.setModal(true);
    box.show();
    QTest::mouseRelease(parent.windowHandle(), Qt::LeftButton, {}, QPoint(10, 210));
    QTest::qWait(350);
    const size_t underTheBox = clicked.size();
    EXPECT_LE(underTheBox, 1u) << "repeated after the release";
    box.hide();
    QTest::qWait(350);
    EXPECT_EQ(clicked.size(), underTheBox) << "repeated after the box closed";
    EXPECT_FALSE(button.IsPressed());
}

} // namespace
