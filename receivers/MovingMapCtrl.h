#pragma once
// The one object through which the program starts and stops the GPS and reads
// the aircraft's state. It makes the receiver of the configured data source,
// owns it, and answers every question sensibly without a receiver or without
// a fix. It remembers the last position seen with a fix across runs (profile
// section "MovingMap"), so maps centre on the aircraft's last known place
// while no receiver is connected.
//
// Safe to ask from the main thread and the map build threads at once: each
// call holds its own reference to the receiver, so a receiver closed on the
// main thread meanwhile stays whole until that call is done.

#include "ChartPoint.h"
#include "ComSettings.h"
#include "CoreObject.h"
#include "CoreTime.h"
#include "Course.h"
#include "Elevation.h"
#include "ReceiverPort.h"
#include "SatelliteInfo.h"
#include "SimulationClock.h"
#include "Speed.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

class CEntireRouteList;
class CGPSPrefs;
class CGPSReceiver;
class CMovingMapPrefs;
class CRegistryProfile;
class CTrackList;

class CMovingMapCtrl : public CCoreObject {
public:
    // Data sources (the GPS preferences' device type).
    enum { SimulateRoute = 0, Nmea = 1, GarminSerial = 2, GarminUSB = 3, GarminText = 4, SimulateTrack = 5 };
    // Moving-map modes.
    enum { ModeOff = 0, ModeMovingAircraft = 1, ModeMovingMap = 2 };

    // Reads the last known position and variation and the two view flags
    // from the profile, which must outlive the controller.
    explicit CMovingMapCtrl(CRegistryProfile& profile);
    // Closes an active device, then writes those values back.
    ~CMovingMapCtrl() override;
    CMovingMapCtrl(const CMovingMapCtrl&) = delete;
    CMovingMapCtrl& operator=(const CMovingMapCtrl&) = delete;

    // The application's preference groups; neither is owned.
    void SetGPSPrefs(CGPSPrefs* prefs) { m_pGPSPrefs = prefs; }
    void SetMovingMapPrefs(CMovingMapPrefs* prefs) { m_pMovingMapPrefs = prefs; }
    CMovingMapPrefs* GetMovingMapPrefs() const { return m_pMovingMapPrefs; }
    // The pause the NMEA receivers it makes wait between empty reads of a
    // silent device; Sleep unless a test keeps its own time.
    void SetIdlePause(CReceiverPort::PauseFunction pause) { m_idlePause = std::move(pause); }
    // The clock of the route simulations it makes; the computer's unless a
    // test keeps its own time. It must outlive them.
    void SetSimulationClock(const CSimulationClock& clock) { m_pSimulationClock = &clock; }

    // Makes the receiver of the current data source, which opens its device
    // and starts reading; one that fails to open is kept until the next
    // IsDeviceActive discards it. The device counts as active afterwards in
    // every case, even for a source that has no receiver. Close an active
    // device first. The trip and the track log are what the simulators fly.
    void OpenDevice(CEntireRouteList* trip, CTrackList* trackLog);
    // Makes a receiver the caller made the active device, as OpenDevice does
    // with the one of the data source: a route simulation on a clock of its
    // own, for one. Close an active device first.
    void OpenReceiver(std::shared_ptr<CGPSReceiver> receiver);
    // Stops the receiver, waits for its thread and discards it. A route
    // simulation stopped before its end is remembered: the next one opened
    // on a trip from the same departure goes on from where it was.
    void CloseDevice();
    // Discards a receiver whose thread has ended (failed, unplugged or done)
    // first; then whether the device is active.
    bool IsDeviceActive();
    // When the receiver asks for it (its device silent for 30 s, unplugged
    // perhaps) and its serial port is there: closes the device and opens it
    // again with the trip and track log, so a device plugged back in is read
    // again; the source stays the running receiver's. True when it did.
    bool ReconnectIfAsked(CEntireRouteList* trip, CTrackList* trackLog);
    // Hands the route simulation a fresh copy of the edited trip; other
    // sources do not read the trip.
    void SetTrip(CEntireRouteList* trip);

