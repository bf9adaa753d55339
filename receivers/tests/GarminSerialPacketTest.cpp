#include "GarminSerialPacket.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ValidFrame(int id, const Bytes& data)
{
    const CGarminSerialPacket framed(CGarminDataPacket(id, data.data(), static_cast<int>(data.size())));
    EXPECT_TRUE(framed.IsValid());
    return Bytes(framed.GetBytes(), framed.GetBytes() + framed.GetByteCount());
}

CGarminSerialPacket Received(const Bytes& bytes)
{
    return CGarminSerialPacket(bytes.data(), static_cast<int>(bytes.size()));
}

Bytes Unframed(const CGarminSerialPacket& frame, int& id)
{
    std::unique_ptr<CGarminDataPacket> packet(frame.ToDataPacket());
    id = packet->GetId();
    return Bytes(packet->GetData(), packet->GetData() + packet->GetSize());
}

TEST(GarminSerialPacket, FramesWithDoubledDle)
{
    struct Case { int id; Bytes data; Bytes frame; };
    const Case cases[] = {
        // The start-PVT command of link protocol 1.
        {10, {49, 0}, {0x10, 0x0A, 0x02, 0x31, 0x00, 0xC3, 0x10, 0x03}},
        {0x0C, {}, {0x10, 0x0C, 0x00, 0xF4, 0x10, 0x03}},
        // A data byte DLE is doubled, counted once in size and checksum.
        {0x0A, {0x10, 0x01}, {0x10, 0x0A, 0x02, 0x10, 0x10, 0x01, 0xE3, 0x10, 0x03}},
        // A checksum of DLE is doubled.
        {0x0A, {0xE5}, {0x10, 0x0A, 0x01, 0xE5, 0x10, 0x10, 0x10, 0x03}},
        // An ACK of packet 0x10: the id byte is data here, so it is doubled.
        {CGarminSerialPacket::kAckId, {0x10, 0x00},
         {0x10, 0x06, 0x02, 0x10, 0x10, 0x00, 0xE8, 0x10, 0x03}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidFrame(c.id, c.data), c.frame) << c.id;
        const CGarminSerialPacket received = Received(c.frame);
        EXPECT_TRUE(received.IsValid()) << c.id;
        int id = -1;
        EXPECT_EQ(Unframed(received, id), c.data);
        EXPECT_EQ(id, c.id);
    }
}

TEST(GarminSerialPacket, FramesSixteenByteSizeDoubled)
{
    Bytes data(16, 0x01);
    Bytes frame = ValidFrame(0x22, data);
    EXPECT_EQ(frame.size(), 23u);
    EXPECT_EQ(frame[2], 0x10);
    EXPECT_EQ(frame[3], 0x10);
    EXPECT_TRUE(Received(frame).IsValid());

    // One more byte for each data DLE.
    data[0] = data[5] = 0x10;
    frame = ValidFrame(0x22, data);
    EXPECT_EQ(frame.size(), 25u);
    int id = 0;
    EXPECT_EQ(Unframed(Received(frame), id), data);
}

TEST(GarminSerialPacket, RefusesDamagedFrames)
{
    const Bytes good = {0x10, 0x0A, 0x02, 0x10, 0x10, 0x01, 0xE3, 0x10, 0x03};
    auto changed = [&](size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto with = [&](Bytes bytes, std::uint8_t extra) {
        bytes.push_back(extra);
        return bytes;
    };
    const Bytes cases[] = {
        changed(5, 0x02),                                       // data byte: checksum fails
        changed(6, 0xE4),                                       // checksum byte
        changed(0, 0x11),                                       // no start DLE
        changed(8, 0x04),                                       // no ETX
        changed(7, 0x11),                                       // no end DLE
        changed(4, 0x01),                                       // lone data DLE
        with(good, 0x00),                                       // stray byte after ETX
        {0x10, 0x0A, 0x01, 0xE5, 0x10, 0x10, 0x03},             // checksum DLE not doubled
        {0x10, 0x0A, 0x10, 0x10},                               // cut inside a stuffed size
        {0x10, 0x0A, 0x10, 0x03},                               // size DLE not doubled
    };
    for (const Bytes& bytes : cases)
        EXPECT_FALSE(Received(bytes).IsValid()) << testing::PrintToString(bytes);

    // Every prefix of a good frame is refused, and unframing it reads no
    // further than the bytes received.
    for (size_t n = 0; n < good.size(); ++n) {
        const Bytes prefix(good.begin(), good.begin() + static_cast<long>(n));
        const CGarminSerialPacket received = Received(prefix);
        EXPECT_FALSE(received.IsValid()) << n;
        int id = -1;
        EXPECT_LE(Unframed(received, id).size(), 2u);
        EXPECT_EQ(id, n >= 2 ? 0x0A : 0);
    }
}

TEST(GarminSerialPacket, UnframesTheIdOfABadFrameForItsNak)
{
    const CGarminSerialPacket received = Received({0x10, 0x33, 0x01, 0x07, 0x00, 0x10, 0x03});
    EXPECT_FALSE(received.IsValid());
    int id = 0;
    EXPECT_EQ(Unframed(received, id), Bytes{0x07});
    EXPECT_EQ(id, 0x33);
}

TEST(GarminSerialPacket, CannotFrameWhatDoesNotFitOneByte)
{
    const Bytes big(256, 0);
    const CGarminSerialPacket tooLong(CGarminDataPacket(10, big.data(), 256));
    EXPECT_FALSE(tooLong.IsValid());
    EXPECT_EQ(tooLong.GetByteCount(), 0);
    EXPECT_FALSE(CGarminSerialPacket(CGarminDataPacket(256, nullptr, 0)).IsValid());
    EXPECT_TRUE(CGarminSerialPacket(CGarminDataPacket(10, big.data(), 255)).IsValid());
}

} // namespace
