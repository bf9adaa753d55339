#include "Aircraft.h"
#include "EntireRouteList.h"
#include "FakeWinds.h"
#include "GPSPrefs.h"
#include "GreatCircle.h"
#include "MovingMapCtrl.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "SimulateRoute.h"
#include "SimulateTrack.h"
#include "SimulationClockFake.h"
#include "Track.h"
#include "TrackList.h"
#include "WaitFor.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 2024-05-01 10:00:00 UTC.
constexpr std::time_t kStart = 1714557600;

// What the receiver reported at one pause of its loop.
struct SSample {
    long long elapsedSec;
    CChartPoint position;
    double speedKt;
    double altitudeFt;
    double courseDeg;
    bool valid;
};

SSample Snapshot(const CGPSReceiver& receiver, std::time_t now)
{
    return SSample{static_cast<long long>(now - kStart), receiver.GetPosition(),
                   receiver.GetSpeed().GetValue(CSpeed::Knots), receiver.GetAltitude().GetValue(CElevation::Feet),
                   receiver.GetCourse().GetValue(CCourse::TrueCourse), receiver.IsPositionValid()};
}

class SimulationTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        m_profile = std::make_unique<CRegistryProfile>((root / "profile.ini").string());
        // Climbs 3000 ft in 10 nm, descends 3000 ft in 10 nm at 100 kt.
        m_aircraft.SetClimbTAS(90);
        m_aircraft.SetROC(450);
        m_aircraft.SetTAS(100);
        m_aircraft.SetDescendTAS(100);
        m_aircraft.SetROD(500);
        m_aircraft.SetFilePath((root / "simple.acft").string());
        m_trip = std::make_unique<CEntireRouteList>(*m_profile, nullptr);
        m_trip->SetAircraft(&m_aircraft);
    }

    // 76 kt at 700 ft/min up, 120 kt cruise, 120 kt at 500 ft/min down.
    void UseFourSeatSingle()
    {
        m_aircraft.SetClimbTAS(76);
        m_aircraft.SetROC(700);
        m_aircraft.SetTAS(120);
        m_aircraft.SetDescendTAS(120);
        m_aircraft.SetROD(500);
    }

    // Every round of the recorded flight climbs and descends no faster than
    // the four-seat single, flies the course it reports and tops out at
    // highestExpectedFt.
    void ExpectSmoothFlightUpTo(double highestExpectedFt);

    // A leg at 3000 ft through points {ident, lat, lon, elevation}; a leg
    // after the first starts at the previous leg's last point.
    struct SPoint {
        const char* ident;
        double lat;
        double lon;
        int elevationFt;
    };
    void AddLeg(const std::vector<SPoint>& points)
    {
        const int index = m_trip->GetSize();
        CRouteList* leg = m_trip->GetLegAt(index);
        if (index > 0) {
            const CRouteList* previous = m_trip->GetLegAt(index - 1);
            auto* joint = new CWaypoint;
            joint->CopyFrom(*previous->GetPointAt(previous->GetUpperBound()));
            leg->Add(joint);
        }
        for (const SPoint& p : points) {
            auto* point = new CWaypoint(p.ident, p.ident, CChartPoint(p.lat, p.lon), CWaypoint::kAirport, 0, 0, 0);
            point->SetElevation(p.elevationFt);
            leg->Add(point);
        }
        leg->SetAltitude(3000, false);
    }

    // Flies the simulator to its end on the fake clock, recording every
    // round; the trip follows the reported position as the main view does.
    template <class Simulator, class... Args>
    std::unique_ptr<Simulator> Fly(Args... args)
    {
        std::unique_ptr<Simulator> simulator;
        m_clock.Reset(kStart);
        m_clock.onPause = [this, &simulator](std::time_t now) {
            std::lock_guard lock(m_mutex);
            m_samples.push_back(Snapshot(*simulator, now));
            m_trip->SetCurrentPosition(simulator->GetPosition());
        };
        simulator = std::make_unique<Simulator>(args..., m_clock);
        m_clock.Release();
        EXPECT_TRUE(WaitFor([&] { return !simulator->IsRunning(); }, 20000));
        return simulator;
    }

    const SSample& At(long long elapsedSec)
    {
        std::lock_guard lock(m_mutex);
        for (const SSample& sample : m_samples)
            if (sample.elapsedSec == elapsedSec)
                return sample;
        ADD_FAILURE() << "no round at " << elapsedSec << " s";
        static const SSample none{};
        return none;
    }

    std::unique_ptr<CRegistryProfile> m_profile;
    CAircraft m_aircraft;
    std::unique_ptr<CEntireRouteList> m_trip;
    CSimulationClockFake m_clock{kStart};
    std::mutex m_mutex;
    std::vector<SSample> m_samples;
};

