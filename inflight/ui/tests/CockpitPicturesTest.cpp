// The cockpit's pictures come from the sample data set's icon package: the
// 3-D view's page in the running in-flight window shows the terrain view and,
// in manual viewing, its eight viewpoint buttons; the HSI and the turn
// coordinator draw their dials. A 3-D view draws also without settings.

#include "ButtonRepeatEx.h"
#include "CockpitWindowFixture.h"
#include "HitsCodes.h"
#include "HitsWnd.h"
#include "IconList.h"
#include "InstrumentHeading.h"
#include "InstrumentTurn.h"
#include "MasterHitsWnd.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "ShotColours.h"
#include "TerrainViewWnd.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHitsPage = 5;
// The package's key face and the dials' face.
constexpr QRgb kKeyFace = 0x3C4650;
constexpr QRgb kDialFace = 0x202428;

// The sample package answers the renderer's picture lookups while it lives.
struct SSamplePictures {
    SSamplePictures()
    {
        package = &icons;
        g_pFindIcon = [](const std::string& name) { return package->FindImage(name); };
    }
    ~SSamplePictures()
    {
        g_pFindIcon = nullptr;
        package = nullptr;
        icons.DeleteAll();
    }
    static inline CIconList* package = nullptr;
    CIconList icons{std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat"};
};

// Pixels of the HSI's clear key or its scaled shades.
int CountBlue(const QImage& shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel(shot.pixel(x, y));
            count += pixel.blue() > 0xC0 && pixel.red() < 0x40 && pixel.green() < 0x40;
        }
    return count;
}

template <class Window>
Window* FindWindow(QWidget& top)
{
    for (QWidget* child : top.findChildren<QWidget*>())
        if (auto* window = dynamic_cast<Window*>(child); window && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

TEST_F(CockpitWindowTest, TheHitsPageShowsTheTerrainViewAndItsViewpointButtonPictures)
{
    SSamplePictures pictures;
    auto window = Open(1024, 768);
    window->OnCommand(CInFlightWnd::kFirstPageCommand + kHitsPage);
    CMasterHitsWnd* hits = FindWindow<CMasterHitsWnd>(*window);
    ASSERT_NE(hits, nullptr);
    CTerrainViewWnd* terrain = hits->GetView()->GetTerrainView();
    EXPECT_TRUE(terrain->isVisible());
    EXPECT_EQ(terrain->size(), hits->GetView()->size()) << "the 3-D view fills its window";

    window->OnAppNotify(inflight::kHitsSetting, reinterpret_cast<void*>(intptr_t{inflight::kHitsManualValue}));
    ASSERT_TRUE(hits->GetButton(0)->isVisible());
    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString(At("hits.png")));
    for (int i = 0; i < CMasterHitsWnd::kButtonCount; ++i) {
        CButtonRepeatEx* button = hits->GetButton(i);
        const QRect key(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        EXPECT_GT(CountColour(shot, key, kKeyFace), 800) << "button " << i << " shows its key face";
        EXPECT_GT(CountColour(shot, key, 0xFFFFFF), 40) << "button " << i << " shows its white symbol";
    }
    // The view above the buttons is drawn by the terrain renderer, not left
    // to the page's grey.
    const QRect view(hits->GetView()->mapTo(window.get(), QPoint(0, 0)), hits->GetView()->size());
    EXPECT_LT(CountColour(shot, view, 0x808080), view.width() * view.height() / 2);
}

TEST_F(CockpitWindowTest, TheHsiAndTheTurnCoordinatorDrawTheirDialsFromThePackage)
{
    SSamplePictures pictures;
    CInstrumentHeading hsi(nullptr);
    hsi.resize(300, 400);
    CInstrumentTurn turn(nullptr);
    turn.resize(200, 200);
    hsi.show();
    turn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hsi));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&turn));
    const QImage hsiShot = hsi.grab().toImage();
    const QImage turnShot = turn.grab().toImage();
    hsiShot.save(QString::fromStdString(At("hsi.png")));
    turnShot.save(QString::fromStdString(At("turn.png")));
    EXPECT_GT(CountColour(hsiShot, hsiShot.rect(), kDialFace), 5000) << "the bezel's face";
    EXPECT_EQ(CountBlue(hsiShot), 0) << "the bezel's clear key shows nowhere";
    EXPECT_GT(CountColour(turnShot, turnShot.rect(), kDialFace), 5000) << "the dial's face";
}

// A 3-D view made without the page layout's settings draws with defaults of
// its own.
TEST_F(CockpitWindowTest, AHitsViewWithoutSettingsDrawsWithItsOwn)
{
    CHitsWnd view(nullptr, nullptr);
    view.resize(320, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(view.GetTerrainView()->size(), QSize(320, 240));
    EXPECT_LT(CountColour(shot, shot.rect(), 0), 320 * 240 / 2) << "a drawn frame, not the black of no view";
}
