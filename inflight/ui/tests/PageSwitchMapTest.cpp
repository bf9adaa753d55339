// A page switch stops the GL drawing of the maps of the page left and resumes
// that of the maps of the page shown; a switch that shows the same page again
// leaves its map drawing, its picture kept. A page hidden holds none of its
// map's pictures and draws its view again once shown.

#include "BlockPrefsDisplayMap.h"
#include "EglContext.h"
#include "FinalDraw.h"
#include "InflightCodes.h"
#include "InflightStatus.h"
#include "MapWnd.h"
#include "PageVectorWnd.h"
#include "RendererGlobals.h"
#include "WinApp.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PageSwitchMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        page = std::make_unique<CPageVectorWnd>(nullptr);
        page->SetBlockSettings(&settings);
        page->resize(400, 300);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void TearDown() override
    {
        page.reset();
        g_pMasterGLContext = nullptr;
    }

    CWinApp app;
    std::unique_ptr<CEglContext> master;
    CBlockPrefsDisplayMap settings{0};
    std::unique_ptr<CPageVectorWnd> page;
    CInflightStatus status;
};

}  // namespace

TEST_F(PageSwitchMapTest, OnlyAPageLeftStopsItsMapAndOnlyAPageShownResumesIt)
{
    CMapWnd* map = page->GetMap();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 10000));
    const CBuildImageBase* picture = map->GetShownBuilder();

    status.SetPageKept(true);
    page->OnAppNotify(inflight::kPageLeft, &status);
    EXPECT_FALSE(map->IsGLDropped()) << "the page stays shown";
    page->OnAppNotify(inflight::kPageShown, &status);
    EXPECT_EQ(map->GetShownBuilder(), picture) << "nothing to build again";
    EXPECT_FALSE(map->IsBuildPending());

    status.SetPageKept(false);
    page->OnAppNotify(inflight::kPageLeft, &status);
    EXPECT_TRUE(map->IsGLDropped()) << "the page is left";
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    page->OnAppNotify(inflight::kPageShown, &status);
    EXPECT_FALSE(map->IsGLDropped()) << "the page is shown";
}

TEST_F(PageSwitchMapTest, AHiddenPageHoldsNoPictureOfItsMapAndDrawsItsViewAgainWhenShown)
{
    CMapWnd* map = page->GetMap();
    const auto built = [map] { return !map->IsBuildPending() && map->GetShownBuilder() && map->GetLastFrame(); };
    ASSERT_TRUE(QTest::qWaitFor(built, 10000));
    const QImage before = map->grab().toImage();

    page->hide();
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    EXPECT_EQ(map->GetLastFrame(), nullptr);
    EXPECT_FALSE(map->GetRenderer()->HasContext());
    EXPECT_EQ(map->GetRenderer()->GetBackgroundTiles().GetSize(), 0);

    page->show();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        map->update();
        return built();
    }, 10000));
    EXPECT_EQ(map->grab().toImage(), before);
}

// The instruments drawn over a map (their tapes, boxes and scale bar, up to a
// megabyte of pictures a window) go with the hidden page too, and come back
// with its next frame.
TEST_F(PageSwitchMapTest, AHiddenPageHoldsNoInstrumentPicturesAndDrawsThemAgainWhenShown)
{
    CMapWnd* map = page->GetMap();
    const auto drawn = [map] {
        map->update();
        return !map->IsBuildPending() && map->GetLastFrame() && map->GetRenderer()->GetInstrumentOverlay();
    };
    ASSERT_TRUE(QTest::qWaitFor(drawn, 10000));

    page->hide();
    EXPECT_EQ(map->GetRenderer()->GetInstrumentOverlay(), nullptr);

    page->show();
    EXPECT_TRUE(QTest::qWaitFor(drawn, 10000));
}
