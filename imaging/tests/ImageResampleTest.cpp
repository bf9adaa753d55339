#include "ImageFixtures.h"

#include <algorithm>
#include <memory>

namespace {

// 0, 1, 2 ... rows from the top.
std::unique_ptr<CGDImage> Numbered(int width, int height)
{
    auto image = std::make_unique<CGDImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y, y * width + x);
    return image;
}

TEST(ImageResample, CropAndQuarterTurns)
{
    auto image = Numbered(4, 3);
    image->SetTransparentColor(6);
    image->Crop({1, 1, 3, 3});
    EXPECT_EQ(Pixels(*image), (std::vector<int>{5, 6, 9, 10}));
    EXPECT_EQ(image->GetTransparentColor(), 6);
    EXPECT_TRUE(image->OwnsBlock());

    auto turned = Numbered(3, 2);  // 0 1 2 / 3 4 5
    turned->Rotate90();            // a quarter turn to the left
    ASSERT_EQ(turned->GetWidth(), 2);
    EXPECT_EQ(Pixels(*turned), (std::vector<int>{2, 5, 1, 4, 0, 3}));

    auto flipped = Numbered(3, 2);
    flipped->Rotate180();
    EXPECT_EQ(Pixels(*flipped), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST(ImageResample, RotateByAngle)
{
    auto image = Numbered(4, 2);
    image->RotateByAngle(9000, false, 0x777777);
    EXPECT_EQ(image->GetWidth(), 2);
    EXPECT_EQ(image->GetHeight(), 4);

    // A zero turn interpolates nothing: every pixel comes back.
    CGDImage same(5, 4);
    FillWithColors(same, 9);
    CGDImage copy;
    copy.CopyFrom(same);
    copy.RotateByAngle(0, false, 0x777777);
    EXPECT_TRUE(copy.Equals(same));

    // Kept size: the top-left part of the turned box; corners show the background.
    CGDImage kept(20, 10);
    kept.RotateByAngle(3000, true, 0x777777);
    EXPECT_EQ(kept.GetWidth(), 20);
    EXPECT_EQ(kept.GetHeight(), 10);
    EXPECT_EQ(kept.GetPixel(0, 0), 0x777777);
    EXPECT_EQ(kept.GetPixel(19, 9), 0);

    // Any neighbour in the transparent colour gives the transparent colour.
    CGDImage spot(6, 6);
    spot.FillAll(0x202020);
    spot.SetPixel(3, 3, 0xFF00FF);
    spot.SetTransparentColor(0xFF00FF);
    spot.RotateByAngle(1000, false, 0);
    EXPECT_GE(spot.CountColors(), 2);
    EXPECT_EQ(spot.GetTransparentColor(), 0xFF00FF);
    bool found = false;
    for (int v : Pixels(spot))
        found = found || v == 0xFF00FF;
    EXPECT_TRUE(found);
}

TEST(ImageResample, NearestHeightAndDoubling)
{
    auto image = Numbered(2, 2);
    image->SetTransparentColor(3);
    image->ResizeNearest({0, 5});
    image->ResizeNearest({2, 2});
    EXPECT_EQ(Pixels(*image), (std::vector<int>{0, 1, 2, 3}));
    image->ResizeNearest({4, 3});
    EXPECT_EQ(Pixels(*image), (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(image->GetTransparentColor(), 3);

    auto tall = Numbered(1, 4);
    tall->ResizeHeight(2);
    EXPECT_EQ(Pixels(*tall), (std::vector<int>{0, 2}));
    tall->ResizeHeight(0);
    EXPECT_EQ(tall->GetHeight(), 2);

    auto small = Numbered(2, 1);
    small->DoubleSize();
    EXPECT_EQ(Pixels(*small), (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1}));
}

TEST(ImageResample, CanvasAndSmoothDropTheTransparentColour)
{
    auto canvas = Numbered(2, 2);
    canvas->SetTransparentColor(1);
    canvas->ResizeCanvas({3, 1});
    EXPECT_EQ(Pixels(*canvas), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(canvas->GetTransparentColor(), -1);

    // Half of a 2 x 2 image of four colours: the mean of each byte.
    std::unique_ptr<CGDImage> four(MakeImage(2, 2, {0x000000, 0x0000FF, 0x00FF00, int(0x40FF0001)}));
    four->SetTransparentColor(0x0000FF);
    four->ResizeSmooth({1, 1});
    EXPECT_EQ(four->GetPixel(0, 0), int(0x103F3F40));
    EXPECT_EQ(four->GetTransparentColor(), -1);

    // Upscaling a flat image keeps it flat; 3 to 2 gives the middle pixel half
    // to each side.
    CGDImage flat(2, 2);
    flat.FillAll(0x336699);
    flat.ResizeSmooth({5, 3});
    EXPECT_EQ(Pixels(flat), std::vector<int>(15, 0x336699));
    std::unique_ptr<CGDImage> row(MakeImage(3, 1, {0, 90, 180}));
    row->ResizeSmooth({2, 1});
    EXPECT_EQ(Pixels(*row), (std::vector<int>{30, 150}));
}

// A flat area keeps its colour through any smooth resize: the weighted mean
// of equal bytes is that byte, even where the weights (thirds, sevenths) do
// not add up exactly. The cockpit's 64-pixel icons and the GL textures are
// made this way.
TEST(ImageResample, SmoothResizeKeepsAFlatColour)
{
    struct Case {
        SImageSize from, to;
    };
    const Case cases[] = {
        {{128, 128}, {64, 64}}, {{100, 100}, {64, 64}}, {{300, 200}, {64, 37}},  {{7, 7}, {3, 3}},
        {{3, 3}, {7, 7}},       {{10, 1}, {3, 1}},      {{257, 3}, {256, 2}},    {{48, 48}, {64, 64}},
    };
    for (const int color : {0xFFFFFF, 0x336699, 0x010101, 0x7F807F}) {
        for (const Case& c : cases) {
            CGDImage image(c.from.cx, c.from.cy);
            image.FillAll(color);
            image.ResizeSmooth(c.to);
            const std::vector<int> colors = Colors(image);
            const auto off = std::find_if(colors.begin(), colors.end(), [&](int v) { return v != color; });
            EXPECT_TRUE(off == colors.end()) << std::hex << color << std::dec << " " << c.from.cx << "x"
                                             << c.from.cy << " to " << c.to.cx << "x" << c.to.cy << ": pixel "
                                             << (off - colors.begin()) << " is " << std::hex << *off;
        }
    }
}

// Every byte of a smooth resize, the top one too, is the mean of the source
// area's bytes weighted by how much of each source pixel lies inside,
// truncated: worked out here the plain way, pixel by pixel, over pictures of
// varied bytes, up and down, as the GL textures and icons are made.
TEST(ImageResample, SmoothResizeIsTheAreaWeightedMeanOfEveryByte)
{
    const auto reference = [](const CGDImage& from, SImageSize to) {
        const std::int64_t W = from.GetWidth(), H = from.GetHeight();
        std::vector<int> pixels;
        for (std::int64_t i = 0; i < to.cy; ++i)
            for (std::int64_t j = 0; j < to.cx; ++j) {
                std::int64_t sums[4] = {}, weight = 0;
                for (std::int64_t y = 0; y < H; ++y)
                    for (std::int64_t x = 0; x < W; ++x) {
                        // The overlap of [x cx, (x + 1) cx) with [j W, (j + 1) W), and down.
                        const std::int64_t across = std::max<std::int64_t>(
                            0, std::min((x + 1) * to.cx, (j + 1) * W) - std::max(x * to.cx, j * W));
                        const std::int64_t down = std::max<std::int64_t>(
                            0, std::min((y + 1) * to.cy, (i + 1) * H) - std::max(y * to.cy, i * H));
                        const auto pixel = static_cast<unsigned>(from.GetPixel(int(x), int(y)));
                        weight += across * down;
                        for (int b = 0; b < 4; ++b)
                            sums[b] += across * down * ((pixel >> (8 * b)) & 0xFF);
                    }
                unsigned mean = 0;
                for (int b = 0; b < 4; ++b)
                    mean |= unsigned(std::min<std::int64_t>(255, sums[b] / weight)) << (8 * b);
                pixels.push_back(static_cast<int>(mean));
            }
        return pixels;
    };
    const std::pair<SImageSize, SImageSize> cases[] = {
        {{20, 10}, {32, 16}}, {{45, 13}, {64, 16}}, {{7, 7}, {3, 3}}, {{3, 5}, {8, 8}}, {{30, 17}, {16, 32}},
    };
    for (const auto& [from, to] : cases) {
        CGDImage image(from.cx, from.cy);
        unsigned seed = 12345;
        for (int y = 0; y < from.cy; ++y)
            for (int x = 0; x < from.cx; ++x) {
                seed = seed * 1103515245 + 12345;
                image.SetPixel(x, y, static_cast<int>(seed & 0x7FFFFFFF));
            }
        const std::vector<int> expected = reference(image, to);
        image.ResizeSmooth(to);
        EXPECT_EQ(Pixels(image), expected) << from.cx << "x" << from.cy << " to " << to.cx << "x" << to.cy;
    }
}

TEST(ImageResample, CopiesSkipTheSourceTransparentColour)
{
    std::unique_ptr<CGDImage> other(MakeImage(2, 2, {1, 2, 3, 4}));
    other->SetTransparentColor(2);
    CGDImage image(2, 2);
    image.FillAll(9);
    image.Overlay(*other);
    EXPECT_EQ(Pixels(image), (std::vector<int>{1, 9, 3, 4}));
    image.FillAll(9);
    image.CopyRect(*other, {1, 0, 5, 5});
    EXPECT_EQ(Pixels(image), (std::vector<int>{9, 9, 9, 4}));
    image.CopyPixels(*other);
    EXPECT_EQ(Pixels(image), (std::vector<int>{1, 2, 3, 4}));
    CGDImage wrongSize(3, 3);
    wrongSize.CopyPixels(*other);
    wrongSize.Overlay(*other);
    EXPECT_EQ(wrongSize.CountColors(), 1);
}

TEST(ImageResample, PasteClipsAtEveryEdge)
{
    auto source = Numbered(5, 2);  // 0..4 / 5..9
    CGDImage image(4, 3);
    image.FillAll(-1);
    image.PasteImage(*source, -3, 1, 0, 0);
    EXPECT_EQ(Pixels(image), (std::vector<int>{-1, -1, -1, -1, 3, 4, -1, -1, 8, 9, -1, -1}));

    image.FillAll(-1);
    image.PasteImage(*source, 2, -1, 1, 0);
    EXPECT_EQ(Pixels(image), (std::vector<int>{-1, -1, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1}));

    source->SetTransparentColor(1);
    image.FillAll(-1);
    image.PasteImage(*source, 0, 0, 0, 0);
    EXPECT_EQ(Pixels(image), (std::vector<int>{0, -1, 2, 3, 5, 6, 7, 8, -1, -1, -1, -1}));

    image.FillAll(-1);
    image.PasteImage(*source, 4, 0, 0, 0);
    image.PasteImage(*source, 0, 0, 5, 0);
    EXPECT_EQ(image.CountColors(), 1);

    // A negative source offset goes through libgd's copy, which reads 0
    // outside the source and also skips its transparent colour.
    image.FillAll(-1);
    image.PasteImage(*source, 0, 0, -1, 0);
    EXPECT_EQ(Pixels(image), (std::vector<int>{0, 0, -1, 2, 0, 5, 6, 7, -1, -1, -1, -1}));
}

TEST(ImageResample, MergeAndBlend)
{
    CGDImage image(2, 1);
    image.FillAll(0x000000);
    CGDImage white(1, 1);
    white.FillAll(0xC8C8C8);
    image.MergeImage(white, 50, 1, 0);
    EXPECT_EQ(image.GetPixel(0, 0), 0);
    EXPECT_EQ(image.GetPixel(1, 0), 0x646464);

    std::unique_ptr<CGDImage> ours(MakeImage(2, 1, {int(0x80102030), 0x102030}));
    std::unique_ptr<CGDImage> theirs(MakeImage(2, 1, {0x3020FF, 0x999999}));
    theirs->SetTransparentColor(0x999999);
    CGDImage copy;
    copy.CopyFrom(*ours);
    copy.BlendImage(*theirs, 100);
    EXPECT_EQ(Pixels(copy), (std::vector<int>{int(0x803020FF), 0x102030}));
    copy.CopyFrom(*ours);
    copy.BlendImage(*theirs, 0);
    EXPECT_EQ(Pixels(copy), Pixels(*ours));
    copy.CopyFrom(*ours);
    copy.BlendImage(*theirs, 50);
    EXPECT_EQ(copy.GetPixel(0, 0), int(0x80202097));  // 8+24, 16+16, 24+127
}

} // namespace
