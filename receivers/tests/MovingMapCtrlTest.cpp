#include "AppMessages.h"
#include "FakeApplication.h"
#include "GPSPrefs.h"
#include "MagVarSource.h"
#include "MovingMapCtrl.h"
#include "PtyDevice.h"
#include "ReceiverTestSupport.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {

class MovingMapCtrlTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        m_profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        SComSettings port;
        port.portName = m_device.GetPath();
        m_prefs.SetComSettings(port);
        m_prefs.SetDataSource(CMovingMapCtrl::Nmea);
    }

    std::unique_ptr<CMovingMapCtrl> MakeCtrl()
    {
        auto ctrl = std::make_unique<CMovingMapCtrl>(*m_profile);
        ctrl->SetGPSPrefs(&m_prefs);
        return ctrl;
    }

    // Whatever a controller answers without a receiver or without a fix.
    static void ExpectNoFix(CMovingMapCtrl& ctrl, const CChartPoint& lastKnown)
    {
        EXPECT_FALSE(ctrl.HasValidFix());
        EXPECT_EQ(ctrl.GetPosition(), lastKnown);
        EXPECT_EQ(ctrl.GetCourse(), CCourse());
        EXPECT_EQ(ctrl.GetReceiverCourse(), CCourse());
        EXPECT_EQ(ctrl.GetSpeed(), CSpeed(0, CSpeed::Knots));
        EXPECT_EQ(ctrl.GetAltitude(), CElevation(0, CElevation::Feet));
    }

    CFakeApplication m_app;
    CPtyDevice m_device;
    std::unique_ptr<CRegistryProfile> m_profile;
    CGPSPrefs m_prefs{nullptr};

    void ExpectReadAgainAfterTheReconnect(const std::function<void()>& meanwhile);

    // The settings name a link to the device, as a by-id name is: unplugging
    // takes the link away, plugging in again makes it lead to the new device.
    std::filesystem::path LinkThePortToTheDevice()
    {
        const std::filesystem::path port = At("ttyGPS");
        std::filesystem::create_symlink(m_device.GetPath(), port);
        SComSettings settings;
        settings.portName = port.string();
        m_prefs.SetComSettings(settings);
        return port;
    }
};

