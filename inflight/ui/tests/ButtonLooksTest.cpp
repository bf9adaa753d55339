#include "ButtonEx.h"
#include "ButtonLooks.h"
#include "GDImage.h"
#include "InflightButton.h"

#include <QTest>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kCockpitGrey = 0x636688;

CInflightButton Key(const std::string& picture, SCockpitRect rect, const std::string& line1 = "",
                    const std::string& line2 = "")
{
    CInflightButton key(1);
    key.m_strImage = picture;
    key.m_rect = rect;
    key.m_strLine1 = line1;
    key.m_size1 = 44;
    key.m_strLine2 = line2;
    key.m_size2 = line2.empty() ? -1 : 36;
    key.m_highlightable = 1;
    return key;
}

// The look of the key in the state asked for, copied out of the looks.
std::unique_ptr<CGDImage> LookIn(CButtonLooks& looks, CInflightButton key, bool pressed, bool enabled, bool highlighted)
{
    key.m_pressed = pressed;
    key.m_enabled = enabled;
    key.m_highlighted = highlighted;
    auto copy = std::make_unique<CGDImage>();
    copy->CopyFrom(*looks.Choose(key));
    return copy;
}

// Every pixel of b is what the change makes of a's pixel at that place.
template <class Change>
::testing::AssertionResult EveryPixel(const CGDImage& a, const CGDImage& b, Change change)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (b.GetPixel(x, y) != change(a.GetPixel(x, y)))
                return ::testing::AssertionFailure() << std::hex << "at " << std::dec << x << ", " << y << ": "
                                                     << std::hex << b.GetPixel(x, y) << " for " << a.GetPixel(x, y);
    return ::testing::AssertionSuccess();
}

int Inverse(int pixel)
{
    return pixel ^ 0xFFFFFF;
}

// Half the pixel's colour and half the cockpit's grey, each byte cut down.
int HalfGrey(int pixel)
{
    int faded = 0;
    for (int shift : {16, 8, 0})
        faded |= static_cast<int>(((pixel >> shift) & 0xFF) * 0.5 + ((kCockpitGrey >> shift) & 0xFF) * 0.5) << shift;
    return faded;
}

}  // namespace