TEST_F(SimulationTest, CustomSpeedClimbsAlongTheRouteWithTheAircraftsGradient)
{
    const CChartPoint departure(0, 0);
    AddLeg({{"KAAA", 0, 0, 0}, {"KBBB", 0, 0.5, 0}});
    // At 120 kt the rate of climb scales to 600 ft/min: still 10 nm to 3000 ft.
    Fly<CSimulateRoute>(true, 120, m_trip.get());

    const SSample& climbing = At(120);
    EXPECT_NEAR(GreatCircleDistanceNm(departure, climbing.position), 4.0, 0.01);
    EXPECT_DOUBLE_EQ(climbing.speedKt, 120);
    EXPECT_NEAR(climbing.altitudeFt, 1200, 1e-6);
    EXPECT_NEAR(climbing.courseDeg, 90, 0.5);
    EXPECT_TRUE(climbing.valid);
    // At the departure itself the course is already the first leg's.
    EXPECT_NEAR(At(0).courseDeg, 90, 0.5);
    // Cruise from 10 nm (5 min), descent over the last 10 nm (from 10 min).
    EXPECT_DOUBLE_EQ(At(420).altitudeFt, 3000);
    EXPECT_NEAR(At(660).altitudeFt, 3000 - 600, 1e-6);
    EXPECT_NEAR(GreatCircleDistanceNm(departure, At(660).position), 22.0, 0.01);
}

TEST_F(SimulationTest, SeveralLegsTurnAtTheirPointsLandAtEachStopAndEndAtTheDestination)
{
    // East 30 nm to VOR, north 30 nm to the stop KBBB (500 ft), east 30 nm
    // to KCCC (1000 ft), flown at the aircraft's own speeds.
    AddLeg({{"KAAA", 1, 1, 0}, {"VOR", 1, 1.5, 0}, {"KBBB", 1.5, 1.5, 500}});
    AddLeg({{"KCCC", 1.5, 2, 1000}});
    const CChartPoint stop(1.5, 1.5);
    auto simulator = Fly<CSimulateRoute>(false, 0, m_trip.get());

    bool northbound = false;
    bool climbedOutOfTheStop = false;
    double lowestNearTheStopFt = 1e9;
    {
        std::lock_guard lock(m_mutex);
        for (const SSample& sample : m_samples) {
            const double fromStopNm = GreatCircleDistanceNm(stop, sample.position);
            if (sample.position.GetLatitude() > 1.1 && sample.position.GetLatitude() < 1.4) {
                // Only the way from the VOR to the stop runs there: on the
                // meridian, heading north.
                EXPECT_NEAR(sample.position.GetLongitude(), 1.5, 1e-6);
                EXPECT_NEAR(std::fmod(sample.courseDeg + 180, 360) - 180, 0, 1.0);
                northbound = true;
            }
            if (fromStopNm < 0.3)
                lowestNearTheStopFt = std::min(lowestNearTheStopFt, sample.altitudeFt);
            if (sample.position.GetLongitude() > 1.55 && sample.altitudeFt == 3000)
                climbedOutOfTheStop = true;
        }
    }
    EXPECT_TRUE(northbound);
    EXPECT_NEAR(lowestNearTheStopFt, 500, 20);
    EXPECT_TRUE(climbedOutOfTheStop);

    EXPECT_EQ(simulator->GetStatusText(), "Simulation Complete");
    EXPECT_EQ(simulator->GetSpeed(), CSpeed(0, CSpeed::Knots));
    EXPECT_EQ(simulator->GetAltitude(), CElevation(1000, CElevation::Feet));
    EXPECT_FALSE(simulator->IsPositionValid());
    EXPECT_FALSE(simulator->IsAltitudeValid());
    EXPECT_NEAR(GreatCircleDistanceNm(CChartPoint(1.5, 2), simulator->GetPosition()), 0, 2.0);
}

