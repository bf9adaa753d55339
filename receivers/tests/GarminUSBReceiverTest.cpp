#include "AppMessages.h"
#include "FakeApplication.h"
#include "GarminLibUSBTransport.h"
#include "GarminTestPackets.h"
#include "GarminUSBReceiver.h"
#include "ReceiverError.h"
#include "WaitFor.h"

#include <gtest/gtest.h>
#include <libusb.h>

#include <algorithm>
#include <condition_variable>
#include <atomic>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GarminTestPackets;

Bytes UsbPacket(std::uint8_t type, int id, const Bytes& data = {})
{
    Bytes bytes = {type, 0, 0, 0, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0, 0};
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes AppPacket(int id, const Bytes& data = {})
{
    return UsbPacket(CGarminUSBReceiver::kApplicationLayer, id, data);
}

// The device side of the USB pipes, shared between the test and the
// transport the receiver owns.
struct SFakeDevice {
    using Handler = std::function<void(SFakeDevice& device, int id, const Bytes& data)>;

    // Queues a packet on the interrupt pipe, in pieces of 64 bytes.
    void Interrupt(const Bytes& packet)
    {
        for (size_t at = 0; at < packet.size(); at += CGarminUSBReceiver::kInterruptBytes)
            interrupt.emplace_back(packet.begin() + static_cast<long>(at),
                                   packet.begin() + static_cast<long>(std::min(packet.size(), at + 64)));
    }
    // Queues packets on the bulk pipe behind a data-available notice.
    void Bulk(const std::vector<Bytes>& packets)
    {
        Interrupt(UsbPacket(0, CGarminUSBReceiver::kDataAvailableId));
        bulk.insert(bulk.end(), packets.begin(), packets.end());
    }

    std::mutex mutex;
    IGarminUSBTransport::EOpen openResult = IGarminUSBTransport::EOpen::Opened;
    bool answersSession = true;
    int packetSize = 64;
    Handler handler;
    std::deque<Bytes> interrupt;
    std::deque<Bytes> bulk;
    std::vector<Bytes> written;
    // Handed out by every interrupt read that finds the pipe empty: a device
    // that never stops answering.
    Bytes endlessInterrupt;
    // While set, an interrupt read waits until it is cleared, with held set:
    // a device slow to answer.
    bool holdReads = false;
    bool held = false;
    // While set, every read fails as on a device that was unplugged.
    bool unplugged = false;
    std::condition_variable released;
    // The threads that wrote to or read from the device.
    std::vector<std::thread::id> ioThreads;
    int opens = 0;
    int reads = 0;
    bool open = false;
};

class CFakeTransport : public IGarminUSBTransport {
public:
    explicit CFakeTransport(std::shared_ptr<SFakeDevice> device) : m_device(std::move(device)) {}

    EOpen Open() override
    {
        std::lock_guard lock(m_device->mutex);
        ++m_device->opens;
        m_device->open = m_device->openResult == EOpen::Opened;
        return m_device->openResult;
    }
    void Close() override
    {
        std::lock_guard lock(m_device->mutex);
        m_device->open = false;
    }
    bool IsOpen() const override
    {
        std::lock_guard lock(m_device->mutex);
        return m_device->open;
    }
    int GetPacketSize() const override { return m_device->packetSize; }

    bool Write(const std::uint8_t* bytes, size_t count) override
    {
        std::lock_guard lock(m_device->mutex);
        m_device->ioThreads.push_back(std::this_thread::get_id());
        const Bytes packet(bytes, bytes + count);
        m_device->written.push_back(packet);
        if (count < CGarminUSBReceiver::kHeadBytes)
            return true;
        const int id = bytes[4] | bytes[5] << 8;
        if (bytes[0] == 0 && id == CGarminUSBReceiver::kStartSessionId && m_device->answersSession) {
            // Something left over from before the session comes first.
            m_device->Interrupt(AppPacket(51, Pvt({})));
            m_device->Interrupt(UsbPacket(0, CGarminUSBReceiver::kSessionStartedId, {1, 2, 3, 4}));
        } else if (bytes[0] == CGarminUSBReceiver::kApplicationLayer && m_device->handler) {
            m_device->handler(*m_device, id, Bytes(packet.begin() + 12, packet.end()));
        }
        return true;
    }
    int ReadInterrupt(std::uint8_t* buffer, size_t size) override
    {
        {
            std::unique_lock lock(m_device->mutex);
            m_device->held = m_device->holdReads;
            m_device->released.wait(lock, [this] { return !m_device->holdReads; });
            if (m_device->interrupt.empty() && !m_device->endlessInterrupt.empty())
                m_device->interrupt.push_back(m_device->endlessInterrupt);
        }
        return Take(m_device->interrupt, buffer, size);
    }
    int ReadBulk(std::uint8_t* buffer, size_t size) override { return Take(m_device->bulk, buffer, size); }

private:
    int Take(std::deque<Bytes>& pipe, std::uint8_t* buffer, size_t size)
    {
        std::lock_guard lock(m_device->mutex);
        ++m_device->reads;
        m_device->ioThreads.push_back(std::this_thread::get_id());
        if (m_device->unplugged)
            return -1;
        if (pipe.empty())
            return 0;
        const Bytes piece = pipe.front();
        pipe.pop_front();
        const size_t count = std::min(size, piece.size());
        std::memcpy(buffer, piece.data(), count);
        return static_cast<int>(count);
    }

    std::shared_ptr<SFakeDevice> m_device;
};

// A device with PVT data: product data on the interrupt pipe, the protocol
// array on the bulk pipe, one PVT record (76 bytes, two interrupt pieces)
// once the stream starts.
void UsbPvtDevice(SFakeDevice& device, int id, const Bytes& data)
{
    if (id == 254) {
        device.Interrupt(AppPacket(255, ProductData(117, 380, "GPSMAP 76")));
        device.Bulk({AppPacket(248, {'x', 0}), AppPacket(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 800}}))});
    } else if (id == 10 && data == Bytes{49, 0}) {
        device.Interrupt(AppPacket(51, Pvt({100.0f, 3, 3600.0 + 14, 47.5, -122.5, 0, 0, 0, 14})));
    }
}

