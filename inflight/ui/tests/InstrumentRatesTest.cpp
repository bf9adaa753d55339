// The rate instruments as the cockpit makes them (its tile factory, in a
// program that includes Qt's headers), fed one fix at a time by a receiver
// the test holds: how many fixes their averages keep and which altitude a
// rate is measured from.

#include "CoreTime.h"
#include "GPSReceiver.h"
#include "InstrumentAltimeter.h"
#include "InstrumentTurn.h"
#include "InstrumentVertical.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"
#include "TileDialog.h"
#include "TileDialogFactory.h"
#include "WinApp.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kAltimeterBlock = 7;
constexpr int kVerticalSpeedBlock = 9;
constexpr int kTurnBlock = 10;

// A receiver whose fixes the test writes; it runs no thread.
class CHeldReceiver : public CGPSReceiver {
protected:
    void Run() override {}
};

struct SFix {
    int seconds;
    double altitudeFt;
    double courseDeg;
};

class InstrumentRatesTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        gps = std::make_unique<CMovingMapCtrl>(*profile);
        receiver = std::make_shared<CHeldReceiver>();
        receiver->SetPositionValid(true);
        receiver->SetAltitudeValid(true);
        receiver->SetPosition(CChartPoint(47.9, -122.28));
        receiver->SetSpeed(CSpeed(110, CSpeed::Knots));
        gps->OpenReceiver(receiver);
        g_pMovingMapCtrl = gps.get();
        cockpit.resize(600, 300);
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        gps->CloseDevice();
        ScratchFolderTest::TearDown();
    }

    // The factory's window for the block, shown in the cockpit.
    CTileDialog* Make(int kind)
    {
        CTileDialog* window = CreateTileDialog(kind, 0, nullptr, &cockpit);
        if (window) {
            window->setGeometry(0, 0, 200, 300);
            cockpit.show();
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&cockpit));
        }
        return window;
    }
    void Send(CTileDialog& window, const SFix& fix)
    {
        receiver->SetTime(CCoreTime(fix.seconds));
        receiver->SetAltitude(CElevation(fix.altitudeFt, CElevation::Feet));
        receiver->SetCourse(CCourse(fix.courseDeg, 0, CCourse::TrueCourse));
        window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    }

    CWinApp app;
    QWidget cockpit;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CMovingMapCtrl> gps;
    std::shared_ptr<CHeldReceiver> receiver;
};

}  // namespace

// Level flight on course with the GPS's jitter, a fix a second: 8 ft of
// altitude noise is 480 ft/min from one fix to the next, and 2 degrees of
// course noise 2 degrees a second. Over ten fixes both come to nothing; an
// instrument that kept one fix would swing from one side to the other.
TEST_F(InstrumentRatesTest, TheAveragingInstrumentsHoldTenFixes)
{
    struct SCase {
        int kind;
        std::function<double(CTileDialog&)> rate;
        double oneFixSwing;
    };
    const SCase cases[] = {
        {kVerticalSpeedBlock, [](CTileDialog& w) { return dynamic_cast<CInstrumentVertical&>(w).GetClimbRate(); }, 480},
        {kTurnBlock, [](CTileDialog& w) { return dynamic_cast<CInstrumentTurn&>(w).GetTurnRate(); }, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        CTileDialog* window = Make(c.kind);
        ASSERT_NE(window, nullptr);
        // Ten fixes to fill the average, away from the start's jump.
        for (int second = 1; second <= 40; ++second) {
            const bool high = second % 2 == 0;
            Send(*window, {36000 + second, high ? 3008.0 : 3000.0, high ? 92.0 : 90.0});
            if (second > 20) {
                EXPECT_LT(std::fabs(c.rate(*window)), c.oneFixSwing / 10 + 1e-9) << "after second " << second;
            }
        }
        delete window;
    }
}

// A receiver may send the same fix time twice with a corrected altitude: the
// altimeter shows the newer altitude, and its vertical-speed tape measures
// the next minute from it: 200 ft/min, not 600.
TEST_F(InstrumentRatesTest, TheAltimetersRateStartsFromTheAltitudeItShows)
{
    const SFix fixes[] = {{10, 100, 0}, {10, 500, 0}, {70, 700, 0}};
    CTileDialog* window = Make(kAltimeterBlock);
    ASSERT_NE(window, nullptr);
    auto& altimeter = dynamic_cast<CInstrumentAltimeter&>(*window);
    for (const SFix& fix : fixes)
        Send(altimeter, fix);
    EXPECT_DOUBLE_EQ(altimeter.GetClimbRate(), 200);
    delete window;
}
