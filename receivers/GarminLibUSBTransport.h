#pragma once
// The Garmin USB pipes through libusb: the first device of Garmin's vendor id
// with a vendor-specific interface of bulk in, bulk out and interrupt in
// endpoints. A kernel driver bound to the interface is detached while the
// receiver holds it.

#include "GarminUSBTransport.h"

struct libusb_context;
struct libusb_device_handle;

class CGarminLibUSBTransport : public IGarminUSBTransport {
public:
    static constexpr std::uint16_t kGarminVendorId = 0x091E;
    // Waits of the reads and writes: short for reads, so the receiver's loop
    // keeps its pace and sees a stop request soon.
    static constexpr unsigned kReadWaitMs = 100;
    static constexpr unsigned kWriteWaitMs = 1000;

    CGarminLibUSBTransport() = default;
    ~CGarminLibUSBTransport() override;
    CGarminLibUSBTransport(const CGarminLibUSBTransport&) = delete;
    CGarminLibUSBTransport& operator=(const CGarminLibUSBTransport&) = delete;

    EOpen Open() override;
    void Close() override;
    bool IsOpen() const override { return m_handle != nullptr; }
    int GetPacketSize() const override { return m_packetSize; }
    bool Write(const std::uint8_t* bytes, size_t count) override;
    int ReadInterrupt(std::uint8_t* buffer, size_t size) override;
    int ReadBulk(std::uint8_t* buffer, size_t size) override;

    // The outcome of an Open that found no device it could claim, from the
    // libusb error met on the way (0 when no Garmin device was there).
    static EOpen FailedOpen(int libusbError);

private:
    // 0 when claimed, else the libusb error.
    int Claim(struct libusb_device* device);

    libusb_context* m_context = nullptr;
    libusb_device_handle* m_handle = nullptr;
    int m_interface = -1;
    unsigned char m_bulkIn = 0;
    unsigned char m_bulkOut = 0;
    unsigned char m_interruptIn = 0;
    int m_packetSize = 64;
};
