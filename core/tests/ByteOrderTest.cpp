#include "ByteOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Every field is read and written at each offset of a word, so a reader that
// leans on alignment would show here; the bytes either side stay untouched.
constexpr int kOffsets[] = {0, 1, 2, 3};
constexpr unsigned char kGuard = 0xA5;

using Buffer = std::array<unsigned char, 16>;

Buffer Guarded()
{
    Buffer b;
    b.fill(kGuard);
    return b;
}

struct S32Case {
    std::array<unsigned char, 4> bytes;
    std::uint32_t unsignedValue;
    std::int32_t signedValue;
};

constexpr S32Case k32Cases[] = {
    {{0x00, 0x00, 0x00, 0x00}, 0u, 0},
    {{0x01, 0x00, 0x00, 0x00}, 1u, 1},
    {{0x78, 0x56, 0x34, 0x12}, 0x12345678u, 0x12345678},
    {{0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFFu, std::numeric_limits<std::int32_t>::max()},
    {{0x00, 0x00, 0x00, 0x80}, 0x80000000u, std::numeric_limits<std::int32_t>::min()},
    {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu, -1},
    {{0xFE, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFEu, -2},
    {{0x01, 0x00, 0xFF, 0xFF}, 0xFFFF0001u, -65535},
    {{0x00, 0x01, 0x00, 0x80}, 0x80000100u, -2147483392},
};

TEST(ByteOrder, Reads32BitFieldsAtAnyAddress)
{
    for (const S32Case& c : k32Cases)
        for (int at : kOffsets) {
            Buffer b = Guarded();
            std::memcpy(b.data() + at, c.bytes.data(), 4);
            EXPECT_EQ(GetUInt32(b.data() + at), c.unsignedValue) << "at " << at;
            EXPECT_EQ(GetInt32(b.data() + at), c.signedValue) << "at " << at;
        }
}

TEST(ByteOrder, Writes32BitFieldsAtAnyAddressAndNothingElse)
{
    for (const S32Case& c : k32Cases)
        for (int at : kOffsets) {
            Buffer expected = Guarded();
            std::memcpy(expected.data() + at, c.bytes.data(), 4);
            Buffer fromSigned = Guarded();
            PutInt32(c.signedValue, fromSigned.data() + at);
            EXPECT_EQ(fromSigned, expected) << c.signedValue << " at " << at;
            Buffer fromUnsigned = Guarded();
            PutUInt32(c.unsignedValue, fromUnsigned.data() + at);
            EXPECT_EQ(fromUnsigned, expected) << c.unsignedValue << " at " << at;
        }
}

TEST(ByteOrder, Reads16BitFieldsWithTheirSign)
{
    struct {
        std::array<unsigned char, 2> bytes;
        std::uint16_t unsignedValue;
        std::int16_t signedValue;
    } const cases[] = {
        {{0x00, 0x00}, 0, 0},
        {{0x34, 0x12}, 0x1234, 0x1234},
        {{0xFF, 0x7F}, 0x7FFF, 32767},
        {{0x00, 0x80}, 0x8000, -32768},
        {{0xFF, 0xFF}, 0xFFFF, -1},
        {{0x01, 0xFF}, 0xFF01, -255},
    };
    for (const auto& c : cases)
        for (int at : kOffsets) {
            Buffer b = Guarded();
            std::memcpy(b.data() + at, c.bytes.data(), 2);
            EXPECT_EQ(GetUInt16(b.data() + at), c.unsignedValue) << "at " << at;
            EXPECT_EQ(GetInt16(b.data() + at), c.signedValue) << "at " << at;

            Buffer written = Guarded();
            PutUInt16(c.unsignedValue, written.data() + at);
            EXPECT_EQ(written, b) << c.unsignedValue << " at " << at;
        }
}

TEST(ByteOrder, RealsAreTheirBitsLowByteFirst)
{
    const double doubles[] = {0.0, -0.0, 1.0, -47.4494, 122.3088, std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity()};
    for (double value : doubles)
        for (int at : kOffsets) {
            Buffer written = Guarded();
            PutDouble(value, written.data() + at);
            Buffer expected = Guarded();
            const auto bits = std::bit_cast<std::uint64_t>(value);
            for (int i = 0; i < 8; ++i)
                expected[std::size_t(at + i)] = static_cast<unsigned char>(bits >> (8 * i));
            EXPECT_EQ(written, expected) << value << " at " << at;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(GetDouble(written.data() + at)), bits) << value << " at " << at;
        }

    // 1.5f is 0x3FC00000; a NaN's payload comes through as it was stored.
    const Buffer floats = {0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0xC0, 0x7F};
    EXPECT_EQ(GetFloat(floats.data()), 1.5f);
    EXPECT_TRUE(std::isnan(GetFloat(floats.data() + 4)));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(GetFloat(floats.data() + 4)), 0x7FC00001u);
}

} // namespace
