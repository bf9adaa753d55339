/*
 * Binds a receiver source's callbacks to one controller, which is held by plain pointer and must
 * outlive each copy of the source.
 */
#include "ReceiverSource.h"

#include "MovingMapCtrl.h"

SReceiverSource ReceiverSourceOf(CMovingMapCtrl* gps)
{
    if (!gps)
        return {};
    // The initializers are positional and must keep the member order of SReceiverSource.
    return {[gps](int slot) { return gps->GetSatellite(slot); },
            [gps] { return gps->IsDeviceActive(); },
            [gps] { return gps->PopRawMessage(); },
            [gps] { return gps->GetStatusText(); },
            [gps](bool show) { gps->SetShowSatView(show); },
            [gps](bool show) { gps->SetShowRawData(show); }};
}
