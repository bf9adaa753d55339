#include "GarminA000.h"
#include "GarminA001.h"
#include "GarminA600.h"
#include "GarminA700.h"
#include "GarminA800.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

CGarminDataPacket Packet(int id, const Bytes& bytes)
{
    return CGarminDataPacket(id, bytes.data(), static_cast<int>(bytes.size()));
}

// Product 130, version 2.12, "eTrex Vista", then a further string the
// reader ignores.
const Bytes kProductData = {
    0x82, 0x00, 0xD4, 0x00,
    'e', 'T', 'r', 'e', 'x', ' ', 'V', 'i', 's', 't', 'a', 0x00,
    'V', 'E', 'R', 'B', 'M', 'A', 'P', 0x00,
};

// 47.5 N, 122.5 W in radians.
const Bytes kPosition = {
    0x61, 0xA1, 0xF2, 0xD8, 0x6C, 0x87, 0xEA, 0x3F,
    0x78, 0x10, 0x59, 0x99, 0xAE, 0x1A, 0x01, 0xC0,
};

// alt 100.5, epe 3, eph 2, epv 2.5, fix 3, tow 100.9, 47.5 N 122.5 W,
// east 10, north -5.5, up 0.25, msl -20, leap seconds 14, week days 9000.
const Bytes kPvt = {
    0x00, 0x00, 0xC9, 0x42, 0x00, 0x00, 0x40, 0x40,
    0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x20, 0x40,
    0x03, 0x00, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x39,
    0x59, 0x40, 0x61, 0xA1, 0xF2, 0xD8, 0x6C, 0x87,
    0xEA, 0x3F, 0x78, 0x10, 0x59, 0x99, 0xAE, 0x1A,
    0x01, 0xC0, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00,
    0xB0, 0xC0, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00,
    0xA0, 0xC1, 0x0E, 0x00, 0x28, 0x23, 0x00, 0x00,
};

Bytes Truncated(Bytes bytes)
{
    bytes.pop_back();
    return bytes;
}

TEST(GarminPackets, BuildRequestAndCommandPackets)
{
    std::unique_ptr<CGarminDataPacket> request(CGarminA000::MakeRequestPacket(254));
    EXPECT_EQ(request->GetId(), 254);
    EXPECT_EQ(request->GetSize(), 0);

    std::unique_ptr<CGarminDataPacket> command(CGarminApplicationLayer::MakeCommandPacket(10, 0x1234));
    EXPECT_EQ(command->GetId(), 10);
    ASSERT_EQ(command->GetSize(), 2);
    EXPECT_EQ(command->GetData()[0], 0x34);
    EXPECT_EQ(command->GetData()[1], 0x12);

    const CGarminDataPacket copy(*command);
    EXPECT_EQ(copy.GetSize(), 2);
    EXPECT_NE(copy.GetData(), command->GetData());
}

TEST(GarminA000, ReadsProductData)
{
    CGarminA000 product;
    ASSERT_TRUE(product.ReadPacket(255, Packet(255, kProductData)));
    EXPECT_EQ(product.productId, 130);
    EXPECT_EQ(product.softwareVersion, 212);
    EXPECT_EQ(product.description, "eTrex Vista");

    // Refused, leaving the record as it was: another id, a description
    // without its NUL, a record too short to hold one.
    Bytes unterminated = {0x01, 0x00, 0x02, 0x00, 'G', 'P', 'S'};
    Bytes longText = {0x01, 0x00, 0x02, 0x00};
    longText.insert(longText.end(), 251, 'x');
    longText.push_back(0);
    for (const CGarminDataPacket& bad : {Packet(248, kProductData), Packet(255, unterminated),
                                         Packet(255, {0x01, 0x00, 0x02, 0x00}), Packet(255, {}),
                                         Packet(255, longText)}) {
        EXPECT_FALSE(product.ReadPacket(255, bad));
        EXPECT_EQ(product.productId, 130);
        EXPECT_EQ(product.description, "eTrex Vista");
    }

    // The longest description the record holds, and an empty one.
    longText.erase(longText.begin() + 4);
    ASSERT_TRUE(product.ReadPacket(255, Packet(255, longText)));
    EXPECT_EQ(product.description.size(), 250u);
    ASSERT_TRUE(product.ReadPacket(255, Packet(255, {0x02, 0x00, 0x03, 0x00, 0x00})));
    EXPECT_EQ(product.description, "");
}

TEST(GarminA001, ReadsWholeEntriesOnly)
{
    CGarminA001 protocols;
    const Bytes tenBytes = {'P', 0x00, 0x00, 'L', 0x01, 0x00, 'A', 0x0A, 0x00, 0xFF};
    ASSERT_TRUE(protocols.ReadPacket(253, Packet(253, tenBytes)));
    ASSERT_EQ(protocols.GetEntryCount(), 3);
    EXPECT_EQ(protocols.GetEntry(1).tag, 'L');
    EXPECT_EQ(protocols.GetEntry(1).number, 1);
    EXPECT_EQ(protocols.GetEntry(2).tag, 'A');
    EXPECT_EQ(protocols.GetEntry(2).number, 10);
    EXPECT_EQ(protocols.GetEntry(3).tag, 0);
    EXPECT_EQ(protocols.GetEntry(-1).tag, 0);

    const Bytes pvtEntry = {'A', 0x20, 0x03};
    EXPECT_FALSE(protocols.ReadPacket(253, Packet(255, pvtEntry)));
    EXPECT_EQ(protocols.GetEntryCount(), 3);
    ASSERT_TRUE(protocols.ReadPacket(253, Packet(253, pvtEntry)));
    ASSERT_EQ(protocols.GetEntryCount(), 1);
    EXPECT_EQ(protocols.GetEntry(0).number, 800);
}