TEST_F(SimulationTest, ComputedTripClimbsAndDescendsSmoothlyAndReportsTheCourseItFlies)
{
    // A four-seat single, the trip computed with its climb and descent
    // points as the program keeps it: never faster up or down than the
    // aircraft's rates, as high as the log goes.
    struct SCase {
        const char* what;
        std::vector<SPoint> points;
        int plannedFt;
        double highestFt;
    };
    const SCase cases[] = {
        {"a short hop with a turn back on its first segment",
         {{"KSEA", 47.449889, -122.311778, 432}, {"SEA", 47.435373, -122.309616, 0},
          {"PAE", 47.919875, -122.277781, 0}, {"KPAE", 47.906278, -122.281583, 606}},
         4500, 4500},
        // 4.8 nm: 1.81 nm a thousand feet up and 4 down meet at 979 ft.
        {"a hop too short for its planned altitude",
         {{"KSEA", 47.449889, -122.311778, 433}, {"KBFI", 47.529972, -122.301944, 21}},
         6000, 979},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_trip->Clear();
        m_samples.clear();
        UseFourSeatSingle();
        AddLeg(c.points);
        m_trip->GetLegAt(0)->SetAltitude(c.plannedFt, false);
        m_trip->SetWinds(nullptr);
        Fly<CSimulateRoute>(false, 0, m_trip.get());
        ExpectSmoothFlightUpTo(c.highestFt);
    }
}

void SimulationTest::ExpectSmoothFlightUpTo(double highestExpectedFt)
{
    std::lock_guard lock(m_mutex);
    ASSERT_GT(m_samples.size(), 100u);
    double highestFt = 0;
    for (size_t i = 1; i < m_samples.size(); ++i) {
        const SSample& before = m_samples[i - 1];
        const SSample& after = m_samples[i];
        if (!before.valid || !after.valid)
            continue;
        highestFt = std::max(highestFt, after.altitudeFt);
        EXPECT_LE(std::fabs(after.altitudeFt - before.altitudeFt), 700.0 / 60 + 1) << "at " << after.elapsedSec << " s";
        double movedNm = 0;
        const double movedDeg = GreatCircleCourse(before.position, after.position, movedNm);
        if (movedNm > 0.01 && i + 1 < m_samples.size()) {
            const double off = std::fabs(std::remainder(movedDeg - after.courseDeg, 360));
            EXPECT_LT(off, 3) << "at " << after.elapsedSec << " s: flew " << movedDeg << ", reported " << after.courseDeg;
        }
    }
    // The top may fall between two rounds, one round's climb below it.
    EXPECT_LE(highestFt, highestExpectedFt + 1);
    EXPECT_GE(highestFt, highestExpectedFt - 700.0 / 60 - 1);
}

