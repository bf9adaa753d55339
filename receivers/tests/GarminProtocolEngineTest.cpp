#include "GarminProtocolEngine.h"
#include "GarminTestPackets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

namespace {

using namespace GarminTestPackets;

// The device side of the link: answers from a script, records what was sent.
class CScriptedEngine : public CGarminProtocolEngine {
public:
    void Reply(int id, const Bytes& data = {})
    {
        m_replies.emplace_back(id, data.data(), static_cast<int>(data.size()));
    }

    bool SendPacket(const CGarminDataPacket& packet, bool wait) override
    {
        m_sent.emplace_back(packet.GetId(), Bytes(packet.GetData(), packet.GetData() + packet.GetSize()));
        m_waits.push_back(wait);
        return m_sendWorks;
    }

    bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge) override
    {
        m_acks.push_back(acknowledge);
        if (m_replies.empty())
            return false;
        packet = std::make_unique<CGarminDataPacket>(m_replies.front());
        m_replies.pop_front();
        return true;
    }

    std::deque<CGarminDataPacket> m_replies;
    std::vector<std::pair<int, Bytes>> m_sent;
    std::vector<bool> m_waits;
    std::vector<bool> m_acks;
    bool m_sendWorks = true;
};

std::string InitializeError(CScriptedEngine& engine)
{
    try {
        engine.Initialize();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(GarminProtocolEngine, IdentifiesTheDeviceFromItsProtocolArray)
{
    CScriptedEngine engine;
    engine.Reply(255, ProductData(117, 380, "GPSMAP 76"));
    engine.Reply(248, {'x', 0});
    engine.Reply(248, {'y', 0});
    engine.Reply(253, ProtocolArray({{'P', 0}, {'L', 1}, {'A', 10}, {'T', 1}, {'A', 800}, {'D', 800}}));
    ASSERT_EQ(InitializeError(engine), "");

    EXPECT_EQ(engine.m_sent, (std::vector<std::pair<int, Bytes>>{{254, {}}}));
    EXPECT_EQ(engine.m_waits, std::vector<bool>{true});
    EXPECT_EQ(engine.m_acks, std::vector<bool>(4, true));
    EXPECT_EQ(engine.GetProductData().description, "GPSMAP 76");
    EXPECT_EQ(engine.GetLinkProtocol(), 1);
    EXPECT_EQ(engine.GetDeviceCommandProtocol(), 10);
    EXPECT_TRUE(engine.IsA800Supported());
    EXPECT_FALSE(engine.IsA600Supported());
    EXPECT_FALSE(engine.IsA700Supported());

    // A later initialisation without A800 keeps what the first one found.
    engine.Reply(255, ProductData(117, 380, "GPSMAP 76"));
    engine.Reply(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 600}, {'A', 700}}));
    engine.Initialize();
    EXPECT_TRUE(engine.IsA800Supported());
    EXPECT_TRUE(engine.IsA600Supported());
    EXPECT_TRUE(engine.IsA700Supported());
}

TEST(GarminProtocolEngine, OlderDevicesTakeTheBuiltInTable)
{
    struct Case {
        std::uint16_t productId;
        std::int16_t version;
        int link;
        int command;
        const char* error;
    };
    const Case cases[] = {
        {77, 349, 1, 8, ""},    // the row bounded below 350
        {77, 500, 1, 8, ""},    // the open row
        {29, 399, 1, 8, ""},
        {20, 100, 2, 9, "Device not supported\nConnection Terminated."},
        {98, 100, 2, 9, "Device not supported\nConnection Terminated."},
        {999, 100, 0, 0, ""},   // in no row
    };
    for (const Case& c : cases) {
        CScriptedEngine engine;
        engine.Reply(255, ProductData(c.productId, c.version, "Old unit"));
        EXPECT_EQ(InitializeError(engine), c.error) << c.productId;
        EXPECT_EQ(engine.GetLinkProtocol(), c.link) << c.productId;
        EXPECT_EQ(engine.GetDeviceCommandProtocol(), c.command) << c.productId;
        EXPECT_FALSE(engine.IsA800Supported());
    }

    // Without a link protocol commands go out as packet 0, and no reply matches.
    CScriptedEngine engine;
    engine.Reply(255, ProductData(999, 100, "Unknown"));
    engine.Initialize();
    EXPECT_TRUE(engine.StartPvt());
    EXPECT_EQ(engine.m_sent.back(), (std::pair<int, Bytes>{0, {49, 0}}));
}

TEST(GarminProtocolEngine, InitializationFailsWithoutAnAnswer)
{
    CScriptedEngine unacknowledged;
    unacknowledged.m_sendWorks = false;
    EXPECT_EQ(InitializeError(unacknowledged), "Initialization failed.\nConnection Terminated.");
    CScriptedEngine silent;
    EXPECT_EQ(InitializeError(silent), "Initialization failed.\nConnection Terminated.");
}

