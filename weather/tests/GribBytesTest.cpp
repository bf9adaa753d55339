#include "GribBytes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GribBytes, ReadsBigEndianWithSignAndMagnitude)
{
    struct Case { std::vector<unsigned char> bytes; int count; bool isSigned; long want; };
    const Case cases[] = {
        {{0x7F}, 1, false, 127},
        {{0x12, 0x34}, 2, false, 0x1234},
        {{0x80, 0x01}, 2, false, 0x8001},
        {{0x80, 0x01}, 2, true, -1},
        {{0x00, 0x01}, 2, true, 1},
        {{0x80, 0x00, 0x00}, 3, true, 0},
        {{0x04, 0x0B, 0xE8}, 3, false, 265192},
        {{0x84, 0x0B, 0xE8}, 3, true, -265192},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 4, false, 0xFFFFFFFFL},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 4, true, -0x7FFFFFFFL},
    };
    for (const Case& c : cases) {
        // A leading byte that is not part of the number checks the offset.
        std::vector<unsigned char> buffer = {0xAA};
        buffer.insert(buffer.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(ReadBigEndian(buffer.data(), 1, c.count, c.isSigned), c.want)
            << "count " << c.count << " signed " << c.isSigned;
    }
}

TEST(GribBytes, ConvertsIbmSinglePrecision)
{
    struct Case { unsigned char bytes[4]; float want; };
    const Case cases[] = {
        {{0x42, 0x64, 0x00, 0x00}, 100.0f},
        {{0xC2, 0x64, 0x00, 0x00}, -100.0f},
        {{0x41, 0x10, 0x00, 0x00}, 1.0f},
        {{0xC2, 0x76, 0xA0, 0x00}, -118.625f},
        {{0x40, 0x80, 0x00, 0x00}, 0.5f},
        {{0x3F, 0x80, 0x00, 0x00}, 0.03125f},
        {{0x00, 0x00, 0x00, 0x00}, 0.0f},
        {{0x44, 0xFF, 0xFF, 0xFF}, 65535.99609375f},  // all 24 fraction bits survive
    };
    for (const Case& c : cases)
        EXPECT_EQ(IbmFloatToFloat(c.bytes), c.want) << c.want;

    // Beyond the float range the value is an infinity of its sign, and the
    // smallest exponents underflow to zero.
    const unsigned char huge[4] = {0x7F, 0xFF, 0xFF, 0xFF};
    const unsigned char hugeNegative[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    const unsigned char tiny[4] = {0x00, 0x00, 0x00, 0x01};
    EXPECT_TRUE(std::isinf(IbmFloatToFloat(huge)) && IbmFloatToFloat(huge) > 0);
    EXPECT_TRUE(std::isinf(IbmFloatToFloat(hugeNegative)) && IbmFloatToFloat(hugeNegative) < 0);
    EXPECT_EQ(IbmFloatToFloat(tiny), 0.0f);
}
