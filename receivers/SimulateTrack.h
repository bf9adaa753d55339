#pragma once
// A receiver without a device that replays a recorded GPS track log point
// by point, as fast as recorded or a whole number of times faster. At n
// times the speed it reports every n-th point, so the picture moves as it
// did in flight. It ends at the last point.

#include "GPSReceiver.h"
#include "SimulationClock.h"
#include "Track.h"

#include <mutex>
#include <vector>

class CTrackList;

class CSimulateTrack : public CGPSReceiver {
public:
    // The track's fixes are copied, so the log may keep recording; a
    // multiplier below 1 replays as recorded. The clock must outlive the
    // replay.
    CSimulateTrack(int multiplier, CTrackList* track, const CSimulationClock& clock = CSimulationClock::System());
    ~CSimulateTrack() override;

    // Copies the fixes a replay that has not started yet plays, on the
    // thread that records the track.
    void SetTrack(CTrackList* track);

protected:
    void Run() override;

private:
    std::vector<CTrack> TakeFixes() const;

    mutable std::mutex m_fixesMutex;
    std::vector<CTrack> m_fixes;
    const int m_multiplier;
    const CSimulationClock& m_clock;
};