TEST(GarminProtocolEngine, PollsTimeAndPosition)
{
    CScriptedEngine engine;
    engine.Reply(255, ProductData(77, 400, "GPS III"));
    engine.Initialize();

    engine.Reply(14, DateTime(15, 30, 12));
    engine.Reply(17, Position(47.5, -122.5));
    CCoreTime time(1);
    CChartPoint position(1, 1);
    ASSERT_TRUE(engine.RequestTimeAndPosition(time, position));
    EXPECT_EQ(time, CCoreTime(55812));
    EXPECT_NEAR(position.GetLatitude(), 47.5, 1e-9);
    EXPECT_NEAR(position.GetLongitude(), -122.5, 1e-9);
    EXPECT_EQ(engine.m_sent[1], (std::pair<int, Bytes>{10, {5, 0}}));
    EXPECT_EQ(engine.m_sent[2], (std::pair<int, Bytes>{10, {2, 0}}));

    // Answers of another kind read as zero; a missing answer fails.
    engine.Reply(20, DateTime(1, 2, 3));
    engine.Reply(24, Position(1, 2));
    ASSERT_TRUE(engine.RequestTimeAndPosition(time, position));
    EXPECT_EQ(time, CCoreTime(0));
    EXPECT_EQ(position, CChartPoint(0, 0));
    engine.Reply(14, DateTime(1, 2, 3));
    EXPECT_FALSE(engine.RequestTimeAndPosition(time, position));
    engine.m_sendWorks = false;
    EXPECT_FALSE(engine.RequestTimeAndPosition(time, position));
    EXPECT_FALSE(engine.StopPvt());
}

TEST(GarminProtocolEngine, ALateAnswerDoesNotPutEveryLaterAnswerOutOfStep)
{
    CScriptedEngine engine;
    engine.Reply(255, ProductData(77, 400, "GPS III"));
    engine.Initialize();

    // The position comes too late for its request...
    engine.Reply(14, DateTime(15, 30, 12));
    CCoreTime time(1);
    CChartPoint position(1, 1);
    ASSERT_FALSE(engine.RequestTimeAndPosition(time, position));
    // ...and waits ahead of the answers to the next requests, which must
    // still be read as this time and this position, not as 0 and (0, 0).
    engine.Reply(17, Position(47.0, -122.0));
    engine.Reply(14, DateTime(15, 30, 13));
    engine.Reply(17, Position(47.5, -122.5));
    ASSERT_TRUE(engine.RequestTimeAndPosition(time, position));
    EXPECT_EQ(time, CCoreTime(55813));
    EXPECT_NEAR(position.GetLatitude(), 47.5, 1e-9);
    EXPECT_NEAR(position.GetLongitude(), -122.5, 1e-9);

    // The same with a late time: passed over by the position request.
    engine.Reply(14, DateTime(15, 30, 14));
    engine.Reply(14, DateTime(15, 30, 15));
    engine.Reply(17, Position(47.6, -122.6));
    ASSERT_TRUE(engine.RequestTimeAndPosition(time, position));
    EXPECT_NEAR(position.GetLatitude(), 47.6, 1e-9);
    EXPECT_TRUE(engine.m_replies.empty());
}

// An engine of a link-protocol-1 device with PVT, ready to stream.
class GarminPvt : public testing::Test {
protected:
    void SetUp() override
    {
        m_engine.Reply(255, ProductData(117, 380, "GPSMAP 76"));
        m_engine.Reply(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 800}}));
        m_engine.Initialize();
        m_engine.m_acks.clear();
    }

    bool Read()
    {
        return m_engine.ReadPvt(m_time, m_position, m_course, m_speed, m_altitude, m_positionValid,
                                m_altitudeValid, m_satellites);
    }

    CScriptedEngine m_engine;
    CCoreTime m_time{7};
    CChartPoint m_position{1, 1};
    CCourse m_course{5, 0, CCourse::TrueCourse};
    CSpeed m_speed{5, CSpeed::Knots};
    CElevation m_altitude{5, CElevation::Feet};
    bool m_positionValid = true;
    bool m_altitudeValid = true;
    CGarminProtocolEngine::SatelliteSlots m_satellites{};
};

