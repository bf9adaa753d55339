#include "GarminUSBReceiver.h"

#include "AppMessages.h"
#include "ByteOrder.h"
#include "GarminLibUSBTransport.h"
#include "ReceiverError.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr size_t kIdOffset = 4;
constexpr size_t kSizeOffset = 8;

std::uint32_t DataSizeOf(const std::vector<std::uint8_t>& bytes)
{
    return GetUInt32(bytes.data() + kSizeOffset);
}

} // namespace

CGarminUSBReceiver::CGarminUSBReceiver()
    : CGarminUSBReceiver(std::make_unique<CGarminLibUSBTransport>(), [](DWORD ms) { Sleep(ms); })
{
}

CGarminUSBReceiver::CGarminUSBReceiver(std::unique_ptr<IGarminUSBTransport> transport, PauseFunction pause)
    : m_transport(std::move(transport)), m_pause(std::move(pause))
{
    Open();
}

void CGarminUSBReceiver::Open()
{
    SetStatusText("Opening USB Port...");
    switch (m_transport->Open()) {
    case IGarminUSBTransport::EOpen::Opened:
        SetRunning(true);
        Start();
        return;
    case IGarminUSBTransport::EOpen::NoLibrary:
        SetStatusText("Unable to find dynamic library. Check connection and power to device.");
        PostReceiverError(RECEIVER_ERROR_USB_NO_LIBRARY);
        return;
    case IGarminUSBTransport::EOpen::NoDevice:
        ReportNoDevice();
        return;
    case IGarminUSBTransport::EOpen::NotPermitted:
        ReportNotPermitted();
        return;
    }
}

void CGarminUSBReceiver::ReportNotPermitted()
{
    // Checking the cable and the power would not help here.
    SetStatusText(kPortNotPermittedStatus);
    PostReceiverError(RECEIVER_ERROR_USB_OPEN_PORT, RECEIVER_REASON_NOT_PERMITTED);
}

void CGarminUSBReceiver::ReportNoDevice()
{
    SetStatusText("Could not open COM port. Check connection and power to device.");
    PostReceiverError(RECEIVER_ERROR_USB_OPEN_PORT);
}

void CGarminUSBReceiver::Run()
{
    if (!StartSession()) {
        // Stopped while waiting: the pilot asked for it, nothing failed.
        if (!IsStopRequested())
            ReportNoDevice();
        return;
    }
    CGarminPacketReceiver::Run();
}

CGarminUSBReceiver::~CGarminUSBReceiver()
{
    Stop();
    SetStatusText("Closing USB Port...");
    m_transport->Close();
    m_queue.clear();
    SetStatusText("Device connection terminated");
}

bool CGarminUSBReceiver::StartSession()
{
    m_queue.clear();
    if (WriteUsbPacket(MakeUsbPacket(kTransportLayer, kStartSessionId, nullptr, 0))) {
        // What comes before the session is started belongs to no session.
        for (int read = 0; read < kSessionReads && !IsStopRequested(); ++read) {
            FillPacketQueue();
            while (!m_queue.empty()) {
                const Bytes packet = std::move(m_queue.front());
                m_queue.pop_front();
                if (IsTransportPacket(packet, kSessionStartedId))
                    return true;
            }
        }
    }
    m_transport->Close();
    return false;
}

bool CGarminUSBReceiver::IsTransportPacket(const Bytes& bytes, int id)
{
    return bytes.size() >= kHeadBytes && bytes[0] == kTransportLayer
        && GetUInt16(bytes.data() + kIdOffset) == id;
}

CGarminUSBReceiver::Bytes CGarminUSBReceiver::MakeUsbPacket(std::uint8_t type, int id, const std::uint8_t* data,
                                                             size_t size)
{
    Bytes bytes(kHeadBytes + size, 0);
    bytes[0] = type;
    PutUInt16(static_cast<std::uint16_t>(id), bytes.data() + kIdOffset);
    PutUInt32(static_cast<std::uint32_t>(size), bytes.data() + kSizeOffset);
    std::copy_n(data, size, bytes.begin() + kHeadBytes);
    return bytes;
}

