/*
 * Checks the state and the thread that GPS receivers share, and the texts shown for receiver error
 * codes. Two small subclasses supply the loop: one idles until it is asked to stop, the other
 * throws at once. Both mark themselves running before they start the thread and call Stop() in
 * their own destructor. Tests of plain state use a receiver whose thread was never started, while
 * the thread tests wait on flags instead of assuming any timing. The course tests also install
 * global lookups, which have to be removed again.
 */
#include "AirportList.h"
#include "AppMessages.h"
#include "DataFileAccess.h"
#include "GPSReceiver.h"
#include "MagVarSource.h"
#include "NavListGlobals.h"
#include "QzPaths.h"
#include "WaitFor.h"
#include "ReceiverError.h"
#include "ReceiverTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A source whose loop only waits for the stop request; it reports through
// flags that outlive it whether its loop ran and has ended.
class CIdleReceiver : public CGPSReceiver {
public:
    // Atomic because the receiver's thread writes the flags while the test's thread reads them.
    struct SProbe {
        std::atomic<bool> entered{false};
        std::atomic<bool> left{false};
    };

    CIdleReceiver(std::shared_ptr<SProbe> probe, bool start) : m_probe(std::move(probe))
    {
        if (start) {
            // Set before the thread exists. Set after Start(), it could overwrite the false left
            // by a loop that had already ended, and a wait for the end would then fail.
            SetRunning(true);
            Start();
        }
    }
    // Stop() belongs in this destructor, not only in a base one: Run() uses m_probe, which is
    // destroyed as soon as this body is done.
    ~CIdleReceiver() override { Stop(); }

protected:
    void Run() override
    {
        m_probe->entered = true;
        while (!IsStopRequested())
            Sleep(10);
        // Reached only after the loop has seen the stop request, so a true value proves an orderly
        // end.
        m_probe->left = true;
    }

private:
    std::shared_ptr<SProbe> m_probe;
};

class GPSReceiverTest : public testing::Test {
protected:
    // The lookup is global, and the one set by the course test refers to that test's local
    // variables, so it must not survive into the next test.
    void TearDown() override { SetNearestMagVarLookup(nullptr); }

    // Must stay declared before m_receiver, whose initializer reads it; members are initialized in
    // order of declaration.
    std::shared_ptr<CIdleReceiver::SProbe> m_probe = std::make_shared<CIdleReceiver::SProbe>();
    CIdleReceiver m_receiver{m_probe, false};
};

TEST_F(GPSReceiverTest, SatelliteSlotsOutsideTheTwelveReadZeroAndTakeNothing)
{
    m_receiver.SetSatellite(0, true, 7, 45, 270, 40);
    m_receiver.SetSatellite(11, false, 30, 5, 10, 20);
    // The last valid slot is 11. The next two calls lie just outside either end and must be
    // ignored.
    m_receiver.SetSatellite(12, true, 99, 1, 1, 1);
    m_receiver.SetSatellite(-1, true, 98, 1, 1, 1);

    EXPECT_EQ(m_receiver.GetSatellite(0), (SSatelliteInfo{true, 7, 45, 270, 40, ""}));
    EXPECT_EQ(m_receiver.GetSatellite(11), (SSatelliteInfo{false, 30, 5, 10, 20, ""}));
    for (int index : {-1, 12, 1000})
        EXPECT_EQ(m_receiver.GetSatellite(index), SSatelliteInfo{}) << index;
    // The slots between must still be empty, which shows that the rejected writes did not land in
    // another slot.
    for (int index = 1; index < 11; ++index)
        EXPECT_EQ(m_receiver.GetSatellite(index), SSatelliteInfo{}) << index;
}

TEST_F(GPSReceiverTest, RawQueueKeepsTheNewest257)
{
    EXPECT_EQ(m_receiver.PopRawMessage(), "");
    // 300 messages go in and 257 are kept, so the oldest 43, numbers 0 to 42, are dropped and
    // "message 43" comes out first.
    for (int i = 0; i < 300; ++i)
        m_receiver.PushRawMessage("message " + std::to_string(i));

    const std::vector<std::string> messages = DrainRawMessages(m_receiver);
    ASSERT_EQ(messages.size(), 257u);
    EXPECT_EQ(messages.front(), "message 43");
    EXPECT_EQ(m_receiver.PopRawMessage(), "");
}

