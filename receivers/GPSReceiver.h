#pragma once
// The base of every GPS data source: one worker thread running the source's
// reading loop, and the snapshot of the aircraft's state that the worker
// writes and every window reads. Each member of the snapshot is read and
// written only through accessors that take the object's lock for the copy of
// that one member, so a reader sees each value whole (though a position may
// come from one sentence and the speed from the next). A source may hold the
// lock across a whole update, so that readers see it at once; the lock is
// re-entrant, so the accessors still work inside.
//
// What a receiver does:
//  - its constructor opens the device; on failure it posts its could-not-
//    connect code and starts no thread, so the owner discards it; on success
//    it sets the running flag and calls Start as its last step;
//  - Run loops until IsStopRequested (or the device is gone), writing values
//    through the setters and pushing what it received as raw messages; after
//    about 30 s without data it sets the reconnect request and posts its
//    lost-signal code;
//  - its destructor calls Stop before it closes the device, since the base
//    destructor runs only after the receiver's own members are gone.

#include "ChartPoint.h"
#include "CoreThreadObject.h"
#include "CoreTime.h"
#include "Course.h"
#include "Elevation.h"
#include "SatelliteInfo.h"
#include "Speed.h"
#include "Types.h"

#include <deque>
#include <string>
#include <string_view>

class CWinThread;

class CGPSReceiver : public CCoreThreadObject {
public:
    static constexpr int kSatelliteSlots = 12;
    // The raw-message queue keeps the newest messages when nobody pops.
    static constexpr size_t kRawQueueLimit = 257;
    // The course is kept only above this ground speed: below it a GPS track
    // wanders.
    static constexpr double kCourseMinimumKnots = 5.0;
    // The status text after a fault the reading loop did not foresee.
    static constexpr const char* kUnknownError =
        "Unknown Error. Connection Terminated. Check connection and power to device.";

    CGPSReceiver();
    ~CGPSReceiver() override;
    CGPSReceiver(const CGPSReceiver&) = delete;
    CGPSReceiver& operator=(const CGPSReceiver&) = delete;

    // Asks the loop to end and waits until the worker thread has left it;
    // returns at once when no thread was started. Safe to call again.
    void Stop();

    bool IsRunning() const;
    void SetRunning(bool running);
    bool IsPositionValid() const;
    void SetPositionValid(bool valid);
    bool IsAltitudeValid() const;
    void SetAltitudeValid(bool valid);
    // The text last set, or the source's own summary when it asked for one
    // with SetStatusComposed since.
    std::string GetStatusText() const;
    void SetStatusText(const std::string& text);
    // Seconds of the day of the last fix.
    CCoreTime GetTime() const;
    void SetTime(const CCoreTime& time);
    CChartPoint GetPosition() const;
    void SetPosition(const CChartPoint& position);
    // A true course carrying the navigation database's variation for the
    // held position.
    CCourse GetCourse() const;
    // Kept only while the held speed is above kCourseMinimumKnots; the
    // variation the source reported is replaced by that of the airport
    // nearest the held position (0 without an airport list).
    void SetCourse(const CCourse& course);
    CSpeed GetSpeed() const;
    void SetSpeed(const CSpeed& speed);
    CElevation GetAltitude() const;
    void SetAltitude(const CElevation& altitude);
    // Slots 0 .. 11; any other index reads all zero and writes nothing.
    SSatelliteInfo GetSatellite(int index) const;
    void SetSatellite(int index, bool used, int prn, int elevationDeg, int azimuthDeg, int snr,
                      const std::string& talker = std::string());
    // The oldest queued message, removed; empty when the queue is.
    std::string PopRawMessage();
    void PushRawMessage(std::string_view text);
    bool NeedsReconnect() const;
    void SetNeedsReconnect(bool needed);
    // The device is gone or silent: its last fix is no longer where the
    // aircraft is.
    void DropFix();
    // The device has gone silent (unplugged, switched off): its last fix is
    // no longer where the aircraft is, the owner is asked to open it anew,
    // and the code is posted once however long the silence lasts.
    void LoseSignal(WPARAM code);
    bool IsStopRequested() const;
    void SetStopRequest(bool stop);

protected:
    // The reading or simulation loop, on the worker thread.
    virtual void Run() = 0;
    // Starts the worker thread running Run.
    void Start();
    // The status text becomes ComposeStatusText's, built only when someone
    // asks for it rather than on every update.
    void SetStatusComposed();
    // Called with the lock held.
    virtual std::string ComposeStatusText() const { return m_statusText; }
    // The lock of the snapshot, held until the result goes out of scope.
    [[nodiscard]] CSingleLock Hold() const { return ScopedLock(); }
    // Slot index (0 .. 11) itself, for a source that rewrites several slots
    // in one update; only while holding the lock.
    SSatelliteInfo& HeldSatellite(int index) { return m_satellites[index]; }

private:
    static UINT ThreadProc(void* param);

    bool m_running = false;
    bool m_positionValid = false;
    bool m_altitudeValid = false;
    std::string m_statusText;
    bool m_statusComposed = false;
    CCoreTime m_time;
    CChartPoint m_position;
    CCourse m_course;
    CSpeed m_speed;
    CElevation m_altitude;
    SSatelliteInfo m_satellites[kSatelliteSlots];
    std::deque<std::string> m_rawMessages;
    bool m_needsReconnect = false;
    bool m_lostSignalTold = false;
    bool m_stopRequested = false;
    // Touched only by the thread that owns the receiver.
    CWinThread* m_pThread = nullptr;
};