class GarminUSBReceiverTest : public testing::Test {
protected:
    std::unique_ptr<CGarminUSBReceiver> MakeReceiver()
    {
        return std::make_unique<CGarminUSBReceiver>(std::make_unique<CFakeTransport>(m_device), [this](DWORD ms) {
            // A fake clock: the time passes at once.
            m_pausedMs += ms;
            std::this_thread::yield();
        });
    }

    CFakeApplication m_app;
    std::shared_ptr<SFakeDevice> m_device = std::make_shared<SFakeDevice>();
    std::atomic<long> m_pausedMs{0};
};

TEST_F(GarminUSBReceiverTest, StartsTheSessionAndStreamsPvt)
{
    m_device->handler = UsbPvtDevice;
    auto receiver = MakeReceiver();
    // With the fake clock the quiet stream soon counts as lost and the session
    // starts again, so the product name is watched for rather than read once.
    ASSERT_TRUE(WaitFor([&] { return receiver->IsAltitudeValid() && receiver->GetStatusText() == "GPSMAP 76"; }, 2000))
        << receiver->GetStatusText();
    EXPECT_NEAR(receiver->GetPosition().GetLatitude(), 47.5, 1e-9);
    EXPECT_EQ(receiver->GetTime(), CCoreTime(3600));
    EXPECT_EQ(receiver->GetAltitude(), CElevation(100.0, CElevation::Metres));
    // On a busy machine the restarts can fill the raw queue past its first
    // session, so the request and its answer are looked for in what is kept.
    std::vector<std::string> raw;
    for (std::string text = receiver->PopRawMessage(); !text.empty(); text = receiver->PopRawMessage())
        raw.push_back(text);
    const auto request = std::find(raw.begin(), raw.end(), "<--  14 00 00 00 FE 00 00 00 00 00 00 00");
    ASSERT_NE(request, raw.end());
    ASSERT_NE(request + 1, raw.end());
    EXPECT_EQ(request[1].substr(0, 16), "-->  14 00 00 00");

    receiver.reset();
    std::lock_guard lock(m_device->mutex);
    ASSERT_GE(m_device->written.size(), 3u);
    EXPECT_EQ(m_device->written[0], UsbPacket(0, CGarminUSBReceiver::kStartSessionId));
    EXPECT_EQ(m_device->written[1], AppPacket(254));
    EXPECT_EQ(m_device->written[2], AppPacket(10, {49, 0}));
    EXPECT_FALSE(m_device->open);
}