TEST_F(GPSReceiverTest, CourseIsKeptOnlyAboveFiveKnotsWithTheNearestAirportsVariation)
{
    // A known course is stored first, at 10 knots, so that a later refusal can be told from a
    // course that was never set.
    const CCourse held(10, 0, CCourse::TrueCourse);
    m_receiver.SetSpeed(CSpeed(10, CSpeed::Knots));
    m_receiver.SetCourse(held);
    m_receiver.SetPosition(CChartPoint(47.5, -122.3));

    // The limit itself does not count as moving: 5.0 keeps the old course, 5.1 below takes the new
    // one.
    m_receiver.SetSpeed(CSpeed(5.0, CSpeed::Knots));
    m_receiver.SetCourse(CCourse(200, 3, CCourse::TrueCourse));
    EXPECT_EQ(m_receiver.GetCourse(), held) << "exactly 5 knots keeps the old course";

    // No airport list installed: the device's own variation is dropped for 0.
    m_receiver.SetSpeed(CSpeed(5.1, CSpeed::Knots));
    m_receiver.SetCourse(CCourse(200, 3, CCourse::TrueCourse));
    EXPECT_EQ(m_receiver.GetCourse(), CCourse(200, 0, CCourse::TrueCourse));

    CChartPoint asked;
    // Records the position it is asked for, so the test can check that the receiver passes its own
    // current one.
    SetNearestMagVarLookup([&](const CChartPoint& point) {
        asked = point;
        return 16;
    });
    // The speed is still 5.1 knots, so the course is taken, and the variation of 3 given here is
    // replaced by the lookup's 16.
    m_receiver.SetCourse(CCourse(210, 3, CCourse::TrueCourse));
    EXPECT_EQ(m_receiver.GetCourse(), CCourse(210, 16, CCourse::TrueCourse));
    EXPECT_EQ(asked, CChartPoint(47.5, -122.3));
    // Magnetic is true course minus variation: 210 - 16 = 194.
    EXPECT_DOUBLE_EQ(m_receiver.GetCourse().GetValue(CCourse::MagneticCourse), 194);
}

TEST_F(GPSReceiverTest, CourseTakesTheVariationOfTheInstalledAirportList)
{
    const std::string sampleRoot = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access(sampleRoot);
    CAirportList airports(sampleRoot, &access);
    // Checked before the global is set, because a failed ASSERT returns at once and would leave it
    // pointing at a destroyed list.
    ASSERT_GT(airports.GetRecordCount(), 0);
    theAirportList = &airports;
    m_receiver.SetPosition(CChartPoint(47.45, -122.15));
    m_receiver.SetSpeed(CSpeed(90, CSpeed::Knots));
    m_receiver.SetCourse(CCourse(300, -4, CCourse::TrueCourse));
    // Cleared as soon as the course is stored, since airports is a local. The check below needs
    // only the stored course, where 15 has replaced the given -4.
    theAirportList = nullptr;
    EXPECT_EQ(m_receiver.GetCourse(), CCourse(300, 15, CCourse::TrueCourse));
}

TEST_F(GPSReceiverTest, ReceiverThatNeverStartedHasNoThread)
{
    EXPECT_FALSE(m_receiver.IsRunning());
    // Must return although there is no thread to wait for; the destructor calls it once more.
    m_receiver.Stop();
    EXPECT_FALSE(m_probe->entered);
}

TEST_F(GPSReceiverTest, DeletingARunningReceiverReturnsAfterItsLoopHasEnded)
{
    auto probe = std::make_shared<CIdleReceiver::SProbe>();
    auto receiver = std::make_unique<CIdleReceiver>(probe, true);
    EXPECT_TRUE(receiver->IsRunning());
    // Makes sure the loop is really running, so the deletion below has something to stop.
    ASSERT_TRUE(WaitFor([&] { return probe->entered.load(); }));
    EXPECT_FALSE(receiver->IsStopRequested());

    // The destructor's Stop() must wait for the thread. The flag can still be read afterwards
    // because the test shares ownership of the probe.
    receiver.reset();
    EXPECT_TRUE(probe->left);
}

TEST_F(GPSReceiverTest, ReceiverThatEndsItsLoopReportsNotRunning)
{
    auto probe = std::make_shared<CIdleReceiver::SProbe>();
    CIdleReceiver receiver(probe, true);
    ASSERT_TRUE(WaitFor([&] { return probe->entered.load(); }));
    // Only the request is made, without Stop(), so the running flag has to fall through the loop's
    // own end.
    receiver.SetStopRequest(true);
    ASSERT_TRUE(WaitFor([&] { return !receiver.IsRunning(); }));
    // Needs no wait of its own: Run() sets this flag before it returns, and the receiver reports
    // not running only after that.
    EXPECT_TRUE(probe->left);
    EXPECT_TRUE(receiver.IsStopRequested());
}

