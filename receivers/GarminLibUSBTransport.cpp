#include "GarminLibUSBTransport.h"

#include <libusb.h>

namespace {

// The endpoints of one interface, when it has the three the device speaks through.
struct SEndpoints {
    unsigned char bulkIn = 0;
    unsigned char bulkOut = 0;
    unsigned char interruptIn = 0;
    int packetSize = 0;

    bool Complete() const { return bulkIn && bulkOut && interruptIn && packetSize > 0; }
};

SEndpoints EndpointsOf(const libusb_interface_descriptor& setting)
{
    SEndpoints found;
    for (int i = 0; i < setting.bNumEndpoints; ++i) {
        const libusb_endpoint_descriptor& endpoint = setting.endpoint[i];
        const int kind = endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
        const bool in = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN;
        if (kind == LIBUSB_TRANSFER_TYPE_BULK && in) {
            found.bulkIn = endpoint.bEndpointAddress;
        } else if (kind == LIBUSB_TRANSFER_TYPE_BULK) {
            found.bulkOut = endpoint.bEndpointAddress;
            found.packetSize = endpoint.wMaxPacketSize;
        } else if (kind == LIBUSB_TRANSFER_TYPE_INTERRUPT && in) {
            found.interruptIn = endpoint.bEndpointAddress;
        }
    }
    return found;
}

// A transfer that ran into its wait still hands over what it moved.
int Transferred(int result, int count)
{
    if (result == 0 || result == LIBUSB_ERROR_TIMEOUT)
        return count;
    return -1;
}

} // namespace

CGarminLibUSBTransport::~CGarminLibUSBTransport()
{
    Close();
}

IGarminUSBTransport::EOpen CGarminLibUSBTransport::Open()
{
    Close();
    if (libusb_init(&m_context) != 0) {
        m_context = nullptr;
        return EOpen::NoLibrary;
    }
    libusb_device** devices = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &devices);
    // A device this user may not open is remembered over one that is merely
    // unsuitable, so the pilot learns what would help.
    int failure = 0;
    for (ssize_t i = 0; i < count && !m_handle; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(devices[i], &descriptor) != 0 || descriptor.idVendor != kGarminVendorId)
            continue;
        const int error = Claim(devices[i]);
        if (error != 0 && failure != LIBUSB_ERROR_ACCESS)
            failure = error;
    }
    if (count >= 0)
        libusb_free_device_list(devices, 1);
    if (!m_handle) {
        Close();
        return FailedOpen(failure);
    }
    return EOpen::Opened;
}

IGarminUSBTransport::EOpen CGarminLibUSBTransport::FailedOpen(int libusbError)
{
    return libusbError == LIBUSB_ERROR_ACCESS ? EOpen::NotPermitted : EOpen::NoDevice;
}

int CGarminLibUSBTransport::Claim(libusb_device* device)
{
    libusb_config_descriptor* config = nullptr;
    if (const int error = libusb_get_active_config_descriptor(device, &config); error != 0)
        return error;
    SEndpoints endpoints;
    int number = -1;
    for (int i = 0; i < config->bNumInterfaces && number < 0; ++i) {
        const libusb_interface& interface = config->interface[i];
        if (interface.num_altsetting < 1)
            continue;
        endpoints = EndpointsOf(interface.altsetting[0]);
        if (endpoints.Complete())
            number = interface.altsetting[0].bInterfaceNumber;
    }
    libusb_free_config_descriptor(config);
    if (number < 0)
        return LIBUSB_ERROR_NOT_FOUND;
    if (const int error = libusb_open(device, &m_handle); error != 0) {
        m_handle = nullptr;
        return error;
    }
    libusb_set_auto_detach_kernel_driver(m_handle, 1);
    if (const int error = libusb_claim_interface(m_handle, number); error != 0) {
        libusb_close(m_handle);
        m_handle = nullptr;
        return error;
    }
    m_interface = number;
    m_bulkIn = endpoints.bulkIn;
    m_bulkOut = endpoints.bulkOut;
    m_interruptIn = endpoints.interruptIn;
    m_packetSize = endpoints.packetSize;
    return 0;
}

void CGarminLibUSBTransport::Close()
{
    if (m_handle) {
        libusb_release_interface(m_handle, m_interface);
        libusb_close(m_handle);
        m_handle = nullptr;
    }
    if (m_context) {
        libusb_exit(m_context);
        m_context = nullptr;
    }
}

bool CGarminLibUSBTransport::Write(const std::uint8_t* bytes, size_t count)
{
    if (!m_handle)
        return false;
    int sent = 0;
    const int result = libusb_bulk_transfer(m_handle, m_bulkOut, const_cast<std::uint8_t*>(bytes),
                                            static_cast<int>(count), &sent, kWriteWaitMs);
    return result == 0 && sent == static_cast<int>(count);
}

int CGarminLibUSBTransport::ReadInterrupt(std::uint8_t* buffer, size_t size)
{
    if (!m_handle)
        return -1;
    int received = 0;
    const int result = libusb_interrupt_transfer(m_handle, m_interruptIn, buffer, static_cast<int>(size),
                                                 &received, kReadWaitMs);
    return Transferred(result, received);
}

int CGarminLibUSBTransport::ReadBulk(std::uint8_t* buffer, size_t size)
{
    if (!m_handle)
        return -1;
    int received = 0;
    const int result =
        libusb_bulk_transfer(m_handle, m_bulkIn, buffer, static_cast<int>(size), &received, kReadWaitMs);
    return Transferred(result, received);
}
