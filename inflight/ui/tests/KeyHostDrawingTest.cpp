#include "ButtonEx.h"
#include "ButtonRepeatEx.h"
#include "EglContext.h"
#include "RendererGlobals.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Key hosts on a page, drawn through GL as the cockpit draws them: one host
// of a single key and a strip of four, of other sizes.
class KeyHostsDrawnThroughGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = CEglContext::Create();
        ASSERT_TRUE(master);
        g_pMasterGLContext = master.get();
        page = std::make_unique<QWidget>();
        page->resize(600, 400);
        single = MakeSingleKey(page.get());
        strip = MakeStrip(page.get());
        page->show();
    }

    void TearDown() override
    {
        strip.reset();
        single.reset();
        page.reset();
        g_pMasterGLContext = nullptr;
    }

    static std::unique_ptr<CButtonEx> MakeSingleKey(QWidget* parent)
    {
        auto key = std::make_unique<CButtonEx>(parent, 5);
        key->SetButtonImage(5, "ifbuttonwide3.png");
        key->SetButtonCaption(5, 0xFFFFFF, "Page", 42, "", -1);
        key->setGeometry(0, 0, 120, 70);
        return key;
    }

    static std::unique_ptr<CButtonEx> MakeStrip(QWidget* parent)
    {
        auto strip = std::make_unique<CButtonEx>(parent, -1);
        for (int id = 1; id <= 4; ++id) {
            strip->AddButton(id);
            strip->SetButtonImage(id, "ifbuttonwide3.png");
            strip->SetButtonCaption(id, 0xFFFFFF, "Key " + std::to_string(id), 30, "second", 20);
            strip->SetButtonRect(id, {id * 70 - 70, 0, id * 70 - 2, 50});
        }
        strip->setGeometry(0, 100, 290, 50);
        return strip;
    }

    static QImage Shot(QWidget& host) { return host.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<CEglContext> master;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<CButtonEx> single;
    std::unique_ptr<CButtonEx> strip;
};

// The ways the window of a held key stops being touched; whileLost runs
// before the mouse button comes up.
struct SWindowLost {
    const char* what;
    void (*lose)(QWidget& window, QWidget& host, QPoint at, const std::function<void()>& whileLost);
};

const SWindowLost kWindowLosses[] = {
    // Escape asks whether to leave the cockpit: the question takes the release.
    {"a question opened over it",
     [](QWidget& window, QWidget&, QPoint at, const std::function<void()>& whileLost) {
         QMessageBox question(QMessageBox::Question, "InFlight", "Leave?", QMessageBox::Yes | QMessageBox::No, &window);
         QTimer::singleShot(0, &question, [&] {
             whileLost();
             QTest::mouseRelease(&question, Qt::LeftButton, {}, at);
             question.reject();
         });
         question.exec();
     }},
    // Another window taken to the front: the release still comes to the key.
    {"another window made the active one",
     [](QWidget& window, QWidget& host, QPoint at, const std::function<void()>& whileLost) {
         QWidget other;
         other.show();
         QApplication::setActiveWindow(&other);
         whileLost();
         QTest::mouseRelease(&host, Qt::LeftButton, {}, at);
         QApplication::setActiveWindow(&window);
     }},
};

} // namespace

