#pragma once
// Map frames with a receiver active at a place of the window: the
// application's preferences and moving-map device are the test's, and the
// renderer's globals point at them while the test runs. The receiver reports
// the last known place (no fix, no altitude).

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "GLTestFixture.h"
#include "GPSPrefs.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <string>

class ActiveReceiverTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_folder = MakeScratchFolder("qz-receiver");
        SAppFolderSources sources;
        sources.workingDirectory = m_folder.string();
        m_folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        m_prefs = std::make_unique<CAllPrefs>(0, *m_folders, nullptr);
        m_prefs->GetGPSPrefs()->SetDataSource(-1);   // active without a receiver: the last known place
        m_profile = std::make_unique<CRegistryProfile>((m_folder / "profile.ini").string());
        theAllPrefs = m_prefs.get();
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        m_aircraft.reset();
        theAllPrefs = nullptr;
        m_prefs.reset();
        RemoveScratchFolder(m_folder);
        GLTest::TearDown();
    }
    void PlaceAircraft(const CChartPoint& position)
    {
        m_profile->WriteProfileString("MovingMap", "LastKnownLat", std::to_string(position.GetLatitude()));
        m_profile->WriteProfileString("MovingMap", "LastKnownLng", std::to_string(position.GetLongitude()));
        m_aircraft = std::make_unique<CMovingMapCtrl>(*m_profile);
        m_aircraft->SetGPSPrefs(m_prefs->GetGPSPrefs());
        m_aircraft->OpenDevice(nullptr, nullptr);
        g_pMovingMapCtrl = m_aircraft.get();
    }

    CMovingMapPrefs& MovingMapPrefs() { return *m_prefs->GetMovingMapPrefs(); }

    std::filesystem::path m_folder;
    std::unique_ptr<CAppDataPaths> m_folders;
    std::unique_ptr<CAllPrefs> m_prefs;
    std::unique_ptr<CRegistryProfile> m_profile;
    std::unique_ptr<CMovingMapCtrl> m_aircraft;
    CRegistryProfile m_tripProfile{""};
};
