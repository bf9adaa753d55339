/*
 * Runs a GPS connection and the recording of its track. The connect command only sends out a
 * started or stopped notification; OnGpsStarted and OnGpsStopped do the opening and closing. While
 * connected, the position timer records fixes and passes the position to the trip, and the track
 * file timer appends the new fixes to the file. m_bRecording tells whether fixes are being kept.
 * Appending to and closing the track file go through WriteTrackFile, which handles a failed write
 * in one place.
 */
#include "GpsSession.h"

#include "EntireRouteList.h"
#include "FileException.h"
#include "IFileDialog.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "Token.h"
#include "Track.h"
#include "TrackList.h"
#include "WinApp.h"
#include "WindowTimers.h"

#include <functional>

CGpsSession::CGpsSession(CMovingMapCtrl* gps, CTrackList* trackLog, CEntireRouteList* trip,
                         std::string documentsFolder)
    : m_pGps(gps),
      m_pTrackLog(trackLog),
      m_pTrip(trip),
      m_strDocumentsFolder(std::move(documentsFolder)),
      m_pTimers(std::make_unique<CWindowTimers>([this](UINT id) { OnTimer(id); }))
{
}

CGpsSession::~CGpsSession()
{
    // Closing the program while recording keeps what was flown; no window is
    // left to tell a failure in.
    m_bTrackFailureTold = true;
    // With the flag set above, WriteTrackFile logs a failure but opens no message box.
    if (m_bRecording)
        AppendTrackFile();
}

bool CGpsSession::HasCommand(UINT id) const
{
    switch (id) {
    case kConnectCommand:
    case kMovingAircraftCommand:
    case kMovingMapCommand:
    case kOpenTrackCommand:
    case kCloseTrackCommand:
        return true;
    default:
        return false;
    }
}

// Returns false for a command that is not this session's, and leaves its menu item untouched.
bool CGpsSession::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    const bool active = m_pGps && m_pGps->IsDeviceActive();
    switch (cmdUI.GetID()) {
    case kConnectCommand:
        cmdUI.Enable(m_pGps != nullptr, "The GPS receiver's settings are still being read.");
        cmdUI.SetText(active ? "&Disconnect" : "&Connect");
        break;
    case kMovingAircraftCommand:
    case kMovingMapCommand: {
        const int mode = cmdUI.GetID() == kMovingAircraftCommand ? CMovingMapCtrl::ModeMovingAircraft
                                                                  : CMovingMapCtrl::ModeMovingMap;
        cmdUI.Enable(active, "No GPS receiver is connected (GPS, Connect).");
        cmdUI.SetCheck(m_pGps && m_pGps->GetMovingMode() == mode ? 1 : 0);
        break;
    }
    // Only the open and close track commands get here, since HasCommand has turned away the ids of
    // others.
    default:
        if (active)
            cmdUI.Enable(false, "Not while the GPS receiver is connected: its track is being recorded.");
        else
            cmdUI.Enable(m_pGps && m_pTrackLog, "The GPS receiver's settings are still being read.");
        break;
    }
    return true;
}

bool CGpsSession::OnCommand(UINT id)
{
    switch (id) {
    case kConnectCommand:
        OnGpsConnect();
        return true;
    case kMovingAircraftCommand:
    case kMovingMapCommand:
        if (m_pGps)
            m_pGps->SetMovingMode(id == kMovingAircraftCommand ? CMovingMapCtrl::ModeMovingAircraft
                                                               : CMovingMapCtrl::ModeMovingMap);
        NotifyApplication(NOTIFY_MOVING_MAP_MODE);
        return true;
    case kOpenTrackCommand:
        OnOpenTrackFile();
        return true;
    case kCloseTrackCommand:
        OnCloseTrackFile();
        return true;
    default:
        return false;
    }
}

// Works as a toggle: the device's state at the click decides whether a start or a stop is
// announced.
void CGpsSession::OnGpsConnect()
{
    if (!m_pGps)
        return;
    NotifyApplication(m_pGps->IsDeviceActive() ? NOTIFY_GPS_STOPPED : NOTIFY_GPS_STARTED);
    NotifyApplication(NOTIFY_GPS_POSITION);
    NotifyApplication(NOTIFY_MOVING_MAP_MODE);
}

void CGpsSession::OnGpsStarted()
{
    // A second start while the device is active changes nothing, so a running recording is not
    // begun anew under another file name.
    if (!m_pGps || m_pGps->IsDeviceActive())
        return;
    m_pGps->OpenDevice(m_pTrip, m_pTrackLog);
    // Index 0 is the first waypoint, so index 1 ends the first leg; a trip with fewer than two
    // waypoints has no leg to fly.
    if (m_pTrip && m_pTrip->GetWaypointCount() >= 2)
        m_pTrip->SetActiveIndex(1);
    NotifyApplication(NOTIFY_TRACK_LOG_507);
    // A simulated track is not recorded: no file is begun and no file timer set, though the
    // position timer runs all the same.
    m_bRecording = m_pTrackLog && m_pGps->GetDataSource() != CMovingMapCtrl::SimulateTrack;
    if (m_bRecording) {
        m_pTrackLog->StartRecording(CTrackList::MakeRecordingPath(m_strDocumentsFolder, m_clock()));
        NotifyApplication(NOTIFY_TRACK_LOG);
        m_pTimers->SetTimer(kTrackFileTimerId, kTrackFilePeriodMs);
    }
    m_pTimers->SetTimer(kPositionTimerId, kPositionPeriodMs);
    m_pGps->SetMovingMode(CMovingMapCtrl::ModeMovingMap);
}

