#pragma once
// A GPS receiver that counts as active without a device behind it: the
// cockpit's windows show what they show while one runs. It is the program's
// receiver while it lives.

#include "GPSPrefs.h"
#include "MovingMapCtrl.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"

#include <string>

struct SActiveReceiver {
    explicit SActiveReceiver(const std::string& profilePath) : profile(profilePath), gps(profile)
    {
        prefs.SetDataSource(-1);
        gps.SetGPSPrefs(&prefs);
        gps.OpenDevice(nullptr, nullptr);
        g_pMovingMapCtrl = &gps;
    }
    ~SActiveReceiver()
    {
        gps.CloseDevice();
        g_pMovingMapCtrl = nullptr;
    }
    SActiveReceiver(const SActiveReceiver&) = delete;
    SActiveReceiver& operator=(const SActiveReceiver&) = delete;

    CRegistryProfile profile;
    CGPSPrefs prefs{nullptr};
    CMovingMapCtrl gps;
};