TEST_F(SimulationTest, InAWindTheClimbAndDescentEndAndBeginAtTheLogsPoints)
{
    // 60 nm east along the equator into 30 kt: the log's top of climb comes
    // at 6.7 nm and its start of descent 7 nm out, not at the 10 nm of
    // still air; the simulator flies its own speeds between those points.
    AddLeg({{"KAAA", 0, 0, 0}, {"KBBB", 0, 1.0, 0}});
    FakeWinds winds;
    winds.Add(0, 0.5, 90, 30);
    m_trip->SetWinds(&winds);
    const CRouteList& leg = *m_trip->GetLegAt(0);
    ASSERT_EQ(leg.GetSize(), 4);
    const CChartPoint topOfClimb = leg.GetPointAt(1)->GetPosition();
    const CChartPoint startOfDescent = leg.GetPointAt(2)->GetPosition();
    ASSERT_NEAR(GreatCircleDistanceNm(leg.GetPointAt(0)->GetPosition(), topOfClimb), 20.0 / 3, 0.05);
    ASSERT_NEAR(GreatCircleDistanceNm(startOfDescent, leg.GetPointAt(3)->GetPosition()), 7, 0.05);
    Fly<CSimulateRoute>(false, 0, m_trip.get());

    std::lock_guard lock(m_mutex);
    const SSample* firstAtCruise = nullptr;
    const SSample* lastAtCruise = nullptr;
    for (const SSample& sample : m_samples) {
        if (!sample.valid || sample.altitudeFt < 3000 - 1e-6)
            continue;
        if (!firstAtCruise)
            firstAtCruise = &sample;
        lastAtCruise = &sample;
    }
    ASSERT_TRUE(firstAtCruise && lastAtCruise);
    // One round's flight either side: 90 kt is 0.025 nm a second.
    EXPECT_NEAR(GreatCircleDistanceNm(firstAtCruise->position, topOfClimb), 0, 0.03);
    EXPECT_NEAR(GreatCircleDistanceNm(lastAtCruise->position, startOfDescent), 0, 0.03);
}

TEST_F(SimulationTest, LegTooShortForItsClimbAndDescentTurnsBackDownWithoutJumping)
{
    // A 5 nm hop at 3000 ft, though the climb and the descent take 10 nm
    // each, then 30 nm on, all along the equator: the aircraft climbs as far
    // as the hop allows, comes down to the stop and goes on, never moving
    // back nor jumping in height.
    AddLeg({{"KAAA", 0, 0, 0}, {"KBBB", 0, 5.0 / 60, 0}});
    AddLeg({{"KCCC", 0, 35.0 / 60, 0}});
    const CChartPoint stop(0, 5.0 / 60);
    auto simulator = Fly<CSimulateRoute>(false, 0, m_trip.get());

    std::lock_guard lock(m_mutex);
    ASSERT_GT(m_samples.size(), 100u);
    double highestOnTheHopFt = 0;
    double lowestNearTheStopFt = 1e9;
    for (size_t i = 1; i < m_samples.size(); ++i) {
        const SSample& before = m_samples[i - 1];
        const SSample& after = m_samples[i];
        if (!before.valid || !after.valid)
            continue;
        EXPECT_GE(after.position.GetLongitude(), before.position.GetLongitude() - 1e-9) << "at " << after.elapsedSec << " s";
        EXPECT_LE(std::fabs(after.altitudeFt - before.altitudeFt), 500.0 / 60 + 1) << "at " << after.elapsedSec << " s";
        if (after.position.GetLongitude() < stop.GetLongitude() - 1e-6)
            highestOnTheHopFt = std::max(highestOnTheHopFt, after.altitudeFt);
        if (GreatCircleDistanceNm(stop, after.position) < 0.3)
            lowestNearTheStopFt = std::min(lowestNearTheStopFt, after.altitudeFt);
    }
    // 450 ft/min at 90 kt up, 500 ft/min at 100 kt down: the top is where
    // 5 nm hold both, 3000 ft x 5 / 20 nm = 750 ft.
    EXPECT_NEAR(highestOnTheHopFt, 750, 20);
    EXPECT_NEAR(lowestNearTheStopFt, 0, 20);
    EXPECT_EQ(simulator->GetStatusText(), "Simulation Complete");
}

TEST_F(SimulationTest, NothingToFlyEndsWithAStatus)
{
    struct SCase {
        const char* name;
        bool withTrip;
        bool customSpeed;
        const char* status;
    };
    for (const SCase& c : {SCase{"no trip", false, false, "No Route to simulate"},
                           SCase{"empty trip", true, false, "No Route to simulate"},
                           SCase{"speed 0", true, true, "No speed to simulate"}}) {
        SCOPED_TRACE(c.name);
        if (c.customSpeed)
            AddLeg({{"KAAA", 0, 0, 0}, {"KBBB", 0, 0.5, 0}});
        auto simulator = Fly<CSimulateRoute>(c.customSpeed, 0, c.withTrip ? m_trip.get() : nullptr);
        EXPECT_EQ(simulator->GetStatusText(), c.status);
        EXPECT_FALSE(simulator->IsPositionValid());
    }
}

