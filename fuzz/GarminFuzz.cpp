// A Garmin device's side of a serial session: the bytes are cut into frames
// as the serial link finds them, and the packets they carry answer the
// protocol engine through the whole session.

#include "GarminDataPacket.h"
#include "GarminFrameScanner.h"
#include "GarminProtocolEngine.h"
#include "GarminSerialPacket.h"
#include "GarminSession.h"

#include <algorithm>
#include <memory>

namespace {

class CFuzzDevice : public CGarminProtocolEngine {
public:
    CFuzzDevice(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

protected:
    bool SendPacket(const CGarminDataPacket&, bool) override { return true; }

    bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool) override
    {
        std::vector<std::uint8_t> frame;
        while (!m_scanner.Next(frame)) {
            if (m_at == m_size)
                return false;
            // Reads of varying size, as the port delivers them.
            const std::size_t count = std::min({m_size - m_at, m_scanner.GetFreeSize(), m_at % 61 + 1});
            m_scanner.Append(m_data + m_at, count);
            m_at += count;
        }
        const CGarminSerialPacket received(frame.data(), static_cast<int>(frame.size()));
        packet.reset(received.ToDataPacket());
        return received.IsValid();
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    CGarminFrameScanner m_scanner;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzDevice device(data, size);
    RunGarminSession(device);
    return 0;
}
