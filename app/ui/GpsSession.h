#pragma once
// The GPS menu's work for the main view: connecting and disconnecting the
// receiver through its owner, the moving-map mode, and the track log, which
// records a fix each second while a receiver runs, writes the new fixes to
// its file each minute and when the receiver stops, and can show a track
// file again.

#include "CommandTarget.h"
#include "RootTime.h"

#include <functional>
#include <memory>
#include <string>

class CEntireRouteList;
class CMovingMapCtrl;
class CTrackList;
class CWindowTimers;

class CGpsSession : public CCommandTarget {
public:
    static constexpr UINT kConnectCommand = 32824;
    static constexpr UINT kMovingAircraftCommand = 32834;
    static constexpr UINT kMovingMapCommand = 32835;
    static constexpr UINT kOpenTrackCommand = 32843;
    static constexpr UINT kCloseTrackCommand = 32844;
    // Timers: the position each second, the track file each minute.
    static constexpr UINT kPositionTimerId = 1002;
    static constexpr UINT kPositionPeriodMs = 1000;
    static constexpr UINT kTrackFileTimerId = 1003;
    static constexpr UINT kTrackFilePeriodMs = 60000;
    static constexpr const char* kTrackFilter = "Track files (*.trk)|*.trk|All files (*.*)|*.*||";
    // Followed by the file's path and the reason.
    static constexpr const char* kTrackNotWritten = "The flight's track could not be written to\n";

    // Without a receiver owner every GPS command is greyed; without a track
    // log nothing is recorded. documentsFolder ends with a separator.
    CGpsSession(CMovingMapCtrl* gps, CTrackList* trackLog, CEntireRouteList* trip, std::string documentsFolder);
    ~CGpsSession() override;
    CGpsSession(const CGpsSession&) = delete;
    CGpsSession& operator=(const CGpsSession&) = delete;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // The receiver starts (585) or stops (586).
    void OnGpsStarted();
    void OnGpsStopped();
    // The trip was edited: the route simulation flies the new one.
    void OnRouteChanged();
    // What each timer does; public so a test can tick it.
    void OnTimer(UINT id);
    void SetClock(ClockSource clock) { m_clock = std::move(clock); }

private:
    void OnGpsConnect();
    void OnOpenTrackFile();
    void OnCloseTrackFile();
    void RecordFix();
    // A track file that cannot be written keeps its fixes for the next try.
    void WriteTrackFile(const std::function<void()>& write);
    void AppendTrackFile();
    void StopTimers();

    CMovingMapCtrl* m_pGps;
    CTrackList* m_pTrackLog;
    CEntireRouteList* m_pTrip;
    std::string m_strDocumentsFolder;
    std::unique_ptr<CWindowTimers> m_pTimers;
    ClockSource m_clock = SystemClockNow;
    // Recording into a file of its own, decided when the receiver starts: a
    // track replay never records, whatever the source setting says meanwhile.
    bool m_bRecording = false;
    bool m_bTrackFailureTold = false;
};