void CGpsSession::OnGpsStopped()
{
    if (!m_pGps)
        return;
    m_pGps->CloseDevice();
    NotifyApplication(NOTIFY_TRACK_LOG_508);
    StopTimers();
}

// Uses m_pGps without a check, so callers must have made sure of it. Fixes gathered since the last
// file timer are written here, as no later tick will do it.
void CGpsSession::StopTimers()
{
    if (m_bRecording)
        AppendTrackFile();
    m_bRecording = false;
    m_pTimers->KillTimer(kTrackFileTimerId);
    m_pTimers->KillTimer(kPositionTimerId);
    m_pGps->SetMovingMode(CMovingMapCtrl::ModeOff);
}

// Both timers end up here, and either one can be the first to find that the device has stopped.
void CGpsSession::OnTimer(UINT id)
{
    if (!m_pGps)
        return;
    if (!m_pGps->IsDeviceActive()) {
        // The receiver's thread has ended: unplugged, failed or done. Told
        // as a disconnection is, so the cockpit's warning and the maps know
        // the GPS is gone.
        m_pGps->CloseDevice();
        // This kills both timers, so a lost device is announced once and not at every tick.
        StopTimers();
        NotifyApplication(NOTIFY_GPS_STOPPED);
        NotifyApplication(NOTIFY_GPS_POSITION);
        NotifyApplication(NOTIFY_MOVING_MAP_MODE);
        return;
    }
    if (id == kTrackFileTimerId) {
        AppendTrackFile();
        return;
    }
    if (m_bRecording)
        RecordFix();
    if (m_pTrip)
        m_pTrip->SetCurrentPosition(m_pGps->GetPosition());
    NotifyApplication(NOTIFY_GPS_POSITION);
    m_pGps->ReconnectIfAsked(m_pTrip, m_pTrackLog);
}

void CGpsSession::OnRouteChanged()
{
    if (m_pGps && m_pTrip)
        m_pGps->SetTrip(m_pTrip);
}

// Uses m_pTrackLog without a check: m_bRecording, which the caller tests, is set only when there
// is a log.
void CGpsSession::RecordFix()
{
    if (!m_pGps->HasValidFix())
        return;
    // A receiver tells its position before its altitude (an NMEA one only
    // once it reports a three-dimensional fix): until then the track keeps
    // the altitude last recorded rather than dropping to 0 ft.
    const CElevation altitude = m_pGps->HasAltitude() || m_pTrackLog->IsEmpty()
        ? m_pGps->GetAltitude()
        : m_pTrackLog->GetTrack(m_pTrackLog->GetUpperBound())->GetAltitude();
    m_pTrackLog->RecordFix(
        new CTrack(m_pGps->GetTime(), m_pGps->GetPosition(), m_pGps->GetCourse(), m_pGps->GetSpeed(), altitude));
}

// Runs the given write and keeps a CFileException from reaching the caller. The flag is cleared
// only once a write returns, so after failure, failure, success, failure the pilot is told at the
// first and the fourth.
void CGpsSession::WriteTrackFile(const std::function<void()>& write)
{
    try {
        write();
        m_bTrackFailureTold = false;
    } catch (const CFileException& e) {
        // A full disk often takes the text log with it: the log is a help,
        // never a reason to end the flight's recording.
        try {
            WriteDebugLog(std::string("The track file could not be written: ") + e.what());
        } catch (const CFileException&) {
        }
        // The fixes stay for the next try; the pilot hears of it once, not
        // at every try, and again only after a write that went through.
        if (!m_bTrackFailureTold) {
            // Set before the box opens: should a timer fire while the box waits, another failed
            // write must not open a second one.
            m_bTrackFailureTold = true;
            AfxMessageBox(kTrackNotWritten + m_pTrackLog->GetFileName() + "\n" + e.GetReason(), MB_ICONWARNING);
        }
    }
}

void CGpsSession::AppendTrackFile()
{
    // Equal counts mean that every fix is already in the file, so it is not opened for nothing.
    if (!m_pTrackLog || m_pTrackLog->GetSize() == m_pTrackLog->GetWrittenCount())
        return;
    WriteTrackFile([this] { m_pTrackLog->AppendToFile(m_pTrackLog->GetFileName()); });
}

void CGpsSession::OnOpenTrackFile()
{
    CWinApp* app = CWinApp::GetApp();
    if (!app || !m_pTrackLog)
        return;
    // The folder must end in a slash, as the name is joined straight on: "Docs/" gives
    // "Docs/Tracks/".
    const std::string tracks = m_strDocumentsFolder + "Tracks/";
    std::string path;
    // Cancelling the dialog leaves the current track as it is.
    if (!app->GetFileDialog().GetOpenFileName({"", kTrackFilter, "trk", tracks, tracks + "*.trk"}, path))
        return;
    m_pTrackLog->Load(path);
    NotifyApplication(NOTIFY_TRACK_LOG);
}

void CGpsSession::OnCloseTrackFile()
{
    if (!m_pTrackLog || m_pTrackLog->GetSize() == 0)
        return;
    // The notification below goes out even when this write fails, since the exception ends in
    // WriteTrackFile.
    WriteTrackFile([this] { m_pTrackLog->CloseFile(); });
    NotifyApplication(NOTIFY_TRACK_LOG);
}