bool CGarminUSBReceiver::WriteUsbPacket(const Bytes& bytes)
{
    if (!m_transport->Write(bytes.data(), bytes.size()))
        return false;
    // The device takes a transfer that fills its last packet exactly as
    // unfinished until a zero-length packet ends it.
    const int packetSize = m_transport->GetPacketSize();
    if (packetSize > 0 && bytes.size() % static_cast<size_t>(packetSize) == 0)
        return m_transport->Write(nullptr, 0);
    return true;
}

void CGarminUSBReceiver::FillPacketQueue()
{
    if (!m_queue.empty())
        return;
    // The longest packet worth joining; a device that keeps sending whole
    // pieces beyond it is not sending one packet.
    constexpr size_t kMaxJoined = kHeadBytes + kMaxDataBytes + kInterruptBytes;
    Bytes joined;
    for (;;) {
        std::uint8_t piece[kInterruptBytes];
        const int count = m_transport->ReadInterrupt(piece, sizeof piece);
        // A device unplugged fails every read at once: its last fix is
        // dropped now rather than held through the thirty seconds of
        // failed polls before it is opened anew.
        if (count < 0)
            DropFix();
        if (count > 0)
            joined.insert(joined.end(), piece, piece + count);
        if (count < static_cast<int>(kInterruptBytes) || joined.size() > kMaxJoined)
            break;
    }
    if (joined.empty())
        return;
    if (!IsTransportPacket(joined, kDataAvailableId)) {
        m_queue.push_back(std::move(joined));
        return;
    }
    for (int read = 0; read < kMaxBulkReads; ++read) {
        Bytes buffer(kBulkBytes, 0);
        const int count = m_transport->ReadBulk(buffer.data(), buffer.size());
        if (count <= 0)
            break;
        buffer.resize(static_cast<size_t>(count));
        m_queue.push_back(std::move(buffer));
    }
}

bool CGarminUSBReceiver::SendPacket(const CGarminDataPacket& packet, bool)
{
    if (!m_transport->IsOpen())
        return false;
    const Bytes bytes = MakeUsbPacket(kApplicationLayer, packet.GetId(), packet.GetData(),
                                      static_cast<size_t>(packet.GetSize()));
    if (!WriteUsbPacket(bytes))
        return false;
    Trace(false, bytes.data(), bytes.size());
    return true;
}

bool CGarminUSBReceiver::ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool)
{
    packet.reset();
    // Once a stop is asked for nothing more is taken from the device: a
    // device that keeps answering would otherwise hold the engine's loops,
    // and the pilot's Disconnect with them.
    if (!m_transport->IsOpen() || IsStopRequested())
        return false;
    FillPacketQueue();
    if (m_queue.empty())
        return false;
    const Bytes bytes = std::move(m_queue.front());
    m_queue.pop_front();
    // A head cut short, a size beyond the limit or beyond the bytes that
    // came: the packet is dropped.
    if (bytes.size() < kHeadBytes)
        return false;
    const std::uint32_t size = DataSizeOf(bytes);
    if (size > kMaxDataBytes || size > bytes.size() - kHeadBytes)
        return false;
    packet = std::make_unique<CGarminDataPacket>(GetUInt16(bytes.data() + kIdOffset),
                                                 bytes.data() + kHeadBytes, static_cast<int>(size));
    Trace(true, bytes.data(), kHeadBytes + size);
    return true;
}

void CGarminUSBReceiver::OnLostSignal(bool streaming)
{
    // Polling devices are reopened here without asking the owner.
    if (streaming)
        SetNeedsReconnect(true);
    DropFix();
    PostReceiverError(RECEIVER_ERROR_USB_LOST_SIGNAL);
    SetStatusText("Opening USB Port...");
    m_transport->Close();
    // Opened anew, the device may refuse this user (its permissions changed
    // while it was replugged): told as such, not as a connection that failed.
    if (m_transport->Open() == IGarminUSBTransport::EOpen::NotPermitted) {
        ReportNotPermitted();
        throw SToldEnd{};
    }
    if (m_transport->IsOpen())
        StartSession();
    InitializeDevice();
    if (streaming && !StartPvt())
        throw std::runtime_error("Error starting data stream!\nConnection Terminated.");
}

WPARAM CGarminUSBReceiver::GetTerminatedCode() const
{
    return RECEIVER_ERROR_USB_TERMINATED;
}
