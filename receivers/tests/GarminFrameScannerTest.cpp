#include "GarminFrameScanner.h"
#include "GarminSerialPacket.h"
#include "GarminTestPackets.h"

#include <gtest/gtest.h>

namespace {

using GarminTestPackets::Bytes;
using GarminTestPackets::Framed;
using GarminTestPackets::Join;

std::vector<Bytes> Scan(CGarminFrameScanner& scanner, const Bytes& bytes)
{
    scanner.Append(bytes.data(), bytes.size());
    std::vector<Bytes> frames;
    Bytes frame;
    while (scanner.Next(frame))
        frames.push_back(frame);
    return frames;
}

TEST(GarminFrameScanner, FindsFramesAmongNoiseAndStuffing)
{
    // Data holding DLE ETX travels as 10 10 03, which ends nothing.
    const Bytes stuffed = Framed(0x72, {0x10, 0x03, 0x00, 0x10, 0x10, 0x03});
    const Bytes ack = Framed(6, {0xFE, 0x00});
    const Bytes badChecksum = {0x10, 0x33, 0x01, 0x07, 0x00, 0x10, 0x03};
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<Bytes> frames;
    };
    const Case cases[] = {
        {"stuffed end marker in the data", stuffed, {stuffed}},
        {"noise, with DLEs and an end marker of its own",
         Join({{0x55, 0x10, 0x10, 0x10, 0x03, 0x10, 0x05, 0xAA, 0x10}, stuffed}), {stuffed}},
        {"two frames in one read, noise between", Join({ack, {0x00, 0x10, 0x03}, stuffed}), {ack, stuffed}},
        {"a frame with a wrong checksum is still a frame", Join({badChecksum, ack}), {badChecksum, ack}},
        {"a frame whose size the bytes do not bear out", Join({{0x10, 0x22, 0x05, 0x01, 0x10, 0x03}, ack}), {ack}},
    };
    for (const Case& c : cases) {
        CGarminFrameScanner scanner;
        EXPECT_EQ(Scan(scanner, c.bytes), c.frames) << c.name;
        EXPECT_EQ(scanner.GetHeldCount(), 0u) << c.name;
    }
}

TEST(GarminFrameScanner, JoinsAFrameSplitAcrossReads)
{
    const Bytes stuffed = Framed(0x72, {0x10, 0x03, 0x10, 0x10, 0x03, 0x07});
    for (size_t cut1 = 1; cut1 < stuffed.size(); ++cut1) {
        for (size_t cut2 = cut1; cut2 < stuffed.size(); ++cut2) {
            CGarminFrameScanner scanner;
            EXPECT_TRUE(Scan(scanner, {0x33, 0x10}).empty());
            EXPECT_TRUE(Scan(scanner, Bytes(stuffed.begin(), stuffed.begin() + static_cast<long>(cut1))).empty());
            EXPECT_TRUE(Scan(scanner, Bytes(stuffed.begin() + static_cast<long>(cut1),
                                            stuffed.begin() + static_cast<long>(cut2))).empty());
            EXPECT_EQ(Scan(scanner, Bytes(stuffed.begin() + static_cast<long>(cut2), stuffed.end())),
                      std::vector<Bytes>{stuffed}) << cut1 << " " << cut2;
        }
    }
}

TEST(GarminFrameScanner, AFullBufferKeepsOnlyWhatCanStillBeAFrame)
{
    CGarminFrameScanner scanner;
    // A start that claims 255 bytes of data, then endless noise.
    EXPECT_TRUE(Scan(scanner, {0x10, 0x33, 0xFF}).empty());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Scan(scanner, Bytes(scanner.GetFreeSize(), 0x55)).empty());
        EXPECT_LE(scanner.GetHeldCount(), CGarminFrameScanner::kLongestFrame);
    }
    const Bytes ack = Framed(6, {0x0A, 0x00});
    EXPECT_EQ(Scan(scanner, ack), std::vector<Bytes>{ack});
}

} // namespace