    bool HasValidFix() const;
    bool HasAltitude() const;
    // "Device not active" without a receiver.
    std::string GetStatusText() const;
    // The receiver's time, with or without a fix.
    CCoreTime GetTime() const;
    // The receiver's position while it has a fix (which also becomes the
    // last known position), else the last known position.
    CChartPoint GetPosition();
    // True once a position is known: a fix this run, or one kept from an
    // earlier run. Before that the last known position is a default place.
    bool IsPositionKnown() const;
    // While there is a fix: the receiver's course with the variation of the
    // aircraft's place, or, while no airport list can tell it, the last known
    // variation (set by SetMagVar); GetReceiverCourse keeps the receiver's own.
    // Without a fix a zero true course.
    CCourse GetCourse() const;
    CCourse GetReceiverCourse() const;
    // While there is a fix, else zero.
    CSpeed GetSpeed() const;
    CElevation GetAltitude() const;
    // A receiver's slot for a real GPS (data source above 0), else all zero.
    SSatelliteInfo GetSatellite(int index) const;
    std::string PopRawMessage();
    bool NeedsReconnect() const;

    int GetDataSource() const;
    void SetDataSource(int source);
    // The flags read 0 for the route simulation, which has no satellites.
    bool GetShowSatView() const;
    void SetShowSatView(bool show);
    bool GetShowRawData() const;
    void SetShowRawData(bool show);
    int GetMovingMode() const;
    void SetMovingMode(int mode);
    // Degrees, east positive.
    void SetMagVar(double variationDeg);

    // Stored in the GPS preferences.
    void SetSimSettings(bool customSpeed, int speedKt);
    void SetTrackMultiplier(int multiplier);
    void SetComSettings(const SComSettings& settings);

private:
    std::shared_ptr<CGPSReceiver> GetReceiver() const;
    // OpenDevice with the receiver of the given source.
    void OpenSource(int source, CEntireRouteList* trip, CTrackList* trackLog);
    // Makes receiver, of the given source, the active device.
    void StartReceiver(int source, std::shared_ptr<CGPSReceiver> receiver);
    // The source of the running receiver, else the one the preferences name;
    // with m_mutex held.
    int SourceLocked() const;
    // CloseDevice for a receiver whose thread has ended, if it is still the current one.
    void Discard(const std::shared_ptr<CGPSReceiver>& ended);
    // The receiver while it holds a position fix, else null.
    std::shared_ptr<CGPSReceiver> GetFixedReceiver() const;
    // Keeps how far a route simulation still flying has come, or forgets
    // it for any other receiver; before the receiver is stopped.
    void RememberSimulation(const std::shared_ptr<CGPSReceiver>& receiver);
    // The time a simulation of the trip goes on from, forgotten once asked.
    std::time_t TakeSimulationProgress(CEntireRouteList* trip);

    CRegistryProfile& m_profile;
    CGPSPrefs* m_pGPSPrefs = nullptr;
    CMovingMapPrefs* m_pMovingMapPrefs = nullptr;
    CReceiverPort::PauseFunction m_idlePause;
    const CSimulationClock* m_pSimulationClock = &CSimulationClock::System();

    mutable std::mutex m_mutex;
    std::shared_ptr<CGPSReceiver> m_receiver;
    bool m_active = false;
    int m_activeSource = SimulateRoute;
    int m_movingMode = ModeOff;
    bool m_showSatView = false;
    bool m_showRawData = false;
    CChartPoint m_lastKnownPosition;
    bool m_positionKnown = false;
    double m_lastKnownMagVarDeg = 0;
    struct SSimulationProgress {
        std::time_t flownSec;
        CChartPoint departure;
    };
    std::optional<SSimulationProgress> m_simulationProgress;
};