// A source whose loop fails with what it is given to throw.
class CFailingReceiver : public CGPSReceiver {
public:
    // m_fail is filled before the body starts the thread, so Run() never finds it empty.
    explicit CFailingReceiver(std::function<void()> fail) : m_fail(std::move(fail))
    {
        SetRunning(true);
        Start();
    }
    ~CFailingReceiver() override { Stop(); }

protected:
    // Nothing is caught here: the exception leaves Run(), and the base class has to turn it into
    // the status text. Escaping the thread, it would end the whole program.
    void Run() override { m_fail(); }

private:
    std::function<void()> m_fail;
};

TEST(GPSReceiverFailure, AnErrorThatEndsTheLoopBecomesTheStatusText)
{
    // A standard exception supplies its own text through what(); a thrown int has none, so the
    // fixed unknown-error text stands in.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { throw std::out_of_range("Index out of range"); }, "Index out of range"},
        {[] { throw 3; }, CGPSReceiver::kUnknownError},
    };
    for (const auto& [fail, status] : cases) {
        CFailingReceiver receiver(fail);
        // The constructor has already set running to true, so false here means that the loop has
        // ended, not that it has yet to begin.
        ASSERT_TRUE(WaitFor([&] { return !receiver.IsRunning(); }));
        EXPECT_EQ(receiver.GetStatusText(), status);
    }
}

TEST(ReceiverErrorText, EachCodeNamesItsReceiverAndCondition)
{
    struct Case {
        WPARAM code;
        const char* text;
    };
    // A known code gives three lines: receiver, condition and advice. Codes 8 and 24 share the
    // condition and differ in the receiver. 0 and 32 lie just outside the known range of 1 to 31
    // and, like 99, give a single general line.
    const Case cases[] = {
        {1, "GPS Communication: NMEA Receiver\nCould not connect to GPS device.\nCheck connection and power to device."},
        {3, "GPS Communication: NMEA Receiver\nUnknown Error. Connection Terminated.\nCheck connection and power to device."},
        {8, "GPS Communication: NMEA Receiver\nCould not open COM port.\nCheck connection and power to device."},
        {10, "GPS Communication: Garmin Serial Receiver\nLost signal from GPS device.\nCheck connection and power to device."},
        {15, "GPS Communication: Garmin Serial Receiver\nCould not write COM port timeouts.\nCheck connection and power to device."},
        {20, "GPS Communication: Garmin Text Receiver\nCould not read COM port settings.\nCheck connection and power to device."},
        {24, "GPS Communication: Garmin Text Receiver\nCould not open COM port.\nCheck connection and power to device."},
        {26, "GPS Communication: Garmin USB Receiver\nOS version not compatible with this feature.\nCheck connection and power to device."},
        {29, "GPS Communication: Garmin USB Receiver\nLost signal from GPS device.\nCheck connection and power to device."},
        {30, "GPS Communication: Garmin USB Receiver\nUnknown Error. Connection Terminated.\nCheck connection and power to device."},
        {31, "Traffic Communication: Zaon XRX Receiver\nCould not open COM port.\nCheck connection and power to device."},
        {0, "An unknown error has occured."},
        {32, "An unknown error has occured."},
        {99, "An unknown error has occured."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetReceiverErrorText(c.code), c.text) << c.code;
}

// A port this user may not open is told as such, whichever receiver it
// belongs to: checking the cable and the power would not help.
TEST(ReceiverErrorText, APortThisUserMayNotOpenIsToldSo)
{
    struct Case {
        WPARAM code;
        const char* text;
    };
    // The reason replaces only the advice in the third line; code 8 keeps the first two lines it
    // has without a reason. An unknown code ignores the reason.
    const Case cases[] = {
        {8, "GPS Communication: NMEA Receiver\nCould not open COM port.\nThis user may not open the port (permission "
            "denied): ask the computer's administrator for access to it."},
        {17, "GPS Communication: Garmin Text Receiver\nCould not connect to GPS device.\nThis user may not open the "
             "port (permission denied): ask the computer's administrator for access to it."},
        {28, "GPS Communication: Garmin USB Receiver\nCould not open COM port.\nThis user may not open the port "
             "(permission denied): ask the computer's administrator for access to it."},
        {99, "An unknown error has occured."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetReceiverErrorText(c.code, RECEIVER_REASON_NOT_PERMITTED), c.text) << c.code;
}

} // namespace