TEST_F(GarminUSBReceiverTest, AWriteFillingItsLastUsbPacketIsEndedByAnEmptyOne)
{
    // The start-session and request packets are 12 bytes, the command 14.
    m_device->packetSize = 14;
    m_device->handler = UsbPvtDevice;
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 2000));
    receiver.reset();
    std::lock_guard lock(m_device->mutex);
    ASSERT_GE(m_device->written.size(), 4u);
    EXPECT_EQ(m_device->written[1], AppPacket(254));
    EXPECT_EQ(m_device->written[2], AppPacket(10, {49, 0}));
    EXPECT_EQ(m_device->written[3], Bytes{});
}

TEST_F(GarminUSBReceiverTest, ADeviceThatCannotBeOpenedOrStartedIsReported)
{
    struct Case {
        IGarminUSBTransport::EOpen open;
        bool answersSession;
        const char* status;
        WPARAM code;
        LPARAM reason;
    };
    const Case cases[] = {
        {IGarminUSBTransport::EOpen::NoLibrary, true,
         "Unable to find dynamic library. Check connection and power to device.", RECEIVER_ERROR_USB_NO_LIBRARY,
         RECEIVER_REASON_DEVICE},
        {IGarminUSBTransport::EOpen::NoDevice, true, "Could not open COM port. Check connection and power to device.",
         RECEIVER_ERROR_USB_OPEN_PORT, RECEIVER_REASON_DEVICE},
        // Checking the cable and the power would not help a user who may not
        // open the device.
        {IGarminUSBTransport::EOpen::NotPermitted, true, kPortNotPermittedStatus, RECEIVER_ERROR_USB_OPEN_PORT,
         RECEIVER_REASON_NOT_PERMITTED},
        // A device that never starts its session does not hold the program.
        {IGarminUSBTransport::EOpen::Opened, false, "Could not open COM port. Check connection and power to device.",
         RECEIVER_ERROR_USB_OPEN_PORT, RECEIVER_REASON_DEVICE},
    };
    for (const Case& c : cases) {
        CFakeApplication app;
        m_device = std::make_shared<SFakeDevice>();
        m_device->openResult = c.open;
        m_device->answersSession = c.answersSession;
        auto receiver = MakeReceiver();
        // The session is waited for on the worker thread.
        EXPECT_TRUE(WaitFor([&] { return !receiver->IsRunning(); }, 2000));
        EXPECT_EQ(receiver->GetStatusText(), c.status);
        EXPECT_EQ(app.ReceiverErrors(), std::vector<WPARAM>{c.code});
        EXPECT_EQ(app.ReceiverErrorReasons(), std::vector<LPARAM>{c.reason});
        EXPECT_FALSE(m_device->open);
    }
    EXPECT_EQ(m_device->reads, CGarminUSBReceiver::kSessionReads);
}

// libusb's refusal to open a device for this user is kept apart from a
// device that is missing or cannot be used.
TEST(GarminLibUSBTransport, ADeviceThisUserMayNotOpenIsToldApart)
{
    using EOpen = IGarminUSBTransport::EOpen;
    EXPECT_EQ(CGarminLibUSBTransport::FailedOpen(LIBUSB_ERROR_ACCESS), EOpen::NotPermitted);
    for (const int error : {LIBUSB_SUCCESS, LIBUSB_ERROR_NO_DEVICE, LIBUSB_ERROR_NOT_FOUND, LIBUSB_ERROR_BUSY, LIBUSB_ERROR_IO})
        EXPECT_EQ(CGarminLibUSBTransport::FailedOpen(error), EOpen::NoDevice) << error;
}

TEST_F(GarminUSBReceiverTest, TheConstructingThreadNeverWaitsOnTheDevice)
{
    // The program's main thread makes the receiver: the session start, with
    // its waits for a device that may be slow or silent, is the worker's.
    m_device->handler = UsbPvtDevice;
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 2000));
    receiver.reset();
    std::lock_guard lock(m_device->mutex);
    EXPECT_EQ(std::count(m_device->ioThreads.begin(), m_device->ioThreads.end(), std::this_thread::get_id()), 0);
}

TEST_F(GarminUSBReceiverTest, ADeviceThatNeverStopsAnsweringDoesNotHoldTheStop)
{
    // Identified, then extended product data without end: the stop (the
    // pilot's Disconnect, on the main thread) must still end the worker.
    m_device->handler = [](SFakeDevice& device, int id, const Bytes&) {
        if (id == 254) {
            device.Interrupt(AppPacket(255, ProductData(117, 380, "GPSMAP 76")));
            device.endlessInterrupt = AppPacket(248, {'x', 0});
        }
    };
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m_device->mutex);
        return !m_device->endlessInterrupt.empty();
    }, 2000));
    auto stopped = std::async(std::launch::async, [&] { receiver.reset(); });
    const bool prompt = stopped.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    EXPECT_TRUE(prompt) << "the worker kept reading after the stop";
    {
        // Lets a held worker end, so the test itself ends.
        std::lock_guard lock(m_device->mutex);
        m_device->endlessInterrupt.clear();
    }
    stopped.get();
}