TEST_F(MovingMapCtrlTest, WithoutAReceiverEveryGetterAnswersNeutrally)
{
    auto ctrl = MakeCtrl();
    EXPECT_FALSE(ctrl->IsDeviceActive());
    EXPECT_EQ(ctrl->GetStatusText(), "Device not active");
    EXPECT_EQ(ctrl->GetTime(), CCoreTime());
    EXPECT_EQ(ctrl->GetSatellite(0), SSatelliteInfo{});
    EXPECT_EQ(ctrl->PopRawMessage(), "");
    EXPECT_FALSE(ctrl->NeedsReconnect());
    ExpectNoFix(*ctrl, CChartPoint(45, -110));

    // A source this build makes no receiver for still counts as started.
    m_prefs.SetDataSource(7);
    ctrl->OpenDevice(nullptr, nullptr);
    EXPECT_TRUE(ctrl->IsDeviceActive());
    EXPECT_EQ(ctrl->GetStatusText(), "Device not active");
    ctrl->CloseDevice();
    EXPECT_FALSE(ctrl->IsDeviceActive());
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(MovingMapCtrlTest, ViewFlagsReadZeroForTheRouteSimulation)
{
    auto ctrl = MakeCtrl();
    ctrl->SetShowSatView(true);
    ctrl->SetShowRawData(true);
    EXPECT_TRUE(ctrl->GetShowSatView());
    EXPECT_TRUE(ctrl->GetShowRawData());
    ctrl->SetDataSource(CMovingMapCtrl::SimulateRoute);
    EXPECT_EQ(m_prefs.GetDataSource(), CMovingMapCtrl::SimulateRoute);
    EXPECT_FALSE(ctrl->GetShowSatView());
    EXPECT_FALSE(ctrl->GetShowRawData());

    ctrl->SetSimSettings(true, 140);
    ctrl->SetTrackMultiplier(4);
    EXPECT_EQ(m_prefs.GetSimCustom(), 1);
    EXPECT_EQ(m_prefs.GetSimSpeedKt(), 140);
    EXPECT_EQ(m_prefs.GetSimTrackMultiplier(), 4);
    ctrl.reset();

    // The flags outlive the run; the route simulation still hides them.
    auto next = MakeCtrl();
    EXPECT_FALSE(next->GetShowSatView());
    next->SetDataSource(CMovingMapCtrl::Nmea);
    EXPECT_TRUE(next->GetShowSatView());
    EXPECT_TRUE(next->GetShowRawData());
}

// The receiver that runs tells what it is: a source setting changed while it
// runs (the GPS page's defaults accepted meanwhile) counts from the next start.
TEST_F(MovingMapCtrlTest, TheRunningReceiverKeepsItsSourceWhileTheSettingChanges)
{
    auto ctrl = MakeCtrl();
    ctrl->SetShowSatView(true);
    ctrl->OpenDevice(nullptr, nullptr);
    ASSERT_TRUE(ctrl->IsDeviceActive());
    m_prefs.SetDefaults();
    EXPECT_EQ(ctrl->GetDataSource(), CMovingMapCtrl::Nmea);
    EXPECT_TRUE(ctrl->GetShowSatView());
    ctrl->CloseDevice();
    EXPECT_EQ(ctrl->GetDataSource(), CMovingMapCtrl::SimulateRoute);
    EXPECT_FALSE(ctrl->GetShowSatView());
}

TEST_F(MovingMapCtrlTest, ReceiverWhosePortFailsIsDiscardedAtTheNextCheck)
{
    SComSettings missing;
    missing.portName = "/nonexistent/gps";
    auto ctrl = MakeCtrl();
    ctrl->SetComSettings(missing);
    EXPECT_EQ(m_prefs.GetComSettings().portName, "/nonexistent/gps");

    ctrl->OpenDevice(nullptr, nullptr);
    EXPECT_EQ(ctrl->GetStatusText(), "Could not connect to GPS device. Check connection and power to device.");
    EXPECT_FALSE(ctrl->IsDeviceActive());
    EXPECT_EQ(ctrl->GetStatusText(), "Device not active");
    EXPECT_EQ(m_app.ReceiverErrors(),
              (std::vector<WPARAM>{RECEIVER_ERROR_OPEN_PORT, RECEIVER_ERROR_CANNOT_CONNECT}));
}

TEST_F(MovingMapCtrlTest, FixIsReadThroughTheOwnerAndRememberedAcrossRuns)
{
    auto ctrl = MakeCtrl();
    ctrl->OpenDevice(nullptr, nullptr);
    ASSERT_TRUE(ctrl->IsDeviceActive());

    // Time and satellites come with or without a fix.
    m_device.Send("$GPRMC,101500,V,,,,,,,230394,,*3B\r\n"
                  "$GPGSV,1,1,01,07,40,083,46*42\r\n");
    ASSERT_TRUE(WaitFor([&] { return ctrl->GetSatellite(0).prn == 7; }));
    EXPECT_EQ(ctrl->GetTime(), CCoreTime(10 * 3600 + 15 * 60));
    ExpectNoFix(*ctrl, CChartPoint(45, -110));
    EXPECT_EQ(ctrl->PopRawMessage(), "$GPRMC,101500,V,,,,,,,230394,,*3B");

    m_device.Send("$GPRMC,101501,A,4707.4074,N,12218.0000,W,120.0,270.0,230394,015.0,E*66\r\n");
    ASSERT_TRUE(WaitFor([&] { return ctrl->HasValidFix(); }));
    const CChartPoint fix = ctrl->GetPosition();
    EXPECT_NEAR(fix.GetLatitude(), 47.123456667, 1e-9);
    EXPECT_NEAR(fix.GetLongitude(), -122.3, 1e-9);
    EXPECT_EQ(ctrl->GetSpeed(), CSpeed(120, CSpeed::Knots));
    // The receiver's course carries the database's variation (none loaded);
    // the owner's carries the one set for the aircraft's area.
    EXPECT_EQ(ctrl->GetReceiverCourse(), CCourse(270, 0, CCourse::TrueCourse));
    ctrl->SetMagVar(-15.5);
    EXPECT_EQ(ctrl->GetCourse(), CCourse(270, -15.5, CCourse::TrueCourse));
    EXPECT_FALSE(ctrl->HasAltitude());

    // Unplugged, the receiver waits for the device to come back until the
    // GPS is stopped.
    m_device.HangUp();
    EXPECT_FALSE(WaitFor([&] { return !ctrl->IsDeviceActive(); }, 500));
    ctrl->CloseDevice();
    EXPECT_FALSE(ctrl->IsDeviceActive());
    ExpectNoFix(*ctrl, fix);
    ctrl.reset();

    EXPECT_EQ(m_profile->GetProfileString("MovingMap", "LastKnownLat"), "47.12346");
    EXPECT_EQ(m_profile->GetProfileString("MovingMap", "LastKnownLng"), "-122.30000");
    EXPECT_EQ(m_profile->GetProfileString("MovingMap", "LastKnownMagVar"), "-15.50000");
    auto next = MakeCtrl();
    EXPECT_EQ(next->GetPosition(), CChartPoint(47.12346, -122.3));
    next->SetMagVar(0);
}

// The aircraft's place counts as known once a fix gave it, in this run or
// one before; runs that never had a fix hand none on, so that the next start
// does not take the default (in Montana) for the aircraft's place.
TEST_F(MovingMapCtrlTest, APlaceIsKnownAtTheNextStartOnlyAfterARunWithAFix)
{
    for (int run = 1; run <= 2; ++run) {
        auto ctrl = MakeCtrl();
        EXPECT_FALSE(ctrl->IsPositionKnown()) << "run " << run << " without a fix";
        EXPECT_EQ(ctrl->GetPosition(), CChartPoint(45, -110)) << run;
    }
    EXPECT_EQ(m_profile->GetProfileString("MovingMap", "LastKnownLat"), "");

    m_profile->WriteProfileString("MovingMap", "LastKnownLat", "47.5");
    m_profile->WriteProfileString("MovingMap", "LastKnownLng", "-122.25");
    for (int run = 1; run <= 2; ++run) {
        auto ctrl = MakeCtrl();
        EXPECT_TRUE(ctrl->IsPositionKnown()) << "run " << run << " after a fix";
        EXPECT_EQ(ctrl->GetPosition(), CChartPoint(47.5, -122.25)) << run;
    }
}

// Where the airport list knows the variation of the aircraft's place, the
// magnetic course follows it, whatever variation a past flight left behind.
TEST_F(MovingMapCtrlTest, MagneticCourseUsesTheVariationOfTheAircraftsPlace)
{
    SetNearestMagVarLookup([](const CChartPoint&) { return 16; });
    auto ctrl = MakeCtrl();
    ctrl->OpenDevice(nullptr, nullptr);
    m_device.Send("$GPRMC,101501,A,4707.4074,N,12218.0000,W,120.0,270.0,230394,015.0,E*66\r\n");
    EXPECT_TRUE(WaitFor([&] { return ctrl->HasValidFix(); }));
    EXPECT_DOUBLE_EQ(ctrl->GetCourse().GetValue(CCourse::MagneticCourse), 254);
    EXPECT_DOUBLE_EQ(ctrl->GetCourse().GetValue(CCourse::TrueCourse), 270);
    ctrl->CloseDevice();
    SetNearestMagVarLookup(nullptr);
}

// Unplugged and plugged in again where the port's name leads: after 30 s
// of silence the owner closes and reopens the device and reads the fix again.
// Whatever happens meanwhile runs once the device is unplugged.
void MovingMapCtrlTest::ExpectReadAgainAfterTheReconnect(const std::function<void()>& meanwhile)
{
    const std::filesystem::path port = LinkThePortToTheDevice();
    // Once the device is gone the idle pauses of one silence (the reads up to
    // the lost signal) shrink a hundredfold: the 30 s pass in a moment. The
    // pauses after it are real, so a test slow to answer the lost signal does
    // not meet a second one.
    std::atomic<bool> unplugged{false};
    std::atomic<int> shortPauses{0};
    auto ctrl = MakeCtrl();
    ctrl->SetIdlePause([&](DWORD ms) {
        Sleep(unplugged && shortPauses++ < CReceiverPort::kLostSignalReads ? ms / 100 : ms);
    });
    ctrl->OpenDevice(nullptr, nullptr);
    m_device.Send("$GPRMC,101501,A,4707.4074,N,12218.0000,W,120.0,270.0,230394,015.0,E*66\r\n");
    ASSERT_TRUE(WaitFor([&] { return ctrl->HasValidFix(); }));
    EXPECT_FALSE(ctrl->ReconnectIfAsked(nullptr, nullptr)) << "not while the device talks";

    unplugged = true;
    m_device.HangUp();
    meanwhile();
    CPtyDevice replugged;
    std::filesystem::remove(port);
    std::filesystem::create_symlink(replugged.GetPath(), port);
    bool reconnected = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            reconnected = reconnected || ctrl->ReconnectIfAsked(nullptr, nullptr);
            if (reconnected)
                replugged.Send(kRmc);
            return ctrl->HasValidFix() && ctrl->GetPosition().GetLatitude() > 48;
        },
        40000));
    EXPECT_TRUE(ctrl->IsDeviceActive());
    EXPECT_EQ(ctrl->GetDataSource(), CMovingMapCtrl::Nmea);
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_LOST_SIGNAL});
}

