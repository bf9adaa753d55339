// Random edits of valid GRIB messages: the decoder must never read outside
// the bytes it is given, and what it accepts must be a consistent grid.
// Seeds are fixed so a failure repeats.

#include "GribWriter.h"
#include "XMGrib.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

TEST(GribFuzz, MutatedMessages)
{
    std::vector<std::vector<std::uint8_t>> seeds;
    GribFixture plain;
    seeds.push_back(WriteGrib(plain).bytes);
    GribFixture masked;
    masked.bitmap = {1, 0, 1, 1, 0, 1};
    masked.bitsPerValue = 12;
    masked.packed = {1, 2, 3, 4};
    seeds.push_back(WriteGrib(masked).bytes);
    GribFixture wide;
    wide.bitsPerValue = 32;
    wide.reference = {0xC2, 0x64, 0, 0};
    wide.binaryScale = -3;
    wide.decimalScale = 2;
    seeds.push_back(WriteGrib(wide).bytes);

    const std::uint8_t favourites[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x40, 8, 11, 28, 42};
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<std::uint8_t> bytes = seeds[random() % seeds.size()];
        for (unsigned edits = 1 + random() % 3; edits > 0; --edits) {
            const std::size_t at = random() % bytes.size();
            const std::uint8_t byte = random() % 2 ? favourites[random() % std::size(favourites)]
                                                   : static_cast<std::uint8_t>(random());
            switch (random() % 3) {
            case 0: bytes[at] = byte; break;
            case 1: bytes.insert(bytes.begin() + static_cast<long>(at), byte); break;
            default: bytes.resize(std::max<std::size_t>(at, 1)); break;
            }
        }
        const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), copy.get());
        const CXMGrib grib(copy.get(), bytes.size());
        if (!grib.IsValid()) {
            EXPECT_EQ(grib.GetNx() * grib.GetNy(), 0);
            continue;
        }
        ++accepted;
        const long points = static_cast<long>(grib.GetNx()) * grib.GetNy();
        EXPECT_GT(points, 0);
        EXPECT_LE(points, CXMGrib::kMaxPoints);
        EXPECT_LE(static_cast<std::size_t>(grib.GetTotalLength()), bytes.size());
        double sum = 0;
        for (long k = 0; k < points; ++k)
            sum += grib.GetValue(k);
        EXPECT_FALSE(std::isnan(sum));
        EXPECT_EQ(grib.GetValue(points), CXMGrib::kMissing);
    }
    // Edits of unread fields keep many messages decodable.
    EXPECT_GT(accepted, 1000);
}
