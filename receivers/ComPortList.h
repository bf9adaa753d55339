#pragma once
// The serial ports of the computer, offered by the receiver set-up dialogs.
//
// Ports are found in three passes over the device folder, each adding only
// ports not yet listed:
//  1. the named links of serial/by-id, which give a readable name and tell
//     USB adapters apart;
//  2. the nodes that exist only while their device is there ("Unknown or
//     Virtual Port (ttyUSB0)"): USB adapters (ttyUSB, ttyACM), Bluetooth
//     serial links (rfcomm) and the on-board UARTs of small boards (ttyAMA);
//  3. the ttyS nodes that can actually be opened (the kernel makes more of
//     them than there are ports).

#include "CoreList.h"
#include "CoreObject.h"

#include <string>

struct SComPortInfo : public CCoreObject {
    std::string devicePath;     // the path to open, /dev/ttyUSB0
    std::string portName;       // the name stored in the settings, ttyUSB0
    std::string friendlyName;   // the text the dialogs show
    bool usb = false;           // the port belongs to a USB device
};

class CComPortList : public CCoreList {
public:
    static constexpr const char* kDeviceFolder = "/dev";

    // Fills the list. With testOpen, ports that cannot be opened are dropped.
    // deviceFolder stands in for /dev in tests.
    explicit CComPortList(bool testOpen, const std::string& deviceFolder = kDeviceFolder);
    ~CComPortList() override;
    CComPortList(const CComPortList&) = delete;
    CComPortList& operator=(const CComPortList&) = delete;

    SComPortInfo* GetPort(int index) const { return static_cast<SComPortInfo*>(GetAt(index)); }
    // The enumeration error for the caller to show in an exclamation message
    // box, empty when there was none; the list keeps what it found before.
    const std::string& GetError() const { return m_error; }

    // The device to open for a port name from the settings: a listed name
    // (ttyUSB0) lies in the device folder, COMn is the n-th ttyS port, and a
    // full path is used as it stands.
    static std::string GetDevicePath(const std::string& portName, const std::string& deviceFolder = kDeviceFolder);

private:
    void AddNamedLinks();
    void AddPlugInPorts();
    void AddOpenableSerialPorts();
    void DropUnopenablePorts();
    void Append(const std::string& portName, const std::string& friendlyName, bool usb);
    void AppendUnknown(const std::string& portName);
    bool Contains(const std::string& portName) const;

    std::string m_deviceFolder;
    std::string m_error;
};
