#include "AppMessages.h"
#include "FakeApplication.h"
#include "GarminSerialDevice.h"
#include "GarminSerialReceiver.h"
#include "GarminTestPackets.h"
#include "PtyDevice.h"
#include "ReceiverTestSupport.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace {

using namespace GarminTestPackets;
using SPacket = CGarminSerialDevice::SPacket;

constexpr WPARAM kTerminated = RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_TERMINATED;
// How long the first records may take to come over the line on a loaded
// machine: a wait ends as soon as they are in.
constexpr int kFirstRecordsMs = 10000;

const SPvt kFix{250.0f, 3, 3600 * 14 + 30 + 14.25, 47.5, -122.5, 0.0f, 10.0f, -17.0f, 14};

// A device with PVT data: identifies itself, then, once the stream is
// started, sends a satellite record whose data holds "10 03" and a PVT
// record, with noise before them.
Bytes PvtDevice(const SPacket& packet)
{
    if (packet.id == 254)
        return Join({Framed(255, ProductData(117, 380, "GPSMAP 76")), Framed(248, {'x', 0}),
                     Framed(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 800}}))});
    if (packet.id == 10 && packet.data == Bytes{49, 0})
        return Join({{0x10, 0x03, 0x00, 0x10, 0x99}, Framed(114, Satellites({{0x10, 3, 30, 90, 0x04}})),
                     {0x55}, Framed(51, Pvt(kFix))});
    return {};
}

class GarminSerialReceiverTest : public testing::Test {
protected:
    CFakeApplication m_app;
};

TEST_F(GarminSerialReceiverTest, StreamsPvtFromTheDevice)
{
    CGarminSerialDevice device(PvtDevice);
    auto receiver = std::make_unique<CGarminSerialReceiver>(PortSettings(device.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return receiver->IsAltitudeValid(); }, kFirstRecordsMs)) << receiver->GetStatusText();

    EXPECT_EQ(receiver->GetStatusText(), "GPSMAP 76");
    EXPECT_NEAR(receiver->GetPosition().GetLatitude(), 47.5, 1e-9);
    EXPECT_NEAR(receiver->GetPosition().GetLongitude(), -122.5, 1e-9);
    EXPECT_EQ(receiver->GetTime(), CCoreTime(14 * 3600 + 30));
    EXPECT_EQ(receiver->GetAltitude(), CElevation(233.0, CElevation::Metres));
    EXPECT_EQ(receiver->GetSpeed(), CSpeed(36.0, CSpeed::KilometresPerHour));
    EXPECT_TRUE(receiver->IsPositionValid());
    EXPECT_EQ(receiver->GetSatellite(0), (SSatelliteInfo{true, 16, 30, 90, 0, ""}));
    EXPECT_EQ(receiver->PopRawMessage(), "<--  10 FE 00 02 10 03");
    EXPECT_EQ(receiver->PopRawMessage(), "-->  10 06 02 FE 00 FA 10 03");

    const std::vector<SPacket> expected = {
        {254, {}}, {6, {255, 0}}, {6, {248, 0}}, {6, {253, 0}}, {10, {49, 0}},
    };
    const std::vector<SPacket> received = device.Received();
    ASSERT_GE(received.size(), expected.size());
    EXPECT_EQ(std::vector<SPacket>(received.begin(), received.begin() + 5), expected);
    receiver.reset();
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

// The stream below keeps writing after the receiver has closed the line; a
// device that waited for room would hold the lock its own reading needs and
// never take the stop command in.
TEST(GarminSerialDeviceLine, BytesNobodyReadsAreDroppedNotWaitedFor)
{
    // Left alive if the write never returns: the thread still uses it.
    auto* device = new CGarminSerialDevice([](const SPacket&) { return Bytes{}; });
    const auto written = std::make_shared<std::atomic<bool>>(false);
    std::thread writer([device, written] {
        device->Write(Bytes(256 * 1024, 0x10));
        *written = true;
    });
    const bool returned = WaitFor([&] { return written->load(); }, 10 * CGarminSerialDevice::kStalledLineMs);
    EXPECT_TRUE(returned) << "a write to a line nobody reads waited for room";
    if (!returned) {
        writer.detach();
        return;
    }
    writer.join();
    delete device;
}

// One session with a device that streams records once it is started, each
// written by `record` and followed by a pause of `gapMs`: the receiver takes
// a fix, runs on for `runOnMs` and is stopped. Whether the device was told to
// stop within 10 s: it takes the command in behind the records queued before
// it, which a loaded machine under the sanitizers can take seconds over.
bool StopsTheStream(const std::function<void(CGarminSerialDevice&)>& record, int gapMs, int runOnMs)
{
    std::atomic<bool> started{false};
    CGarminSerialDevice device([&](const SPacket& packet) {
        if (packet.id == 10)
            started = packet.data == Bytes{49, 0};
        return PvtDevice(packet);
    });
    std::atomic<bool> quit{false};
    std::thread stream([&] {
        while (!quit) {
            if (started)
                record(device);
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        }
    });
    auto receiver = std::make_unique<CGarminSerialReceiver>(PortSettings(device.GetPath(), 9600));
    EXPECT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 3000)) << receiver->GetStatusText();
    std::this_thread::sleep_for(std::chrono::milliseconds(runOnMs));
    receiver.reset();
    const bool stopped = WaitFor([&] { return !started; }, 10000);
    quit = true;
    stream.join();
    return stopped;
}