TEST(GarminA600, ReadsDateAndTime)
{
    // 4 July 2005, 13:45:30.
    const Bytes record = {0x07, 0x04, 0xD5, 0x07, 0x0D, 0x00, 0x2D, 0x1E};
    CGarminA600 time;
    ASSERT_TRUE(time.ReadPacket(14, Packet(14, record)));
    EXPECT_EQ(time.month, 7);
    EXPECT_EQ(time.day, 4);
    EXPECT_EQ(time.year, 2005);
    EXPECT_EQ(time.hour, 13);
    EXPECT_EQ(time.minute, 45);
    EXPECT_EQ(time.second, 30);

    CGarminA600 untouched;
    EXPECT_FALSE(untouched.ReadPacket(14, Packet(20, record)));
    EXPECT_FALSE(untouched.ReadPacket(14, Packet(14, Truncated(record))));
    Bytes longer = record;
    longer.push_back(0);
    EXPECT_FALSE(untouched.ReadPacket(14, Packet(14, longer)));
    EXPECT_EQ(untouched.year, 0);
}

TEST(GarminA700, ReadsPositionInRadians)
{
    CGarminA700 position;
    ASSERT_TRUE(position.ReadPacket(17, Packet(17, kPosition)));
    EXPECT_DOUBLE_EQ(position.latitudeRad * 180 / M_PI, 47.5);
    EXPECT_DOUBLE_EQ(position.longitudeRad * 180 / M_PI, -122.5);

    EXPECT_FALSE(position.ReadPacket(24, Packet(17, kPosition)));
    EXPECT_FALSE(position.ReadPacket(17, Packet(17, Truncated(kPosition))));
    EXPECT_DOUBLE_EQ(position.latitudeRad * 180 / M_PI, 47.5);
}

SGarminProductData Product(const char* description, int version)
{
    SGarminProductData product;
    product.description = description;
    product.softwareVersion = static_cast<std::int16_t>(version);
    return product;
}

TEST(GarminA800, ReadsEveryPvtField)
{
    CGarminA800 pvt(Product("GPSMAP 76", 300));
    ASSERT_TRUE(pvt.ReadPacket(51, Packet(51, kPvt)));
    EXPECT_FLOAT_EQ(pvt.altitudeM, 100.5f);
    EXPECT_FLOAT_EQ(pvt.epeM, 3.0f);
    EXPECT_FLOAT_EQ(pvt.ephM, 2.0f);
    EXPECT_FLOAT_EQ(pvt.epvM, 2.5f);
    EXPECT_EQ(pvt.fix, SGarminD800::k3D);
    EXPECT_DOUBLE_EQ(pvt.towSeconds, 100.9);
    EXPECT_DOUBLE_EQ(pvt.latitudeRad * 180 / M_PI, 47.5);
    EXPECT_DOUBLE_EQ(pvt.longitudeRad * 180 / M_PI, -122.5);
    EXPECT_FLOAT_EQ(pvt.eastMps, 10.0f);
    EXPECT_FLOAT_EQ(pvt.northMps, -5.5f);
    EXPECT_FLOAT_EQ(pvt.upMps, 0.25f);
    EXPECT_FLOAT_EQ(pvt.mslHeightM, -20.0f);
    EXPECT_EQ(pvt.leapSeconds, 14);
    EXPECT_EQ(pvt.weekNumberDays, 9000);

    CGarminA800 untouched(Product("GPSMAP 76", 300));
    EXPECT_FALSE(untouched.ReadPacket(51, Packet(114, kPvt)));
    EXPECT_FALSE(untouched.ReadPacket(51, Packet(51, Truncated(kPvt))));
    EXPECT_EQ(untouched.fix, 0);
    EXPECT_EQ(untouched.towSeconds, 0.0);
}

// Some firmware reports the fix one too high; the record is read one lower.
TEST(GarminA800, CorrectsTheFixOfListedFirmware)
{
    struct Case { const char* description; int version; int reported; int fix; };
    const Case cases[] = {
        {"eTrex Vista Software Version 2.12", 212, 3, 2},
        {"eTrex Vista Software Version 2.13", 213, 3, 3},  // beyond every eTrex row
        {"eTrex Summit", 220, 3, 2},                       // the second Summit row
        {"eTrex Summit", 225, 3, 3},
        {"eTrex Legend", 210, 5, 4},                       // "eTrex" covers every model
        {"eTrex Legend", 211, 5, 5},
        {"eMap", 264, 3, 2},
        {"GPSMAP 76", 100, 3, 3},                          // never corrected
        {"eTrex", 200, 0, 0},                              // unusable stays unusable
    };
    for (const Case& c : cases) {
        Bytes record = kPvt;
        record[16] = static_cast<std::uint8_t>(c.reported);
        CGarminA800 pvt(Product(c.description, c.version));
        ASSERT_TRUE(pvt.ReadPacket(51, Packet(51, record)));
        EXPECT_EQ(pvt.fix, c.fix) << c.description << " " << c.version;
    }
}

} // namespace