TEST_F(SimulationTest, EditingTheTripWhileItIsFlownKeepsTheSimulationGoing)
{
    // 1200 nm at 100 kt: twelve hours on the fake clock while points come
    // and go on this thread, each change handed to the simulator.
    AddLeg({{"KAAA", 0, 0, 0}, {"VOR", 0, 10, 0}, {"KBBB", 0, 20, 0}});
    m_clock.Reset(kStart);
    auto simulator = std::make_unique<CSimulateRoute>(true, 100, m_trip.get(), m_clock);
    m_clock.Release();
    for (int edit = 0; edit < 300 && simulator->IsRunning(); ++edit) {
        m_trip->InsertWaypoint(1, new CWaypoint("EDIT", "EDIT", CChartPoint(0.5, 5), CWaypoint::kVOR, 0, 0, 0));
        simulator->SetTrip(m_trip.get());
        m_trip->RemoveWaypoint(1);
        simulator->SetTrip(m_trip.get());
    }
    ASSERT_TRUE(WaitFor([&] { return !simulator->IsRunning(); }, 20000));
    EXPECT_EQ(simulator->GetStatusText(), "Simulation Complete");
    EXPECT_EQ(m_trip->GetWaypointCount(), 3);
}

// A clock that runs a second each pause up to a moment and stands there, so
// a simulation waits in mid-flight for as long as a test needs.
class CStandingClock : public CSimulationClock {
public:
    CStandingClock(std::time_t now, std::time_t standAt) : m_now(now), m_standAt(standAt) {}

    std::time_t Now() const override { return m_now; }
    void Pause(int milliseconds) const override
    {
        if (m_now < m_standAt)
            m_now += milliseconds / 1000;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    mutable std::atomic<std::time_t> m_now;
    const std::time_t m_standAt;
};

// Disconnected and connected again, the route simulation goes on from where
// it was; a trip from another departure, or a simulation flown to its end,
// starts from the departure.
TEST_F(SimulationTest, AReconnectedSimulationGoesOnFromWhereItWas)
{
    AddLeg({{"KAAA", 0, 0, 0}, {"KBBB", 0, 2, 0}});
    CGPSPrefs prefs(nullptr);
    prefs.SetDataSource(CMovingMapCtrl::SimulateRoute);
    CMovingMapCtrl ctrl(*m_profile);
    ctrl.SetGPSPrefs(&prefs);
    ctrl.SetSimSettings(true, 120);
    const CStandingClock clock(kStart, kStart + 600);
    ctrl.SetSimulationClock(clock);
    // Ten minutes at 120 kt: 20 nm east of the departure.
    const double tenMinutesEast = 20.0 / 60;
    auto flownTo = [&](double longitude) {
        return WaitFor([&] {
            return ctrl.HasValidFix() && std::abs(ctrl.GetPosition().GetLongitude() - longitude) < 1e-3;
        });
    };

    ctrl.OpenDevice(m_trip.get(), nullptr);
    ASSERT_TRUE(flownTo(tenMinutesEast));
    ctrl.CloseDevice();
    ctrl.OpenDevice(m_trip.get(), nullptr);
    EXPECT_TRUE(flownTo(tenMinutesEast));
    ctrl.CloseDevice();

    // The clock stands: a simulation that starts again stays at its departure.
    m_trip->RemoveWaypoint(0);
    m_trip->InsertWaypoint(0, new CWaypoint("KCCC", "KCCC", CChartPoint(0, 1), CWaypoint::kAirport, 0, 0, 0));
    ctrl.OpenDevice(m_trip.get(), nullptr);
    EXPECT_TRUE(flownTo(1)) << "another departure";
    ctrl.CloseDevice();
}

class TrackReplayTest : public SimulationTest {
protected:
    // Twelve fixes ten seconds apart from the time of day given, 0.01
    // degree apart northward, fix k at latitude k / 100.
    void RecordTrack(int startSecondsOfDay)
    {
        for (int k = 0; k < 12; ++k)
            m_track.RecordFix(new CTrack(CCoreTime((startSecondsOfDay + 10 * k) % 86400), CChartPoint(k / 100.0, 0),
                                         CCourse(0, 0, CCourse::TrueCourse), CSpeed(100, CSpeed::Knots),
                                         CElevation(2000, CElevation::Feet)));
    }