TEST_F(GarminSerialReceiverTest, StoppingWhileRecordsStreamIsNoError)
{
    // Between the start and the stop command the device sends its records as
    // fast as the line carries them: the stop comes while a record is being
    // taken in, never during a silence.
    for (int run = 0; run < 5; ++run)
        EXPECT_TRUE(StopsTheStream([](CGarminSerialDevice& device) { device.Write(Framed(51, Pvt(kFix))); }, 5, 0))
            << "no stop command";
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{});
}

// The device takes its time over each record: the stop comes, most times,
// while a record is half in, which cuts that read short. The device is still
// streaming, and it is told to stop every time.
TEST_F(GarminSerialReceiverTest, AStopInsideARecordStillStopsTheStream)
{
    const Bytes record = Framed(51, Pvt(kFix));
    const Bytes head(record.begin(), record.begin() + 20);
    const Bytes rest(record.begin() + 20, record.end());
    const auto slowRecord = [&](CGarminSerialDevice& device) {
        device.Write(head);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        device.Write(rest);
    };
    constexpr int kRuns = 20;
    int stopped = 0;
    for (int run = 0; run < kRuns; ++run)
        stopped += StopsTheStream(slowRecord, 1, run % 16) ? 1 : 0;
    EXPECT_EQ(stopped, kRuns) << "runs whose device was left streaming: " << kRuns - stopped;
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{});
}

// A device streams a record every second or so: the stop lands, most times,
// in the pause between two, with the reads since the last one failed. The
// device still streams, and it is told to stop every time.
TEST_F(GarminSerialReceiverTest, AStopBetweenRecordsStillStopsTheStream)
{
    const auto record = [](CGarminSerialDevice& device) { device.Write(Framed(51, Pvt(kFix))); };
    for (const int runOnMs : {200, 400, 600})
        EXPECT_TRUE(StopsTheStream(record, 700, runOnMs)) << "stopped " << runOnMs << " ms in";
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{});
}

TEST_F(GarminSerialReceiverTest, ADeviceStillStreamingFromAnEarlierSessionIsIdentified)
{
    // Left streaming (the program ended, or the cable was out when it said
    // stop), the device sends a record and its satellites every second,
    // before and between its answers, from some moment after the port opens.
    for (const int delayMs : {0, 300, 700}) {
        CGarminSerialDevice device(PvtDevice);
        CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
        std::atomic<bool> quit{false};
        std::thread stream([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            while (!quit) {
                device.Write(Join({Framed(51, Pvt(kFix)), Framed(114, Satellites({{5, 3000, 30, 90, 0x04}}))}));
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
        EXPECT_TRUE(WaitFor([&] { return receiver.IsPositionValid() || !receiver.IsRunning(); }, 4000));
        EXPECT_TRUE(receiver.IsPositionValid()) << delayMs << ": " << receiver.GetStatusText();
        EXPECT_EQ(receiver.GetProductData().description, "GPSMAP 76") << delayMs;
        quit = true;
        stream.join();
    }
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{});
}

TEST_F(GarminSerialReceiverTest, RefusedPacketsAreSentAgain)
{
    // The device refuses the first request; its first product data comes
    // with a wrong checksum, which the receiver refuses in turn.
    Bytes damaged = Framed(255, ProductData(117, 380, "GPSMAP 76"));
    damaged[5] ^= 0x01;
    CGarminSerialDevice device([&](const SPacket& packet) {
        if (packet.id == 254)
            return damaged;
        if (packet.id == 21 && packet.data == Bytes{255, 0})
            return Join({Framed(255, ProductData(117, 380, "GPSMAP 76")), Framed(253, ProtocolArray({{'L', 1}}))});
        return Bytes{};
    });
    device.RefuseNext(1);
    CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return receiver.GetStatusText() == "GPSMAP 76"; }, kFirstRecordsMs))
        << receiver.GetStatusText();
    const std::vector<SPacket> received = device.Received();
    ASSERT_GE(received.size(), 4u);
    EXPECT_EQ(std::vector<SPacket>(received.begin(), received.begin() + 4),
              (std::vector<SPacket>{{254, {}}, {254, {}}, {21, {255, 0}}, {6, {255, 0}}}));
}

