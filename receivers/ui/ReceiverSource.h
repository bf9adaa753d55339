#pragma once
// What the GPS windows read of the receiver and the settings they change:
// the moving-map controller's in the program, a fake in tests. Every
// member may be empty, which reads as no receiver.

#include "SatelliteInfo.h"

#include <functional>
#include <string>

class CMovingMapCtrl;

inline constexpr int kSatelliteSlots = 12;

struct SReceiverSource {
    std::function<SSatelliteInfo(int slot)> satellite;
    std::function<bool()> active;
    // The oldest queued raw message, taken off the queue; empty for none.
    std::function<std::string()> popRawMessage;
    std::function<std::string()> statusText;
    // The "shown while the GPS runs" settings of the two windows.
    std::function<void(bool)> setShowSatView;
    std::function<void(bool)> setShowRawData;

    SSatelliteInfo Satellite(int slot) const { return satellite ? satellite(slot) : SSatelliteInfo{}; }
    bool IsActive() const { return active && active(); }
};

// The controller's; an empty source without one.
SReceiverSource ReceiverSourceOf(CMovingMapCtrl* gps);
