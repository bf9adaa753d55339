#include "GarminSerialDevice.h"

#include "GarminFrameScanner.h"
#include "GarminSerialPacket.h"
#include "GarminTestPackets.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

CGarminSerialDevice::CGarminSerialDevice(Handler handler) : m_handler(std::move(handler))
{
    // Writes take what room the line has and never wait inside write().
    const int master = m_terminal.GetMaster();
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    m_thread = std::thread([this] { Loop(); });
}

CGarminSerialDevice::~CGarminSerialDevice()
{
    m_quit = true;
    m_thread.join();
}

void CGarminSerialDevice::HangUp()
{
    std::scoped_lock lock(m_writeMutex, m_mutex);
    m_terminal.CloseMaster();
}

std::vector<CGarminSerialDevice::SPacket> CGarminSerialDevice::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

void CGarminSerialDevice::Write(const Bytes& bytes)
{
    // Held throughout: the master is closed only under it (HangUp).
    std::lock_guard writing(m_writeMutex);
    int master = -1;
    {
        std::lock_guard lock(m_mutex);
        master = m_terminal.GetMaster();
    }
    for (size_t written = 0; master >= 0 && written < bytes.size();) {
        // A line whose other end nobody reads any more takes no more bytes:
        // a real device's are lost. Waiting on it for good would hold the
        // device's own answers back.
        pollfd room{master, POLLOUT, 0};
        if (poll(&room, 1, kStalledLineMs) <= 0 || !(room.revents & POLLOUT))
            return;
        const ssize_t n = write(master, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EAGAIN)
            continue;
        if (n <= 0)
            return;
        written += static_cast<size_t>(n);
    }
}

void CGarminSerialDevice::Loop()
{
    CGarminFrameScanner scanner;
    while (!m_quit) {
        int master = -1;
        {
            std::lock_guard lock(m_mutex);
            master = m_terminal.GetMaster();
        }
        if (master < 0)
            return;
        pollfd wait{master, POLLIN, 0};
        if (poll(&wait, 1, 10) <= 0 || !(wait.revents & POLLIN))
            continue;
        std::uint8_t buffer[256];
        const ssize_t n = read(master, buffer, std::min(sizeof buffer, scanner.GetFreeSize()));
        if (n <= 0)
            continue;
        scanner.Append(buffer, static_cast<size_t>(n));
        Bytes bytes;
        while (scanner.Next(bytes)) {
            const CGarminSerialPacket frame(bytes.data(), static_cast<int>(bytes.size()));
            const std::unique_ptr<CGarminDataPacket> packet(frame.ToDataPacket());
            const SPacket received{packet->GetId(), Bytes(packet->GetData(), packet->GetData() + packet->GetSize())};
            {
                std::lock_guard lock(m_mutex);
                m_received.push_back(received);
            }
            if (received.id == CGarminSerialPacket::kAckId)
                continue;
            // A refused packet is the handler's to send again.
            if (received.id == CGarminSerialPacket::kNakId) {
                Write(m_handler(received));
                continue;
            }
            if (m_refusals > 0) {
                --m_refusals;
                Write(GarminTestPackets::Framed(CGarminSerialPacket::kNakId,
                                                {static_cast<std::uint8_t>(received.id), 0}));
                continue;
            }
            Write(GarminTestPackets::Framed(CGarminSerialPacket::kAckId, {static_cast<std::uint8_t>(received.id), 0}));
            Write(m_handler(received));
        }
    }
}