TEST_F(GarminSerialReceiverTest, PollsADeviceWithoutPvt)
{
    // An older device: no protocol array, so the built-in table applies.
    CGarminSerialDevice device([](const SPacket& packet) {
        if (packet.id == 254)
            return Framed(255, ProductData(77, 400, "GPS 12"));
        if (packet.id == 10 && packet.data == Bytes{5, 0})
            return Framed(14, DateTime(15, 30, 12));
        if (packet.id == 10 && packet.data == Bytes{2, 0})
            return Framed(17, Position(-33.25, 151.5));
        return Bytes{};
    });
    CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return receiver.IsPositionValid(); }, kFirstRecordsMs)) << receiver.GetStatusText();
    EXPECT_EQ(receiver.GetTime(), CCoreTime(55812));
    EXPECT_NEAR(receiver.GetPosition().GetLatitude(), -33.25, 1e-9);
    EXPECT_NEAR(receiver.GetPosition().GetLongitude(), 151.5, 1e-9);
    EXPECT_FALSE(receiver.IsAltitudeValid());
}

TEST_F(GarminSerialReceiverTest, APolledAnswerThatCameLateLeavesTheNextAnswersInStep)
{
    // The first position comes only with the answer to the next request.
    Bytes late;
    int positionRequests = 0;
    CGarminSerialDevice device([&](const SPacket& packet) {
        if (packet.id == 254)
            return Framed(255, ProductData(77, 400, "GPS 12"));
        Bytes answer = std::exchange(late, {});
        if (packet.id == 10 && packet.data == Bytes{5, 0})
            answer = Join({answer, Framed(14, DateTime(15, 30, 12))});
        else if (packet.id == 10 && packet.data == Bytes{2, 0} && ++positionRequests == 1)
            late = Framed(17, Position(-33.25, 151.5));
        else if (packet.id == 10 && packet.data == Bytes{2, 0})
            answer = Join({answer, Framed(17, Position(-33.25, 151.5))});
        return answer;
    });
    CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return receiver.IsPositionValid(); }, 5000)) << receiver.GetStatusText();
    EXPECT_EQ(receiver.GetTime(), CCoreTime(55812));
    EXPECT_NEAR(receiver.GetPosition().GetLatitude(), -33.25, 1e-9);
}

TEST_F(GarminSerialReceiverTest, APolledPositionOffTheEarthIsNoFix)
{
    for (const double latitude : {std::nan(""), 95.0, 1e300}) {
        CGarminSerialDevice device([latitude](const SPacket& packet) {
            if (packet.id == 254)
                return Framed(255, ProductData(77, 400, "GPS 12"));
            if (packet.id == 10 && packet.data == Bytes{5, 0})
                return Framed(14, DateTime(15, 30, 12));
            if (packet.id == 10 && packet.data == Bytes{2, 0})
                return Framed(17, Position(latitude, 151.5));
            return Bytes{};
        });
        CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
        ASSERT_TRUE(WaitFor([&] { return receiver.GetTime() == CCoreTime(55812); }, kFirstRecordsMs)) << latitude;
        EXPECT_FALSE(WaitFor([&] { return receiver.IsPositionValid(); }, 300)) << latitude;
        EXPECT_EQ(receiver.GetPosition(), CChartPoint()) << latitude;
    }
}

TEST_F(GarminSerialReceiverTest, ASilentDeviceEndsTheConnection)
{
    CPtyDevice silent;
    CGarminSerialReceiver receiver(PortSettings(silent.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return !receiver.IsRunning(); }, 2000));
    EXPECT_EQ(receiver.GetStatusText(), "Initialization failed.\nConnection Terminated.");
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{kTerminated});
}

TEST_F(GarminSerialReceiverTest, UnpluggingReadsLikeASilentDevice)
{
    CGarminSerialDevice device(PvtDevice);
    CGarminSerialReceiver receiver(PortSettings(device.GetPath(), 9600));
    ASSERT_TRUE(WaitFor([&] { return receiver.IsPositionValid(); }, kFirstRecordsMs));
    // Failed reads count towards the reconnect request after 30 s; nothing
    // ends the connection meanwhile.
    device.HangUp();
    EXPECT_FALSE(WaitFor([&] { return !receiver.IsRunning() || !m_app.ReceiverErrors().empty(); }, 1000));
    EXPECT_TRUE(receiver.IsRunning());
}

TEST_F(GarminSerialReceiverTest, APortThatCannotBeOpenedIsReported)
{
    CGarminSerialReceiver receiver(PortSettings("/nonexistent/gps", 9600));
    EXPECT_FALSE(receiver.IsRunning());
    EXPECT_EQ(receiver.GetStatusText(), "Could not connect to GPS device. Check connection and power to device.");
    EXPECT_EQ(m_app.ReceiverErrors(), (std::vector<WPARAM>{RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_OPEN_PORT,
                                                           RECEIVER_ERROR_GARMIN_SERIAL + RECEIVER_ERROR_CANNOT_CONNECT}));
}

} // namespace
