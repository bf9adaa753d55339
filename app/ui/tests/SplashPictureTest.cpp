#include "IconList.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "SplashPicture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

using SplashPictureTest = ScratchFolderTest;

TEST_F(SplashPictureTest, TheDrawnSplashShowsTheCessnaOfTheIconPackage)
{
    // No splash file: the picture is drawn, the sky with the plane on it.
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    const QImage drawn = CSplashPicture::Load(FolderAt(""), &icons);
    const QImage sky = CSplashPicture::Load(FolderAt(""), nullptr);
    icons.DeleteAll();
    ASSERT_FALSE(drawn.isNull());
    ASSERT_EQ(drawn.size(), sky.size());
    int planePixels = 0;
    int whitePixels = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            planePixels += drawn.pixel(x, y) != sky.pixel(x, y);
            whitePixels += qGray(drawn.pixel(x, y)) > 240;
        }
    }
    EXPECT_GT(planePixels, 500);
    // The icon's white ground is its transparent key: the plane flies in the sky, not on a card.
    EXPECT_LT(whitePixels, 50);
}

} // namespace
