// A build of another background lets the tiles of the build shown go before
// it reads its own: the map stops drawing the build shown, whose tiles went,
// and shows its last picture until the new build is done.

#include "BuildImageBase.h"
#include "FinalDraw.h"
#include "MapWndFixture.h"
#include "NotifyCodes.h"

#include <QImage>

#include <cstdint>
#include <functional>

TEST_F(MapWndFixture, AnotherBackgroundShowsTheLastPictureUntilItIsBuilt)
{
    settings->SetBackground(1);
    ASSERT_TRUE(PaintAndWaitForImage());
    ASSERT_TRUE(map->IsShownBuildDrawn());
    const QImage before = map->grab().toImage();
    const std::uint64_t shown = map->GetShownBuilder()->GetBuildSerial();
    {
        CHeldDrawingAhead held(*map->GetRenderer());
        settings->SetBackground(2);
        map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
        map->repaint();
        ASSERT_TRUE(map->IsBuildPending());
        ASSERT_TRUE(held.WaitUntilHeld());
        EXPECT_EQ(map->GetShownBuilder()->GetBuildSerial(), shown);
        EXPECT_FALSE(map->IsShownBuildDrawn()) << "its tiles went";
        EXPECT_EQ(map->grab().toImage(), before);
        held.LetGo();
        ASSERT_TRUE(WaitForTheBuild());
    }
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_TRUE(map->IsShownBuildDrawn());
    EXPECT_NE(map->GetShownBuilder()->GetBuildSerial(), shown);
    EXPECT_EQ(map->GetShownBuilder()->GetBackgroundKind(), 2);
}

// A tab left and come back to while a build of another zoom level or
// background runs: the build shown, whose tiles went, is not drawn, and the
// map shows its last picture until the build is done, never black.
TEST_F(MapWndFixture, AMapShownAgainDuringABuildThatDroppedItsTilesShowsItsLastPicture)
{
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"zoomed", [this] { map->SetZoomLevel(5, false, true); }},
        {"another background", [this] {
             settings->SetBackground(2);
             map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
         }},
    };
    for (const auto& way : changes) {
        SCOPED_TRACE(way.what);
        settings->SetBackground(1);
        map->SetZoomLevel(4, false, true);
        ASSERT_TRUE(PaintAndWaitForImage());
        const QImage before = map->grab().toImage();
        ASSERT_TRUE(ShowsSomething(before));
        {
            CHeldDrawingAhead held(*map->GetRenderer());
            way.change();
            map->repaint();
            ASSERT_TRUE(map->IsBuildPending());
            ASSERT_TRUE(held.WaitUntilHeld());
            map->hide();
            map->show();
            EXPECT_FALSE(map->IsShownBuildDrawn());
            EXPECT_EQ(map->grab().toImage(), before);
            held.LetGo();
            ASSERT_TRUE(WaitForTheBuild());
        }
        ASSERT_TRUE(PaintAndWaitForImage());
        EXPECT_TRUE(map->IsShownBuildDrawn());
    }
}
