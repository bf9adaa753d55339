#include "SimulateTrack.h"

#include "Track.h"
#include "TrackList.h"

#include <algorithm>

namespace {

constexpr long long kSecondsPerDay = 24 * 3600;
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
    : m_pTrack(track), m_multiplier(std::max(multiplier, 1)), m_clock(clock)
{
    SetRunning(true);
    Start();
}

CSimulateTrack::~CSimulateTrack()
{
    Stop();
}

void CSimulateTrack::SetTrack(CTrackList* track)
{
    m_pTrack = track;
}

void CSimulateTrack::Run()
{
    const CTrackList* track = m_pTrack;
    if (IsStopRequested() || !track || track->GetSize() < 2)
        return;
    long long previous = SecondsOfDay(track->GetTrack(0)->GetTime());
    // The first point after the start is reported at once.
    std::time_t last = 0;
    for (long long i = 1; i < track->GetSize() && !IsStopRequested(); i += m_multiplier) {
        const CTrack& point = *track->GetTrack(static_cast<int>(i));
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
