// A packed picture comes back with every pixel and its transparent colour,
// and holds much less than the picture where a map's picture would.

#include "ImageFixtures.h"
#include "PackedImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(PackedImage, UnpacksTheSamePixelsAndTransparentColour)
{
    const struct {
        const char* what;
        int width, height;
        std::function<int(int, int)> pixel;
        int transparent;
    } pictures[] = {
        {"one pixel", 1, 1, [](int, int) { return 0xFFFFFF; }, -1},
        {"every colour byte changing, odd width", 37, 21,
         [](int x, int y) { return ColorNumber(x * 131 + y * 7919); }, 0x123456},
        {"top bytes set (wrapping differences)", 19, 5,
         [](int x, int y) { return static_cast<int>(((x + y) % 2 ? 0xFF000000u : 0x01000000u) | (x * 0x0A0B0Cu)); }, -1},
        {"a flat map with a line", 200, 120, [](int x, int y) { return x == y ? 0xFF0000 : 0xF0E8C0; }, -1},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.what);
        CGDImage image(p.width, p.height);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                image.SetPixel(x, y, p.pixel(x, y));
        image.SetTransparentColor(p.transparent);
        const CPackedImage packed = CPackedImage::Pack(image);
        ASSERT_FALSE(packed.IsEmpty());
        const std::unique_ptr<CGDImage> back = packed.Unpack();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetWidth(), p.width);
        EXPECT_EQ(back->GetHeight(), p.height);
        EXPECT_EQ(Pixels(*back), Pixels(image));
        EXPECT_EQ(back->GetTransparentColor(), p.transparent);
        EXPECT_TRUE(back->OwnsBlock());
    }
}

// A window-sized map of flat areas and shading keeps a small part of its
// four bytes a pixel; nothing is packed of no picture.
TEST(PackedImage, HoldsLittleOfAMapAndNothingOfNoPicture)
{
    constexpr int kWidth = 1280, kHeight = 1024;
    CGDImage map(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            map.SetPixel(x, y, (x / 97 + y / 61) % 3 == 0 ? 0x3070C0 : 0xE0D8B0 - (x * 16 / kWidth) * 0x010101);
    const CPackedImage packed = CPackedImage::Pack(map);
    ASSERT_FALSE(packed.IsEmpty());
    EXPECT_LT(packed.GetByteCount(), std::size_t{kWidth} * kHeight * 4 / 20);

    const CPackedImage none = CPackedImage::Pack(CGDImage());
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetByteCount(), 0u);
    EXPECT_EQ(none.Unpack(), nullptr);
}