TEST_F(GarminPvt, DecodesTheRecord)
{
    struct Case {
        SPvt pvt;
        int timeOfDay;
        double speedKmh;
        double courseDeg;
        bool positionValid;
        bool altitudeValid;
    };
    const Case cases[] = {
        {{100.5f, 3, 100.9, 47.5, -122.5, 3.0f, 4.0f, -20.0f, 14}, 86, 18.0, 36.86989765, true, true},
        // Slower than 1 km/h: no course.
        {{0, 2, 86400 * 3 + 5.0, 0, 0, 0.2f, 0.1f, 0, 0}, 5, std::sqrt(0.05) * 3.6, 0, true, false},
        {{0, 4, 10, 0, 0, -1.0f, 0.0f, 0, 0}, 10, 3.6, 270, true, true},
        {{0, 1, 10, 0, 0, 0, -2.0f, 0, 0}, 10, 7.2, 180, false, false},
        // Early in the week the leap seconds reach back into the last day.
        {{0, 5, 3.0, 0, 0, 0, 0, 0, 14}, 86400 - 11, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        m_engine.Reply(51, Pvt(c.pvt));
        ASSERT_TRUE(Read());
        EXPECT_EQ(m_time, CCoreTime(c.timeOfDay)) << c.pvt.towSeconds;
        EXPECT_NEAR(m_position.GetLatitude(), c.pvt.latitudeDeg, 1e-9);
        EXPECT_NEAR(m_position.GetLongitude(), c.pvt.longitudeDeg, 1e-9);
        EXPECT_NEAR(m_speed.GetValue(CSpeed::KilometresPerHour), c.speedKmh, 1e-5) << c.pvt.towSeconds;
        EXPECT_NEAR(m_course.GetValue(CCourse::TrueCourse), c.courseDeg, 1e-6) << c.pvt.towSeconds;
        EXPECT_EQ(m_positionValid, c.positionValid) << c.pvt.fix;
        EXPECT_EQ(m_altitudeValid, c.altitudeValid) << c.pvt.fix;
        const CElevation altitude = c.altitudeValid
            ? CElevation(static_cast<double>(c.pvt.altitudeM) + c.pvt.mslHeightM, CElevation::Metres)
            : CElevation();
        EXPECT_EQ(m_altitude, altitude) << c.pvt.fix;
    }
    EXPECT_EQ(m_engine.m_acks, std::vector<bool>(std::size(cases), false));
}

TEST_F(GarminPvt, ARecordWithAnImpossiblePositionOrVelocityIsUnusable)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const SPvt cases[] = {
        {0, 3, 10, kNaN, 10, 1, 1},  {0, 3, 10, 10, kNaN, 1, 1},  {0, 3, 10, 1e300, 10, 1, 1},
        {0, 3, 10, 90.5, 10, 1, 1},  {0, 3, 10, 10, -180.5, 1, 1}, {0, 3, 10, 10, 10, kInfinity, 1},
        {0, 3, 10, 10, 10, 1, -kInfinity}, {0, 3, 10, 10, 10, 1, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const SPvt& pvt : cases) {
        m_engine.Reply(51, Pvt({100, 3, 10, 45, -122, 3, 4}));
        ASSERT_TRUE(Read());
        ASSERT_TRUE(m_positionValid);
        m_engine.Reply(51, Pvt(pvt));
        ASSERT_TRUE(Read());
        EXPECT_FALSE(m_positionValid) << pvt.latitudeDeg << " " << pvt.longitudeDeg << " " << pvt.eastMps;
        EXPECT_FALSE(m_altitudeValid);
        EXPECT_NEAR(m_position.GetLatitude(), 45, 1e-9);
        EXPECT_NEAR(m_position.GetLongitude(), -122, 1e-9);
        EXPECT_NEAR(m_speed.GetValue(CSpeed::KilometresPerHour), 18, 1e-5);
    }
}

TEST_F(GarminPvt, SatelliteRecordsFillOnlyTheSlots)
{
    m_engine.Reply(114, Satellites({{5, 4000, 45, 270, 0x04}, {255, 1, 1, 1, 0x04}, {12, 0xFFFF, 10, 20, 0x03},
                                    {31, 6000, 80, 359, 0x07}, {7, 0xFF9C, 30, 40, 0x00}}));   // -100: not tracked
    ASSERT_TRUE(Read());
    EXPECT_EQ(m_satellites[0], (SSatelliteInfo{true, 5, 45, 270, 80, ""}));
    EXPECT_EQ(m_satellites[1], SSatelliteInfo{});
    EXPECT_EQ(m_satellites[2], (SSatelliteInfo{false, 12, 10, 20, 0, ""}));
    EXPECT_EQ(m_satellites[3], (SSatelliteInfo{true, 31, 80, 359, 100, ""}));
    EXPECT_EQ(m_satellites[4], (SSatelliteInfo{false, 7, 30, 40, 0, ""}));
    EXPECT_EQ(m_satellites[11], SSatelliteInfo{});
    EXPECT_EQ(m_time, CCoreTime(7));
    EXPECT_EQ(m_position, CChartPoint(1, 1));
    EXPECT_EQ(m_speed, CSpeed(5, CSpeed::Knots));
    EXPECT_EQ(m_course, CCourse(5, 0, CCourse::TrueCourse));
    EXPECT_EQ(m_altitude, CElevation(5, CElevation::Feet));
    EXPECT_TRUE(m_positionValid);
    EXPECT_TRUE(m_altitudeValid);

    // One byte short, another packet, or a PVT record cut short: nothing changes.
    Bytes shortRecords = Satellites({{9, 100, 1, 1, 0}});
    shortRecords.pop_back();
    m_engine.Reply(114, shortRecords);
    m_engine.Reply(99, {1, 2, 3});
    Bytes shortPvt = Pvt({});
    shortPvt.pop_back();
    m_engine.Reply(51, shortPvt);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Read());
    EXPECT_EQ(m_satellites[0], (SSatelliteInfo{true, 5, 45, 270, 80, ""}));
    EXPECT_EQ(m_time, CCoreTime(7));

    // Nothing received.
    EXPECT_FALSE(Read());
}

} // namespace