TEST_F(MovingMapCtrlTest, ADevicePluggedBackInIsReadAgainAfterTheReconnect)
{
    ExpectReadAgainAfterTheReconnect([] {});
}

// A reconnect goes on with the receiver that runs: a source picked on the GPS
// page meanwhile counts from the next start, not from a lost signal.
TEST_F(MovingMapCtrlTest, AReconnectKeepsTheSourceOfTheRunningReceiver)
{
    ExpectReadAgainAfterTheReconnect([this] { m_prefs.SetDataSource(CMovingMapCtrl::SimulateRoute); });
}

// Unplugged for longer than one silence: the port is looked for again at each
// call without opening what is not there, the pilot is told of the lost signal
// once, the last fix is no longer given as the aircraft's, and the session
// goes on until the device is plugged back in and read.
TEST_F(MovingMapCtrlTest, AnUnpluggedDeviceIsToldOnceAndReadAgainWhenItComesBack)
{
    const std::filesystem::path port = LinkThePortToTheDevice();
    std::atomic<bool> unplugged{false};
    auto ctrl = MakeCtrl();
    ctrl->SetIdlePause([&](DWORD ms) { Sleep(unplugged ? ms / 100 : ms); });
    ctrl->OpenDevice(nullptr, nullptr);
    m_device.Send(kRmc);
    ASSERT_TRUE(WaitFor([&] { return ctrl->HasValidFix(); }));

    unplugged = true;
    m_device.HangUp();
    std::filesystem::remove(port);
    ASSERT_TRUE(WaitFor([&] { return ctrl->NeedsReconnect(); }));
    // Several silences of the reading loop pass while the port is asked for.
    for (int call = 0; call < 20; ++call) {
        EXPECT_FALSE(ctrl->ReconnectIfAsked(nullptr, nullptr));
        Sleep(50);
    }
    EXPECT_TRUE(ctrl->IsDeviceActive());
    EXPECT_FALSE(ctrl->HasValidFix());
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_LOST_SIGNAL});

    CPtyDevice replugged;
    std::filesystem::create_symlink(replugged.GetPath(), port);
    EXPECT_TRUE(ctrl->ReconnectIfAsked(nullptr, nullptr));
    ASSERT_TRUE(WaitFor([&] {
        replugged.Send(kRmc);
        return ctrl->HasValidFix();
    }));
    EXPECT_TRUE(ctrl->IsDeviceActive());
    EXPECT_EQ(m_app.ReceiverErrors(), std::vector<WPARAM>{RECEIVER_ERROR_LOST_SIGNAL});
    ctrl->CloseDevice();
}