// Hosts draw in turn, each at its own size: none shows another's picture or
// one drawn at another's size, pressed, released or resized.
TEST_F(KeyHostsDrawnThroughGL, EachHostKeepsItsOwnPictureWhenDrawnInTurn)
{
    const QImage singleShown = Shot(*single);
    const QImage stripShown = Shot(*strip);
    ASSERT_FALSE(singleShown.isNull());
    EXPECT_EQ(Shot(*single), singleShown);
    EXPECT_EQ(Shot(*strip), stripShown);

    QTest::mousePress(single.get(), Qt::LeftButton, {}, {10, 10});
    const QImage pressed = Shot(*single);
    EXPECT_NE(pressed, singleShown);
    Shot(*strip);
    EXPECT_EQ(Shot(*single), pressed);
    QTest::mouseRelease(single.get(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(Shot(*single), singleShown);

    strip->setGeometry(0, 100, 290, 60);
    Shot(*strip);
    EXPECT_EQ(Shot(*single), singleShown);
}

// The cockpit closed and opened again draws its keys as the first time.
TEST_F(KeyHostsDrawnThroughGL, KeysDrawnAfterEveryHostWentLookTheSame)
{
    const QImage first = Shot(*single);
    strip.reset();
    single.reset();
    single = MakeSingleKey(page.get());
    EXPECT_EQ(Shot(*single), first);
}

// A host hidden with its window (the direct-to keyboard closed, a page left)
// lets the pictures of its keys go, which the cockpit would otherwise hold
// for the rest of the flight; shown again, its keys look as before.
TEST_F(KeyHostsDrawnThroughGL, AHiddenHostHoldsNoPicturesOfItsKeysAndShowsThemAgainAsBefore)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    // Four keys of 1000 x 700: each picture of a key is 2.8 MB.
    constexpr int kKeyWidth = 1000;
    constexpr int kKeyHeight = 700;
    for (int id = 1; id <= 4; ++id)
        strip->SetButtonRect(id, {(id - 1) * kKeyWidth, 0, id * kKeyWidth, kKeyHeight});
    strip->setGeometry(0, 100, 4 * kKeyWidth, kKeyHeight);
    const QImage shown = Shot(*strip);
    const double heldShown = HeldResidentMB();

    strip->hide();
    const double heldHidden = HeldResidentMB();
    const double looksMB = 4.0 * kKeyWidth * kKeyHeight * 4 / (1024 * 1024);
    EXPECT_LT(heldHidden, heldShown - looksMB * 3 / 4) << "held shown " << heldShown << " MB, hidden " << heldHidden;

    strip->show();
    EXPECT_EQ(Shot(*strip), shown);
}

// Keys changed while their page is hidden (disabled, highlighted, captioned
// anew) show, once it is shown again, as on a page that never hid; a key
// held as its page hid comes back released.
TEST_F(KeyHostsDrawnThroughGL, KeysChangedWhileTheirPageWasHiddenShowAsOnAPageThatNeverHid)
{
    const QImage untouched = Shot(*strip);
    const struct {
        const char* what;
        std::function<void(CButtonEx&)> change;
        bool held;
    } cases[] = {
        {"disabled", [](CButtonEx& host) { host.EnableButton(2, 0); }, false},
        {"highlighted",
         [](CButtonEx& host) {
             host.SetButtonHighlightable(3, 1);
             host.SetButtonHighlight(3, 1);
         },
         false},
        {"captioned anew", [](CButtonEx& host) { host.SetButtonCaption(1, 0xFFFF00, "Other", 26, "", -1); }, false},
        {"held as it hid", [](CButtonEx&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hid = MakeStrip(page.get());
        hid->show();
        Shot(*hid);
        if (c.held)
            QTest::mousePress(hid.get(), Qt::LeftButton, {}, {10, 10});
        page->hide();
        c.change(*hid);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        const QImage shown = Shot(*hid);
        EXPECT_EQ(shown == untouched, c.held) << "a change shows, a held key comes back released";
        hid.reset();

        auto stayed = MakeStrip(page.get());
        stayed->show();
        c.change(*stayed);
        EXPECT_EQ(shown, Shot(*stayed));
    }
    EXPECT_EQ(Shot(*strip), untouched);
}

// A key held as its window stops being touched is let go at once, without
// its command: it shows released, and neither its release nor a later press
// beside the keys let go over it acts. The next tap on it does.
TEST_F(KeyHostsDrawnThroughGL, AKeyHeldAsItsWindowIsLostIsLetGoWithoutActing)
{
    const QImage untouched = Shot(*strip);
    std::vector<int> commands;
    strip->SetCommandHandler([&](int id) { commands.push_back(id); });
    const QPoint onKey1(35, 25);
    const QPoint besideTheKeys(69, 25);
    for (const SWindowLost& loss : kWindowLosses) {
        SCOPED_TRACE(loss.what);
        QApplication::setActiveWindow(page.get());
        QTest::mousePress(strip.get(), Qt::LeftButton, {}, onKey1);
        ASSERT_NE(Shot(*strip), untouched);
        QImage whileLost;
        loss.lose(*page, *strip, onKey1, [&] { whileLost = Shot(*strip); });
        EXPECT_EQ(whileLost, untouched) << "let go as the window was lost";
        EXPECT_EQ(Shot(*strip), untouched) << "released once back";

        QTest::mousePress(strip.get(), Qt::LeftButton, {}, besideTheKeys);
        QTest::mouseRelease(strip.get(), Qt::LeftButton, {}, onKey1);
        EXPECT_EQ(commands, std::vector<int>{}) << "no key was pressed";
        EXPECT_EQ(Shot(*strip), untouched);

        QTest::mouseClick(strip.get(), Qt::LeftButton, {}, onKey1);
        EXPECT_EQ(commands, std::vector<int>{1}) << "the next tap on the key acts";
        commands.clear();
    }
}

// A repeating button held as its window stops being touched stops at once
// and sends nothing more, neither on the repeat nor on the release.
TEST_F(KeyHostsDrawnThroughGL, ARepeatHeldAsItsWindowIsLostStops)
{
    CButtonRepeatEx pan(page.get(), 615);
    pan.setGeometry(400, 300, 50, 50);
    pan.show();
    int steps = 0;
    pan.SetCommandHandler([&](int) { ++steps; });
    const QPoint inside(25, 25);
    for (const SWindowLost& loss : kWindowLosses) {
        SCOPED_TRACE(loss.what);
        QApplication::setActiveWindow(page.get());
        QTest::mousePress(&pan, Qt::LeftButton, {}, inside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return steps >= 2; }, 5000));
        int stepsWhenLost = -1;
        bool pressedWhileLost = true;
        loss.lose(*page, pan, inside, [&] {
            stepsWhenLost = steps;
            pressedWhileLost = pan.IsPressed();
            QTest::qWait(3 * CButtonRepeatEx::kRepeatMs);
        });
        EXPECT_FALSE(pressedWhileLost);
        QTest::qWait(3 * CButtonRepeatEx::kRepeatMs);
        EXPECT_EQ(steps, stepsWhenLost) << "no step once the window was lost";
        EXPECT_FALSE(pan.IsPressed());
        steps = 0;
    }
}

// A key acts whether or not its window is the active one when it is pressed:
// without a window manager no window ever becomes active, and a key of a
// modal pad over the cockpit is not let go by the cockpit being blocked.
TEST_F(KeyHostsDrawnThroughGL, AKeyActsWhicheverWindowIsActiveWhenPressed)
{
    std::vector<int> commands;
    const QPoint onKey1(35, 25);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    strip->SetCommandHandler([&](int id) { commands.push_back(id); });
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, onKey1);
    EXPECT_EQ(commands, std::vector<int>{1}) << "on a page that is not the active window";

    commands.clear();
    QDialog pad(page.get());
    std::unique_ptr<CButtonEx> key = MakeSingleKey(&pad);
    key->SetCommandHandler([&](int id) { commands.push_back(id); });
    QTimer::singleShot(0, &pad, [&] {
        for (int tap = 0; tap < 3; ++tap)
            QTest::mouseClick(key.get(), Qt::LeftButton, {}, {20, 20});
        pad.accept();
    });
    pad.exec();
    EXPECT_EQ(commands, (std::vector<int>{5, 5, 5})) << "in a modal pad, tapped quickly";
}
