#include "ImageFixtures.h"

#include "ColorReduce.h"

#include <cstdlib>
#include <memory>

namespace {

TEST(ColorReduce, QuantisedLabOfBlackWhiteAndGrey)
{
    int lab[3];
    CColorReduce::ToQuantisedLab(0, 0, 0, lab);
    EXPECT_EQ(lab[0], 0);
    EXPECT_EQ(lab[1], 119);
    EXPECT_EQ(lab[2], 136);
    CColorReduce::ToQuantisedLab(255, 255, 255, lab);
    EXPECT_EQ(lab[0], 255);
    EXPECT_NEAR(lab[1], 119, 1);
    EXPECT_NEAR(lab[2], 136, 1);

    // Back from the cell (a and b in quarters) comes close to where it started.
    for (int v : {40, 128, 250}) {
        CColorReduce::ToQuantisedLab(v, v, v, lab);
        int rgb[3];
        CColorReduce::FromCell(lab[0], lab[1] / 4 + 0.5, lab[2] / 4 + 0.5, rgb);
        for (int channel : rgb)
            EXPECT_NEAR(channel, v, 6) << v;
    }
}

TEST(ColorReduce, OneColourIsTheWeightedMeanCell)
{
    std::unique_ptr<CGDImage> image(MakeImage(4, 1, {0, 0, 0, 0xFFFFFF}));
    image->ReduceColors(1);
    int black[3], white[3], rgb[3];
    CColorReduce::ToQuantisedLab(0, 0, 0, black);
    CColorReduce::ToQuantisedLab(255, 255, 255, white);
    CColorReduce::FromCell((3.0 * black[0] + white[0]) / 4, (3.0 * (black[1] / 4) + white[1] / 4) / 4,
                           (3.0 * (black[2] / 4) + white[2] / 4) / 4, rgb);
    const int expected = rgb[0] | rgb[1] << 8 | rgb[2] << 16;
    EXPECT_EQ(Pixels(*image), std::vector<int>(4, expected));
}

TEST(ColorReduce, FewColoursStayAndManyComeDownClose)
{
    CGDImage few(5, 2);
    FillWithColors(few, 10);
    CGDImage before;
    before.CopyFrom(few);
    few.ReduceColors(16);
    EXPECT_TRUE(few.Equals(before));

    // A smooth ramp of 4,096 colours.
    CGDImage ramp(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ramp.SetPixel(x, y, (x * 4) << 16 | (y * 4) << 8 | (255 - x * 2));
    CGDImage original;
    original.CopyFrom(ramp);
    for (int n : {2, 16, 200}) {
        CGDImage reduced;
        reduced.CopyFrom(original);
        reduced.ReduceColors(n);
        EXPECT_LE(reduced.CountColors(), n);
        EXPECT_GE(reduced.CountColors(), n / 2);
        long error = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                for (int shift : {0, 8, 16})
                    error += std::abs(((reduced.GetPixel(x, y) >> shift) & 0xFF) - ((original.GetPixel(x, y) >> shift) & 0xFF));
        const double mean = double(error) / (64 * 64 * 3);
        EXPECT_LT(mean, n == 2 ? 50 : n == 16 ? 18 : 6) << n;
        EXPECT_EQ(reduced.GetPixel(0, 0) & 0xFF000000, 0);
    }
}

} // namespace
