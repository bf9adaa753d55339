#include "SimulateTrack.h"

#include "CoreTime.h"
#include "TrackList.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kWaitStepMs = 100;

long long SecondsOfDay(const CCoreTime& time)
{
    return static_cast<long long>(time.GetHours()) * 3600 + time.GetMinutes() * 60 + time.GetSeconds();
}

// Recorded seconds from one point to the next. A track that passes
// midnight starts the day again, and a damaged time never asks for more
// than a day.
long long RecordedGap(long long fromSeconds, long long toSeconds)
{
    return ((toSeconds - fromSeconds) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
}

} // namespace

CSimulateTrack::CSimulateTrack(int multiplier, CTrackList* track, const CSimulationClock& clock)
    : m_multiplier(std::max(multiplier, 1)), m_clock(clock)
{
    SetTrack(track);
    SetRunning(true);
    Start();
}

CSimulateTrack::~CSimulateTrack()
{
    Stop();
}

void CSimulateTrack::SetTrack(CTrackList* track)
{
    std::vector<CTrack> fixes;
    for (int i = 0; track && i < track->GetSize(); ++i)
        fixes.push_back(*track->GetTrack(i));
    std::lock_guard lock(m_fixesMutex);
    m_fixes = std::move(fixes);
}

std::vector<CTrack> CSimulateTrack::TakeFixes() const
{
    std::lock_guard lock(m_fixesMutex);
    return m_fixes;
}

void CSimulateTrack::Run()
{
    const std::vector<CTrack> fixes = TakeFixes();
    if (IsStopRequested() || fixes.size() < 2)
        return;
    long long previous = SecondsOfDay(fixes[0].GetTime());
    // The first point after the start is reported at once.
    std::time_t last = 0;
    for (size_t i = 1; i < fixes.size() && !IsStopRequested(); i += size_t(m_multiplier)) {
        const CTrack& point = fixes[i];
        const long long recorded = SecondsOfDay(point.GetTime());
        const long long gap = RecordedGap(previous, recorded);
        std::time_t now = m_clock.Now();
        while ((now - last) * m_multiplier < gap && !IsStopRequested()) {
            m_clock.Pause(kWaitStepMs);
            now = m_clock.Now();
        }
        if (IsStopRequested())
            return;
        SetTime(CCoreTime(CSimulationClock::LocalSecondsOfDay(now)));
        SetPosition(point.GetPosition());
        // Tested against the speed of the point before: a point that slows
        // below the course limit still brings its course.
        SetCourse(point.GetCourse());
        SetSpeed(point.GetSpeed());
        SetAltitude(point.GetAltitude());
        SetPositionValid(true);
        SetAltitudeValid(true);
        last = now;
        previous = recorded;
    }
}