    // The fixes reported, by index, and how long after the start each came.
    void Reported(const CGPSReceiver& replay, std::vector<int>& fixes, std::vector<long long>& afterSec)
    {
        std::lock_guard lock(m_mutex);
        m_samples.push_back(Snapshot(replay, m_clock.Now()));
        for (const SSample& sample : m_samples) {
            const int fix = static_cast<int>(std::lround(sample.position.GetLatitude() * 100));
            if (fixes.empty() || fixes.back() != fix) {
                fixes.push_back(fix);
                afterSec.push_back(sample.elapsedSec);
            }
        }
    }

    CTrackList m_track;
};

TEST_F(TrackReplayTest, ReportsEveryNthFixNTimesFaster)
{
    struct SCase {
        int multiplier;
        int startSecondsOfDay;
        std::vector<int> fixes;
        std::vector<long long> afterSec;
    };
    for (const SCase& c : {SCase{4, 36000, {1, 5, 9}, {0, 10, 20}},
                           SCase{4, 86380, {1, 5, 9}, {0, 10, 20}},   // passes midnight
                           SCase{0, 36000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}}}) {
        SCOPED_TRACE(c.multiplier);
        SCOPED_TRACE(c.startSecondsOfDay);
        m_track.DeleteAll();
        m_samples.clear();
        RecordTrack(c.startSecondsOfDay);
        auto replay = Fly<CSimulateTrack>(c.multiplier, &m_track);
        std::vector<int> fixes;
        std::vector<long long> afterSec;
        Reported(*replay, fixes, afterSec);
        EXPECT_EQ(fixes, c.fixes);
        EXPECT_EQ(afterSec, c.afterSec);
        EXPECT_EQ(replay->GetSpeed(), CSpeed(100, CSpeed::Knots));
        EXPECT_EQ(replay->GetAltitude(), CElevation(2000, CElevation::Feet));
        EXPECT_EQ(replay->GetTime(), CCoreTime(CSimulationClock::LocalSecondsOfDay(kStart + c.afterSec.back())));
        EXPECT_TRUE(replay->IsPositionValid());
    }
}

TEST_F(TrackReplayTest, EmptyOrDamagedTrackFilesEndTheReplayQuietly)
{
    struct SCase {
        const char* name;
        std::string text;
        bool reportsAFix;
    };
    for (const SCase& c : {SCase{"empty", "", false},
                           SCase{"no fields", "garbage\r\n\x01\xff\r\n", false},
                           SCase{"one fix", "10 00 00 1.0 2.0 90 100 3000\r\n", false},
                           SCase{"damaged second fix", "10 00 00 1.0 2.0 90 100 3000\r\n10 00 05 x y\r\n", true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = (root / "track.trk").string();
        std::ofstream(path, std::ios::binary) << c.text;
        m_track.Load(path);
        auto replay = Fly<CSimulateTrack>(1, &m_track);
        EXPECT_EQ(replay->GetStatusText(), "");
        EXPECT_EQ(replay->IsPositionValid(), c.reportsAFix);
    }
}

TEST_F(TrackReplayTest, TheDeviceOwnerStartsAndDiscardsAReplay)
{
    CGPSPrefs prefs(nullptr);
    prefs.SetDataSource(CMovingMapCtrl::SimulateTrack);
    CMovingMapCtrl ctrl(*m_profile);
    ctrl.SetGPSPrefs(&prefs);
    // A log of one fix: nothing to replay, so the replay ends at once.
    m_track.RecordFix(new CTrack);
    ctrl.OpenDevice(m_trip.get(), &m_track);
    EXPECT_TRUE(WaitFor([&] { return !ctrl.IsDeviceActive(); }));
    EXPECT_EQ(ctrl.GetStatusText(), "Device not active");
}

} // namespace