TEST_F(GarminUSBReceiverTest, AStopWhileTheDeviceIsAskedIsNoFailure)
{
    // The product request is sent; its answer is slow, and the pilot presses
    // Disconnect meanwhile.
    m_device->handler = [](SFakeDevice& device, int id, const Bytes&) {
        if (id == 254)
            device.holdReads = true;
    };
    std::unique_ptr<CGarminUSBReceiver> receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m_device->mutex);
        return m_device->held;
    }, 2000));
    CGarminUSBReceiver* asked = receiver.get();
    auto stopped = std::async(std::launch::async, [&] { receiver.reset(); });
    ASSERT_TRUE(WaitFor([&] { return asked->IsStopRequested(); }, 2000));
    {
        std::lock_guard lock(m_device->mutex);
        m_device->holdReads = false;
    }
    m_device->released.notify_all();
    stopped.get();
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{});
}

TEST_F(GarminUSBReceiverTest, AnAnswerThatIsNoPositionRecordIsNoFix)
{
    // A device without PVT data is asked for time and position; its answer
    // to the position request comes late, so the request gets the time
    // record again: the aircraft must not be shown at 0 N 0 E.
    m_device->handler = [](SFakeDevice& device, int id, const Bytes&) {
        if (id == 254) {
            device.Interrupt(AppPacket(255, ProductData(117, 380, "GPS 12")));
            device.Interrupt(AppPacket(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 600}, {'A', 700}})));
        } else if (id == 10) {
            device.Interrupt(AppPacket(14, DateTime(1, 2, 3)));
        }
    };
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m_device->mutex);
        return std::count(m_device->written.begin(), m_device->written.end(), AppPacket(10, {2, 0})) >= 3;
    }, 2000));
    EXPECT_EQ(receiver->GetTime(), CCoreTime(3723));
    EXPECT_FALSE(receiver->IsPositionValid());
    EXPECT_EQ(receiver->GetPosition(), CChartPoint());
}

TEST_F(GarminUSBReceiverTest, AnAnswerThatCameLateDoesNotHoldTheFixOffForGood)
{
    // A device without PVT data answers its first position request only
    // after the next request: from then on each answer waits ahead of the
    // other request's, and the fix must still come back.
    auto late = std::make_shared<Bytes>();
    m_device->handler = [late](SFakeDevice& device, int id, const Bytes& data) {
        if (id == 254) {
            device.Interrupt(AppPacket(255, ProductData(117, 380, "GPS 12")));
            device.Interrupt(AppPacket(253, ProtocolArray({{'L', 1}, {'A', 10}, {'A', 600}, {'A', 700}})));
            return;
        }
        if (id != 10)
            return;
        if (!late->empty()) {
            device.Interrupt(*late);
            late->clear();
        }
        if (data == Bytes{5, 0})
            device.Interrupt(AppPacket(14, DateTime(1, 2, 3)));
        else if (std::count(device.written.begin(), device.written.end(), AppPacket(10, {2, 0})) == 1)
            *late = AppPacket(17, Position(47.5, -122.5));
        else
            device.Interrupt(AppPacket(17, Position(47.5, -122.5)));
    };
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 2000));
    EXPECT_NEAR(receiver->GetPosition().GetLatitude(), 47.5, 1e-6);
    EXPECT_EQ(receiver->GetTime(), CCoreTime(3723));
}

TEST_F(GarminUSBReceiverTest, AQuietDeviceIsOpenedAgainAfterThirtySeconds)
{
    m_device->handler = UsbPvtDevice;
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 2000));
    // Opened anew, the session started again, identified and streaming.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m_device->mutex);
        return m_device->opens >= 2 && std::count(m_device->written.begin(), m_device->written.end(),
                                                  AppPacket(10, {49, 0})) >= 2;
    }, 10000));   // three hundred fake pauses: slow under the sanitizers on a loaded machine
    // The fake clock lets the device go quiet again and again.
    const std::vector<WPARAM> errors = m_app.ReceiverErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors, std::vector<WPARAM>(errors.size(), RECEIVER_ERROR_USB_LOST_SIGNAL));
    EXPECT_TRUE(receiver->NeedsReconnect());
    EXPECT_GE(m_pausedMs, 301 * 100);
    EXPECT_TRUE(receiver->IsRunning());
}

