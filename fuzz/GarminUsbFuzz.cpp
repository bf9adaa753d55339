// A Garmin device's side of a USB session: the bytes come in by the interrupt
// and bulk pipes, are joined into USB packets by the receiver and answer the
// protocol engine through the whole session. Each read is a length byte and
// that many bytes (fewer when the pipe's buffer is smaller), so an input sets
// where transfers end as a device does: a short read ends a packet, and a
// zero length is a read that timed out.

#include "GarminSession.h"
#include "GarminUSBReceiver.h"

#include <algorithm>
#include <cstring>

namespace {

class CFuzzTransport : public IGarminUSBTransport {
public:
    CFuzzTransport(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // The receiver's own opening fails, so it starts no thread: the session
    // below is the only reader, and a run repeats exactly.
    EOpen Open() override { return EOpen::NoDevice; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    int GetPacketSize() const override { return 64; }
    bool Write(const std::uint8_t*, size_t) override { return true; }
    int ReadInterrupt(std::uint8_t* buffer, size_t size) override { return Read(buffer, size); }
    int ReadBulk(std::uint8_t* buffer, size_t size) override { return Read(buffer, size); }

private:
    int Read(std::uint8_t* buffer, size_t size)
    {
        if (m_at == m_size)
            return -1;   // the device is gone
        const std::size_t length = m_data[m_at++];
        const std::size_t count = std::min({m_size - m_at, size, length});
        std::memcpy(buffer, m_data + m_at, count);
        m_at += count;
        return static_cast<int>(count);
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CGarminUSBReceiver device(std::make_unique<CFuzzTransport>(data, size), [](DWORD) {});
    RunGarminSession(device);
    return 0;
}