TEST_F(MovingMapCtrlTest, ClosingWaitsForTheReceiverThread)
{
    auto ctrl = MakeCtrl();
    ctrl->OpenDevice(nullptr, nullptr);
    m_device.Send("$GPRMC,101501,A,4707.4074,N,12218.0000,W,120.0,270.0,230394,015.0,E*66\r\n");
    ASSERT_TRUE(WaitFor([&] { return ctrl->HasValidFix(); }));
    ctrl.reset();
    // The port was closed and unlocked: a new owner opens it at once.
    auto next = MakeCtrl();
    next->OpenDevice(nullptr, nullptr);
    EXPECT_TRUE(next->IsDeviceActive());
    EXPECT_TRUE(WaitFor([&] { return next->GetStatusText() == "Acquiring information..."; }));
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

TEST_F(MovingMapCtrlTest, ReadersOnOtherThreadsSurviveCloseAndReopen)
{
    auto ctrl = MakeCtrl();
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            ctrl->GetPosition();
            ctrl->GetStatusText();
            ctrl->GetSatellite(reads % 12);
            ctrl->IsDeviceActive();
            ++reads;
        }
    });
    for (int cycle = 0; cycle < 5; ++cycle) {
        ctrl->OpenDevice(nullptr, nullptr);
        m_device.Send("$GPRMC,101501,A,4707.4074,N,12218.0000,W,120.0,270.0,230394,015.0,E*66\r\n");
        const int before = reads;
        EXPECT_TRUE(WaitFor([&] { return ctrl->HasValidFix() && reads > before + 10; })) << cycle;
        ctrl->CloseDevice();
    }
    done = true;
    reader.join();
    EXPECT_FALSE(ctrl->IsDeviceActive());
    EXPECT_TRUE(m_app.ReceiverErrors().empty());
}

} // namespace
