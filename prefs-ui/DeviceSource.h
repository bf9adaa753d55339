#pragma once
// The dial-out devices a device row offers: how many there are and their
// names (empty for a device without a usable name).

#include <string>

class IDeviceSource {
public:
    virtual ~IDeviceSource() = default;
    virtual int GetDeviceCount() const = 0;
    virtual std::string GetDeviceName(int index) const = 0;
};
