#pragma once
// The USB pipes of a Garmin device as the USB receiver uses them: bulk out
// for everything sent, interrupt in for short packets and the data-available
// notice, bulk in for what follows that notice. Every read waits a bounded
// time, so a device that never answers cannot hold its caller.

#include <cstddef>
#include <cstdint>

class IGarminUSBTransport {
public:
    // NotPermitted: a device is there but this user may not open it.
    enum class EOpen { Opened, NoLibrary, NoDevice, NotPermitted };

    virtual ~IGarminUSBTransport() = default;

    // Opens the first Garmin device present and claims its interface.
    virtual EOpen Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The largest packet of the bulk out pipe; a write of a whole number of
    // them needs a zero-length packet after it.
    virtual int GetPacketSize() const = 0;
    // One bulk out transfer; zero bytes send the zero-length packet.
    virtual bool Write(const std::uint8_t* bytes, size_t count) = 0;
    // Bytes read, 0 when nothing came within the wait, -1 when the device
    // failed (unplugged).
    virtual int ReadInterrupt(std::uint8_t* buffer, size_t size) = 0;
    virtual int ReadBulk(std::uint8_t* buffer, size_t size) = 0;
};
