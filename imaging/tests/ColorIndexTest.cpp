#include "ColorIndex.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ColorIndex, NumbersColoursByBlueThenGreenThenRed)
{
    // The top byte (libgd's alpha) is not part of the colour.
    std::unique_ptr<CGDImage> image(
        MakeImage(3, 2, {0x0000FF, 0x010000, 0x000100, 0x7F010000, 0x000001, 0x0000FF}));
    EXPECT_EQ(image->GetColorIndex(), nullptr);
    image->BuildColorIndex();
    const CColorIndex* index = image->GetColorIndex();
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->GetCount(), 4);
    const int ordered[] = {0x010000, 0x000100, 0x000001, 0x0000FF};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(index->GetColor(n), ordered[n]) << n;
        EXPECT_EQ(index->IndexOf(ordered[n]), n) << n;
    }
    EXPECT_EQ(index->IndexOf(0x020000), -1);
    EXPECT_EQ(index->IndexOf(0x000000), -1);

    image->FreeColorIndex();
    EXPECT_EQ(image->GetColorIndex(), nullptr);
}

TEST(ColorIndex, TakesMoreColoursThanSixteenBitsCount)
{
    CGDImage image(300, 300);
    FillWithColors(image, 70000);
    image.BuildColorIndex();
    const CColorIndex& index = *image.GetColorIndex();
    ASSERT_EQ(index.GetCount(), 70000);
    for (int n : {0, 65535, 65536, 69999})
        EXPECT_EQ(index.IndexOf(index.GetColor(n)), n) << n;
}

} // namespace
