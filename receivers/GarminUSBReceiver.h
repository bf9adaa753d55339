#pragma once
// A Garmin GPS on USB. Packets travel in USB packets (a 12-byte head: type,
// id, data size; then the data) with no acknowledgement: written to the bulk
// out pipe, read from the interrupt pipe, or from the bulk pipe after the
// device's data-available notice. The device is found and claimed on the
// constructing thread; its session is started on the worker thread, so that a
// device that is slow to answer, or never does, holds no window.

#include "GarminPacketReceiver.h"
#include "GarminUSBTransport.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CGarminUSBReceiver : public CGarminPacketReceiver {
public:
    // Packet types and the transport packets used.
    static constexpr std::uint8_t kTransportLayer = 0;
    static constexpr std::uint8_t kApplicationLayer = 20;
    static constexpr int kDataAvailableId = 2;
    static constexpr int kStartSessionId = 5;
    static constexpr int kSessionStartedId = 6;

    static constexpr size_t kHeadBytes = 12;
    static constexpr size_t kInterruptBytes = 64;
    static constexpr size_t kBulkBytes = 4096;
    // A packet claiming more data than this is dropped.
    static constexpr std::uint32_t kMaxDataBytes = 4096;
    // Interrupt reads (each waiting at most the transport's read wait) before
    // a device that does not start its session is given up.
    static constexpr int kSessionReads = 10;
    // Bulk reads after one data-available notice.
    static constexpr int kMaxBulkReads = 64;

    using PauseFunction = std::function<void(DWORD milliseconds)>;

    // The first Garmin device on the machine's USB.
    CGarminUSBReceiver();
    // The given pipes; the pause stands between failed reads of the loop.
    CGarminUSBReceiver(std::unique_ptr<IGarminUSBTransport> transport, PauseFunction pause);
    ~CGarminUSBReceiver() override;

    bool SendPacket(const CGarminDataPacket& packet, bool wait) override;
    bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge) override;

protected:
    // Starts the session, then the packet loop.
    void Run() override;
    bool IsDeviceOpen() const override { return m_transport->IsOpen(); }
    void Pause(DWORD milliseconds) override { m_pause(milliseconds); }
    void OnLostSignal(bool streaming) override;
    WPARAM GetTerminatedCode() const override;

private:
    using Bytes = std::vector<std::uint8_t>;

    void Open();
    void ReportNoDevice();
    void ReportNotPermitted();
    // Asks for a session and waits a bounded time for the device to start
    // it, or until a stop is asked for; the transport is closed on failure.
    bool StartSession();
    static Bytes MakeUsbPacket(std::uint8_t type, int id, const std::uint8_t* data, size_t size);
    // Writes the packet in one transfer.
    bool WriteUsbPacket(const Bytes& bytes);
    // Reads the device when nothing is queued.
    void FillPacketQueue();
    static bool IsTransportPacket(const Bytes& bytes, int id);

    std::unique_ptr<IGarminUSBTransport> m_transport;
    PauseFunction m_pause;
    std::deque<Bytes> m_queue;
};