// The pressed look is the face with its colours inverted, the disabled one the
// face faded half way to the cockpit's grey, the highlighted pressed one the
// green face inverted: on square and wide keys, with one caption line, two or
// none, at the size they are drawn and at the design size of a key not yet
// laid out.
TEST(ButtonLooks, EveryStateIsTheFaceChangedPixelForPixel)
{
    const struct {
        CInflightButton key;
        SImageSize size;
    } cases[] = {
        {Key("ifbutton3.png", {0, 0, 93, 64}, "Page"), {93, 64}},
        {Key("ifbutton3.png", {10, 128, 103, 192}, "Direct", "To"), {93, 64}},
        {Key("ifbuttonwide3.png", {0, 0, 300, 40}, "Nearest"), {300, 40}},
        {Key("ifbutton3.png", {}, "Menu"), {256, 256}},
        {Key("ifbuttonwide3.png", {}, ""), {512, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.m_strImage + " " + c.key.m_strLine1 + " " + std::to_string(c.size.cx));
        CButtonLooks looks;
        const auto normal = LookIn(looks, c.key, false, true, false);
        EXPECT_EQ(normal->GetWidth(), c.size.cx);
        EXPECT_EQ(normal->GetHeight(), c.size.cy);
        EXPECT_TRUE(EveryPixel(*normal, *LookIn(looks, c.key, true, true, false), Inverse));
        EXPECT_TRUE(EveryPixel(*normal, *LookIn(looks, c.key, false, false, false), HalfGrey));
        const auto green = LookIn(looks, c.key, false, true, true);
        EXPECT_FALSE(green->Equals(*normal));
        EXPECT_TRUE(EveryPixel(*green, *LookIn(looks, c.key, true, true, true), Inverse));
    }
}

// A key without a caption, worked by hand: the cockpit's grey around a rim of
// a thirty-second of the design (2 pixels of a 64-pixel key), the face shaded
// from the top colour towards the bottom one by the row's share of the height.
TEST(ButtonLooks, TheFaceIsShadedFromTopToBottomInsideItsRim)
{
    CButtonLooks looks;
    const CInflightButton key = Key("ifbutton3.png", {0, 0, 64, 64});
    const auto normal = LookIn(looks, key, false, true, false);
    const auto green = LookIn(looks, key, false, true, true);
    const struct {
        int x, y;
        int normal, green;
    } pixels[] = {
        {0, 0, kCockpitGrey, kCockpitGrey},   {1, 32, kCockpitGrey, kCockpitGrey},
        {32, 1, kCockpitGrey, kCockpitGrey},  {62, 62, kCockpitGrey, kCockpitGrey},
        {63, 40, kCockpitGrey, kCockpitGrey}, {2, 2, 0x7981B4, 0x59C059},
        {40, 32, 0x515781, 0x3A8A3A},         {61, 61, 0x2A2E4F, 0x1B551B},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(normal->GetPixel(p.x, p.y), p.normal) << p.x << ", " << p.y;
        EXPECT_EQ(green->GetPixel(p.x, p.y), p.green) << p.x << ", " << p.y;
    }
}

// A key drawn at one size and then another looks as one drawn at the second
// size alone; a new caption shows once the old looks are forgotten.
TEST(ButtonLooks, LooksFollowTheKeysSizeAndCaption)
{
    CInflightButton key = Key("ifbutton3.png", {0, 0, 93, 64}, "In");
    CButtonLooks resized;
    LookIn(resized, key, true, true, false);
    LookIn(resized, key, false, true, false);
    key.m_rect = {0, 0, 120, 80};
    CButtonLooks fresh;
    EXPECT_TRUE(LookIn(resized, key, false, true, false)->Equals(*LookIn(fresh, key, false, true, false)));
    EXPECT_TRUE(LookIn(resized, key, true, true, false)->Equals(*LookIn(fresh, key, true, true, false)));

    const auto before = LookIn(resized, key, false, true, false);
    key.m_strLine1 = "Out";
    resized.Forget();
    EXPECT_FALSE(LookIn(resized, key, false, true, false)->Equals(*before));
}

// A window sets the captions of its keys before it lays them out, and most of
// the cockpit's menus hold dozens: a caption costs no drawing, so opening the
// cockpit does not stop the program while pictures no one sees are made.
TEST(ButtonLooks, CaptionsCostNoDrawingUntilTheKeysAreShown)
{
    CButtonEx keys(nullptr, -1);
    const auto start = std::chrono::steady_clock::now();
    for (int id = 1; id <= 60; ++id) {
        keys.AddButton(id);
        keys.SetButtonImage(id, "ifbuttonwide3.png");
        keys.SetButtonHighlightable(id, 1);
        keys.SetButtonCaption(id, 0xFFFFFF, "Caption " + std::to_string(id), 42, "second line", 36);
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 250);
}

// One key on a page, pressed where it lies; its commands are kept.
class KeyOnAPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.resize(200, 100);
        key.SetCommandHandler([this](int id) { commands.push_back(id); });
        key.setGeometry(0, 0, 100, 60);
        page.show();
    }

    QWidget page;
    CButtonEx key{&page, 5};
    std::vector<int> commands;
    const QPoint at{20, 20};
};

// A key held when its host is hidden (its page swapped away) never hears
// the release: shown again it looks released, and a release on it sends nothing.
TEST_F(KeyOnAPage, AKeyHiddenWhileHeldComesBackReleased)
{
    QTest::mousePress(&key, Qt::LeftButton, {}, at);
    ASSERT_EQ(key.GetButtons().GetPressedId(), 5);
    key.hide();
    key.show();
    EXPECT_EQ(key.GetButtons().GetPressedId(), -1);
    EXPECT_EQ(key.GetButtons().GetButton(0)->m_pressed, 0);
    QTest::mouseRelease(&key, Qt::LeftButton, {}, at);
    EXPECT_TRUE(commands.empty());
}

// A key answers the left button, a touch, alone: a right or middle click
// (a long touch, on some screens) is no press, and another button let go
// while the left one holds the key does not end that press.
TEST_F(KeyOnAPage, OnlyTheLeftButtonWorksAKey)
{
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(&key, other, {}, at);
        EXPECT_TRUE(commands.empty()) << other;
        EXPECT_EQ(key.GetButtons().GetPressedId(), -1) << other;
    }
    QTest::mousePress(&key, Qt::LeftButton, {}, at);
    QTest::mouseClick(&key, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(commands.empty()) << "the left button still holds the key";
    QTest::mouseRelease(&key, Qt::LeftButton, {}, at);
    EXPECT_EQ(commands, std::vector<int>{5});
}
