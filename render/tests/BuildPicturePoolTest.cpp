// The pool that hands a retired map build's pictures to the next build.

#include "BuildImageBase.h"
#include "BuildPicturePool.h"
#include "BuildWarmUp.h"
#include "DisplayMapPrefs.h"
#include "DrawTextList.h"
#include "GDImage.h"
#include "RotatedCoordSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CGDImage> Picture(int width, int height, int color)
{
    auto picture = std::make_unique<CGDImage>(width, height);
    picture->FillAll(color);
    return picture;
}

TEST(BuildPicturePool, TakesKeptPicturesOfTheSizeAndKeepsOneBuildsWorth)
{
    CBuildPicturePool pool;
    pool.Give(Picture(30, 20, 0x111111));
    pool.Give(nullptr);
    EXPECT_EQ(pool.GetSize(), 1);

    // Another size is made new; the kept one stays for its size.
    std::unique_ptr<CGDImage> other = pool.Take(20, 30, 5);
    EXPECT_EQ(other->GetWidth(), 20);
    EXPECT_EQ(pool.GetSize(), 1);
    std::unique_ptr<CGDImage> taken = pool.Take(30, 20, 0x222222);
    EXPECT_EQ(pool.GetSize(), 0);
    EXPECT_TRUE(taken->Equals(*Picture(30, 20, 0x222222)));

    // Past five pictures the longest kept goes.
    for (int i = 0; i < 6; ++i)
        pool.Give(Picture(10 + i, 10, 0));
    EXPECT_EQ(pool.GetSize(), 5);
    pool.Take(10, 10, 0);
    EXPECT_EQ(pool.GetSize(), 5);
    pool.Take(11, 10, 0);
    EXPECT_EQ(pool.GetSize(), 4);
}

// Two builders of one view, the second made after the first is retired, as
// the map window makes them: the second refills the first's pictures and
// ends with the same ones. The label mask goes as soon as the labels are
// placed; the overlay and composite are taken only when first asked
// for, so a build that is never asked holds only its tip and main pictures.
TEST(BuildPicturePool, NextBuildOfTheViewReusesTheRetiredPictures)
{
    CDisplayMapPrefs settings(nullptr);
    const CChartPoint centre(47, -122);
    const auto build = [&] {
        auto builder = std::make_unique<CBuildImageBase>(5, &settings, nullptr, "", nullptr, false);
        const POINT pixel = builder->GetProjection()->PointToPixel(centre);
        builder->SetViewParams({0, 0, 640, 480}, pixel.x, pixel.y, 0);
        builder->SetCenterPoint(centre);
        builder->Build();
        return builder;
    };
    CBuildPicturePool& pool = CBuildPicturePool::Shared();

    auto first = build();
    EXPECT_FALSE(first->GetLabelList()->HasMask());
    EXPECT_EQ(first->GetOverlayImage(), nullptr);
    EXPECT_EQ(first->GetCompositeImage(), nullptr);
    first->GetMainImage()->DrawLine(0, 0, 100, 100, 0x0000FF);
    first->DrawOverlayLayers(0);
    first->GetOverlayImage()->DrawLine(0, 100, 100, 0, 0x00FF00);
    first->PrepareOverlayImage();
    first.reset();
    // Tips, main, overlay and composite.
    const int kept = pool.GetSize();
    ASSERT_GE(kept, 4);

    auto second = build();
    EXPECT_EQ(pool.GetSize(), kept - 2);
    second->PrepareOverlayImage();
    EXPECT_EQ(pool.GetSize(), kept - 4);
    auto fresh = build();
    fresh->PrepareOverlayImage();
    EXPECT_TRUE(second->GetMainImage()->Equals(*fresh->GetMainImage()));
    EXPECT_EQ(second->GetMainImage()->GetPixel(50, 50), 0xFFFFFF);
    EXPECT_TRUE(second->GetTipImage()->Equals(*fresh->GetTipImage()));
    EXPECT_TRUE(second->GetOverlayImage()->Equals(*fresh->GetOverlayImage()));
    EXPECT_TRUE(second->GetCompositeImage()->Equals(*fresh->GetCompositeImage()));
}

// The warm-up a window starts when it learns its size leaves in the pool
// every picture the build of that size takes, squeezed ones too; asked
// again it makes none.
TEST(BuildPicturePool, WarmUpReadiesEveryPictureOfTheNextBuild)
{
    CDisplayMapPrefs settings(nullptr);
    const CChartPoint centre(47, -122);
    CBuildImageBase builder(5, &settings, nullptr, "", nullptr, false);
    const POINT pixel = builder.GetProjection()->PointToPixel(centre);
    builder.SetViewParams({0, 0, 642, 482}, pixel.x, pixel.y, 1);
    builder.SetCenterPoint(centre);
    CBuildPicturePool& pool = CBuildPicturePool::Shared();
    CBuildWarmUp& warmUp = CBuildWarmUp::Shared();

    warmUp.Start(&builder, builder.GetPictureSizes());
    warmUp.Wait();
    // Tips and main picture.
    const int kept = pool.GetSize();
    ASSERT_GE(kept, 2);
    warmUp.Start(&builder, builder.GetPictureSizes());
    warmUp.Wait();
    EXPECT_EQ(pool.GetSize(), kept);

    builder.Build();
    ASSERT_NE(builder.GetScaledHeight(), 482);
    // Tips and main picture taken.
    EXPECT_EQ(pool.GetSize(), kept - 2);
}

// A window that goes cancels what it asked for: another window's fill goes
// on, its own makes nothing once the cancel returns. The pool outlives the
// warm-up, which joins its thread however much still waits.
TEST(BuildPicturePool, CancelledWarmUpMakesNothingMoreForItsWindow)
{
    CBuildPicturePool pool;
    const int stays = 0;
    const int goes = 0;
    CBuildWarmUp warmUp(pool);

    warmUp.Start(&stays, {{64, 48}, {64, 48}, {32, 24}});
    warmUp.Cancel(&goes);
    warmUp.Wait();
    EXPECT_EQ(pool.GetSize(), 3);

    warmUp.Start(&goes, {{96, 64}, {96, 64}});
    warmUp.Cancel(&goes);
    const int kept = pool.GetSize();
    EXPECT_LE(kept, 5);
    warmUp.Start(&stays, {{64, 48}});
    warmUp.Wait();
    EXPECT_EQ(pool.GetSize(), kept);

    warmUp.Start(&goes, {{96, 64}, {96, 64}, {80, 60}, {80, 60}});
}

} // namespace
