#pragma once
// The dial-out devices a device row offers: how many there are and their
// names (empty for a device without a usable name and for an index outside
// the list).

#include <string>

class IDeviceSource {
public:
    virtual ~IDeviceSource() = default;
    virtual int GetDeviceCount() const = 0;
    virtual std::string GetDeviceName(int index) const = 0;
};