// A device gone quiet is opened anew; when it then refuses this user (its
// permissions changed as it was plugged in again), the pilot is told that,
// not that the device was not found or the connection failed, and the
// receiver ends rather than try again and again.
TEST_F(GarminUSBReceiverTest, ADeviceOpenedAgainThatRefusesThisUserIsToldSo)
{
    m_device->handler = UsbPvtDevice;
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid(); }, 2000));
    {
        std::lock_guard lock(m_device->mutex);
        m_device->openResult = IGarminUSBTransport::EOpen::NotPermitted;
    }
    ASSERT_TRUE(WaitFor([&] { return !receiver->IsRunning(); }, 10000)) << receiver->GetStatusText();
    EXPECT_EQ(receiver->GetStatusText(), kPortNotPermittedStatus);
    // The fake clock lets the device go quiet, and be opened anew, more than
    // once before it refuses.
    std::vector<WPARAM> errors = m_app.ReceiverErrors();
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors.back(), RECEIVER_ERROR_USB_OPEN_PORT);
    EXPECT_EQ(m_app.ReceiverErrorReasons().back(), RECEIVER_REASON_NOT_PERMITTED);
    errors.pop_back();
    EXPECT_EQ(errors, std::vector<WPARAM>(errors.size(), RECEIVER_ERROR_USB_LOST_SIGNAL));
}

// An unplugged device's last fix is dropped at its first failed read, not
// held through the thirty seconds of polls before it is opened anew: once it
// is unplugged the pauses take their real time.
TEST_F(GarminUSBReceiverTest, AnUnpluggedDevicesFixIsDroppedAtOnce)
{
    m_device->handler = UsbPvtDevice;
    std::atomic<bool> realTime{false};
    auto receiver = std::make_unique<CGarminUSBReceiver>(std::make_unique<CFakeTransport>(m_device), [&](DWORD ms) {
        if (realTime)
            Sleep(ms);
        std::this_thread::yield();
    });
    ASSERT_TRUE(WaitFor([&] { return receiver->IsPositionValid() && receiver->IsAltitudeValid(); }, 2000));
    {
        std::lock_guard lock(m_device->mutex);
        m_device->unplugged = true;
        realTime = true;
    }
    EXPECT_TRUE(WaitFor([&] { return !receiver->IsPositionValid() && !receiver->IsAltitudeValid(); }, 2000));
}

TEST_F(GarminUSBReceiverTest, ReceivesQueuedPacketsAndDropsOversizedOnes)
{
    // The device answers nothing: the worker gives up on the device at once,
    // leaving it open for the test to receive from.
    auto receiver = MakeReceiver();
    ASSERT_TRUE(WaitFor([&] { return !receiver->IsRunning(); }, 2000));
    EXPECT_EQ(receiver->GetStatusText(), "Initialization failed.\nConnection Terminated.");
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_USB_TERMINATED});
    // The test reads as the worker did, before its loop ended.
    receiver->SetStopRequest(false);

    Bytes oversized = AppPacket(51, Bytes(4097, 0));
    Bytes truncated = AppPacket(51, Bytes(64, 0));
    truncated.resize(40);
    {
        std::lock_guard lock(m_device->mutex);
        m_device->Bulk({oversized, truncated, AppPacket(14, DateTime(1, 2, 3)), AppPacket(17, Position(1, 2))});
    }
    std::unique_ptr<CGarminDataPacket> packet;
    EXPECT_FALSE(receiver->ReceivePacket(packet, true));
    EXPECT_FALSE(receiver->ReceivePacket(packet, true));
    const int reads = m_device->reads;
    ASSERT_TRUE(receiver->ReceivePacket(packet, true));
    EXPECT_EQ(packet->GetId(), 14);
    EXPECT_EQ(Bytes(packet->GetData(), packet->GetData() + packet->GetSize()), DateTime(1, 2, 3));
    ASSERT_TRUE(receiver->ReceivePacket(packet, false));
    EXPECT_EQ(packet->GetId(), 17);
    EXPECT_EQ(m_device->reads, reads);
    EXPECT_FALSE(receiver->ReceivePacket(packet, false));
    EXPECT_EQ(packet, nullptr);
}

} // namespace
