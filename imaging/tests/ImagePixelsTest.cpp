#include "ImageFixtures.h"

#include <functional>
#include <memory>

namespace {

struct ToneCase {
    const char* name;
    std::function<void(CGDImage&)> apply;
    std::vector<int> before;
    std::vector<int> after;
};

// Each case runs on a one-row image of its pixels.
TEST(ImagePixels, ToneOperations)
{
    const int grey127 = 0x7F7F7F, grey128 = 0x808080;
    const ToneCase cases[] = {
        {"replace", [](CGDImage& i) { i.ReplaceColor(5, 6); }, {5, 7, int(0xFF000005)}, {6, 7, int(0xFF000005)}},
        {"clear alpha", [](CGDImage& i) { i.ClearAlpha(); }, {int(0xFF123456)}, {0x123456}},
        {"invert", [](CGDImage& i) { i.Invert(); }, {int(0x80123456)}, {int(0x80EDCBA9)}},
        {"grey", [](CGDImage& i) { i.MakeGrey(); }, {int(0xFF0A141E)}, {0x141414}},
        {"threshold", [](CGDImage& i) { i.Threshold(0x180); }, {grey127, grey128}, {0, 0xFFFFFF}},
        {"brightness range", [](CGDImage& i) { i.ReplaceBrightnessRange(10, 20, 0x155); },
         {0x090909, 0x0A0A0A, 0x141414, 0x151515}, {0x090909, 0x555555, 0x555555, 0x151515}},
        {"brighten 100", [](CGDImage& i) { i.Brighten(100); }, {int(0x01102030)}, {int(0x01FFFFFF)}},
        {"brighten 0", [](CGDImage& i) { i.Brighten(0); }, {0x102030}, {0x102030}},
        {"brighten 50", [](CGDImage& i) { i.Brighten(50); }, {0x00FF01}, {0x7FFF80}},
        {"blacken below", [](CGDImage& i) { i.BlackenBelow(100); }, {int(0x80636363), 0x646464}, {int(0x80000000), 0x646464}},
        {"darken toward", [](CGDImage& i) { i.DarkenTowardBelow(50, 100); }, {0x1000FF, 0x646464}, {0x0000FF, 0x646464}},
        {"darken", [](CGDImage& i) { i.DarkenBelow(50, 100); }, {0x1020C0, 0x646464}, {0x081060, 0x646464}},
        {"subtract", [](CGDImage& i) { i.SubtractColorBelow(0x103050, 100); }, {0x204040}, {0x101000}},
        {"posterise", [](CGDImage& i) { i.Posterise(64); }, {0x1F20E0}, {0x0040FF}},
        {"posterise 0", [](CGDImage& i) { i.Posterise(0); }, {0x1F20E0}, {0x1F20E0}},
        {"blend 100", [](CGDImage& i) { i.BlendWithColor(100, 0x0000FF); }, {int(0x80102030)}, {0x102030}},
        {"blend 0", [](CGDImage& i) { i.BlendWithColor(0, 0x0000FF); }, {int(0x80102030)}, {0x0000FF}},
        {"blend 50", [](CGDImage& i) { i.BlendWithColor(50, 0x0000FF); }, {0x1020FF}, {0x0810FF}},
    };
    for (const ToneCase& c : cases) {
        CGDImage image(int(c.before.size()), 1);
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetPixel(x, 0, c.before[x]);
        c.apply(image);
        EXPECT_EQ(Pixels(image), c.after) << c.name;
    }
}

TEST(ImagePixels, BlendWithColourSkipsTheTransparentColour)
{
    std::unique_ptr<CGDImage> image(MakeImage(2, 1, {0x10, 0x20}));
    image->SetTransparentColor(0x20);
    image->BlendWithColor(0, 0x0000FF);
    EXPECT_EQ(Pixels(*image), (std::vector<int>{0xFF, 0x20}));
}

TEST(ImagePixels, FillAllClearsEvenWithoutAnOwnBlock)
{
    CGDImage image(3, 2);
    image.FillAll(0x123456);
    EXPECT_EQ(Pixels(image), std::vector<int>(6, 0x123456));
    image.FillAll(0);
    EXPECT_EQ(Pixels(image), std::vector<int>(6, 0));

    // A PNG comes back as libgd builds it, row by row.
    image.FillAll(0x123456);
    ImageBytes png = image.EncodePng();
    CGDImage loaded;
    ASSERT_TRUE(loaded.DecodePng(png.data(), png.size()));
    ASSERT_FALSE(loaded.OwnsBlock());
    loaded.FillAll(0);
    EXPECT_EQ(Pixels(loaded), std::vector<int>(6, 0));
    loaded.FillAll(7);
    EXPECT_EQ(Pixels(loaded), std::vector<int>(6, 7));
}

TEST(ImagePixels, DitherAndRowShift)
{
    CGDImage image(3, 2);
    image.DitherSilver();
    EXPECT_EQ(Pixels(image), (std::vector<int>{0, 0xC0C0C0, 0, 0xC0C0C0, 0, 0xC0C0C0}));

    std::unique_ptr<CGDImage> row(MakeImage(4, 1, {1, 2, 3, 4}));
    row->ShiftRow(0, 1);
    EXPECT_EQ(Pixels(*row), (std::vector<int>{0, 1, 2, 3}));
    row->ShiftRow(0, -2);
    EXPECT_EQ(Pixels(*row), (std::vector<int>{2, 3, 0, 0}));
    row->ShiftRow(1, 1);
    row->ShiftRow(0, 10);
    EXPECT_EQ(Pixels(*row), std::vector<int>(4, 0));
}

TEST(ImagePixels, RectangleTests)
{
    std::unique_ptr<CGDImage> image(MakeImage(3, 2, {1, 1, 2, 1, 1, 1}));
    EXPECT_TRUE(image->RectContainsColor({0, 0, 4, 1}, 9));  // reaches past the right edge
    EXPECT_TRUE(image->RectContainsColor({-1, 0, 1, 1}, 9));
    EXPECT_TRUE(image->RectContainsColor({1, 0, 3, 2}, 2));
    EXPECT_FALSE(image->RectContainsColor({0, 0, 2, 2}, 2));

    EXPECT_TRUE(image->IsRectAllColor({0, 0, 2, 2}, 1));
    EXPECT_FALSE(image->IsRectAllColor({0, 0, 3, 1}, 1));
    EXPECT_TRUE(image->IsRectAllColor({-5, 1, 10, 10}, 1));  // only inside counts
}

TEST(ImagePixels, SimilarityAndDarkAverages)
{
    std::unique_ptr<CGDImage> a(MakeImage(2, 2, {1, 2, 3, 4}));
    std::unique_ptr<CGDImage> b(MakeImage(2, 1, {1, 9}));
    EXPECT_DOUBLE_EQ(a->SimilarityRatio(*b), 0.25);
    EXPECT_DOUBLE_EQ(a->SimilarityRatio(*a), 1.0);
    CGDImage none;
    EXPECT_EQ(none.SimilarityRatio(none), 0);

    // Brightness below 100: 0x102030 (32) and 0x000060 (32); 0xFFFFFF is not.
    std::unique_ptr<CGDImage> c(MakeImage(3, 1, {0x102030, 0x000060, 0xFFFFFF}));
    EXPECT_EQ(c->AverageColorBelow(100), 0x481008);  // red mean low: 8, 0x10, 0x48
    EXPECT_EQ(c->AverageColorBelow(0), 0);

    std::unique_ptr<CGDImage> d(MakeImage(2, 1, {0x101010, 0xF0F0F0}));
    std::unique_ptr<CGDImage> e(MakeImage(3, 1, {7, 8, 9}));
    d->ReplaceDarkFrom(*e, 100);
    EXPECT_EQ(Pixels(*d), (std::vector<int>{7, 0xF0F0F0}));
}

TEST(ImagePixels, ContrastSpreadsAroundTheMean)
{
    // Brightness 0, 100 and 200: mean 100, deviation 100.
    std::unique_ptr<CGDImage> image(MakeImage(3, 1, {0x000000, 0x646464, 0xC8C8C8}));
    image->Contrast(50);
    // 0x64 is at the mean: darkened by half; 0xC8 is at mean + deviation: brightened.
    EXPECT_EQ(Pixels(*image), (std::vector<int>{0, 0x323232, 0xE3E3E3}));

    std::unique_ptr<CGDImage> one(MakeImage(1, 1, {0x646464}));
    one->Contrast(50);
    EXPECT_EQ(one->GetPixel(0, 0), 0xB1B1B1);  // deviation 0: at the mean brightens
}

TEST(ImagePixels, NormaliseBlueNeedsATransparentColour)
{
    const int dullBlue = 0x101090;   // blue 144, green and red 16
    const int paleBlue = 0x3030A0;   // blue 160, green and red 48
    std::unique_ptr<CGDImage> image(MakeImage(4, 1, {dullBlue, paleBlue, 0x0000FF, 0xC8C8FF}));
    image->NormaliseBlue();
    EXPECT_EQ(image->GetPixel(0, 0), dullBlue);
    image->SetTransparentColor(0x0000FF);
    image->NormaliseBlue();
    EXPECT_EQ(Pixels(*image), (std::vector<int>{0x0505FA, paleBlue, 0x0000FF, 0xC8C8FF}));
}

} // namespace
