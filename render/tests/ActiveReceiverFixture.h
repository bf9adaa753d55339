#pragma once
// Map frames with a receiver active at a place of the window: the
// application's preferences and moving-map device are the test's, and the
// renderer's globals point at them while the test runs. The receiver reports
// the last known place (no fix, no altitude).

#include "AllPrefs.h"
#include "GLTestFixture.h"
#include "GPSPrefs.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchAppPrefs.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class ActiveReceiverTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_appPrefs.emplace("qz-receiver");
        Prefs().GetGPSPrefs()->SetDataSource(-1);   // active without a receiver: the last known place
        m_profile = std::make_unique<CRegistryProfile>((Folder() / "profile.ini").string());
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        m_aircraft.reset();
        m_appPrefs.reset();
        GLTest::TearDown();
    }
    void PlaceAircraft(const CChartPoint& position)
    {
        m_profile->WriteProfileString("MovingMap", "LastKnownLat", std::to_string(position.GetLatitude()));
        m_profile->WriteProfileString("MovingMap", "LastKnownLng", std::to_string(position.GetLongitude()));
        m_aircraft = std::make_unique<CMovingMapCtrl>(*m_profile);
        m_aircraft->SetGPSPrefs(Prefs().GetGPSPrefs());
        m_aircraft->OpenDevice(nullptr, nullptr);
        g_pMovingMapCtrl = m_aircraft.get();
    }

    const std::filesystem::path& Folder() const { return m_appPrefs->Folder(); }
    CAllPrefs& Prefs() { return m_appPrefs->Prefs(); }
    CMovingMapPrefs& MovingMapPrefs() { return *Prefs().GetMovingMapPrefs(); }

    std::optional<ScratchAppPrefs> m_appPrefs;
    std::unique_ptr<CRegistryProfile> m_profile;
    std::unique_ptr<CMovingMapCtrl> m_aircraft;
    CRegistryProfile m_tripProfile{""};
};
