#include "MovingMapCtrl.h"

#include "ComPortList.h"
#include "EntireRouteList.h"
#include "GPSPrefs.h"
#include "GPSReceiver.h"
#include "GarminSerialReceiver.h"
#include "GarminSimpleTextReceiver.h"
#include "GarminUSBReceiver.h"
#include "MagVarSource.h"
#include "NmeaReceiver.h"
#include "RegistryProfile.h"
#include "SimulateRoute.h"
#include "SimulateTrack.h"
#include "Waypoint.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

namespace {

const char* const kSection = "MovingMap";
const char* const kLatitudeEntry = "LastKnownLat";
const char* const kLongitudeEntry = "LastKnownLng";
const char* const kMagVarEntry = "LastKnownMagVar";
const char* const kShowSatViewEntry = "ShowSatView";
const char* const kShowRawDataEntry = "ShowRawData";

// Profile numbers are written and read the same whatever the user's locale
// says a decimal point looks like. Text that is not a number reads as 0.
double ParseReal(const std::string& text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    double value = 0;
    const char* first = text.data() + start;
    if (*first == '+')
        ++first;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::string FormatReal(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 5);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0.00000");
}

bool IsSerialSource(int source)
{
    return source == CMovingMapCtrl::Nmea || source == CMovingMapCtrl::GarminSerial
        || source == CMovingMapCtrl::GarminText;
}

} // namespace

CMovingMapCtrl::CMovingMapCtrl(CRegistryProfile& profile) : m_profile(profile)
{
    m_showSatView = profile.GetProfileInt(kSection, kShowSatViewEntry, 0) != 0;
    m_showRawData = profile.GetProfileInt(kSection, kShowRawDataEntry, 0) != 0;
    m_lastKnownPosition = CChartPoint(ParseReal(profile.GetProfileString(kSection, kLatitudeEntry, "45")),
                                      ParseReal(profile.GetProfileString(kSection, kLongitudeEntry, "-110")));
    m_positionKnown = !profile.GetProfileString(kSection, kLatitudeEntry, "").empty()
                      && !profile.GetProfileString(kSection, kLongitudeEntry, "").empty();
    m_lastKnownMagVarDeg = ParseReal(profile.GetProfileString(kSection, kMagVarEntry, "0"));
}

CMovingMapCtrl::~CMovingMapCtrl()
{
    if (m_active)
        CloseDevice();
    // A run that never knew the aircraft's place leaves none: the default
    // written here would be read as a place known at the next start.
    if (m_positionKnown) {
        m_profile.WriteProfileString(kSection, kLatitudeEntry, FormatReal(m_lastKnownPosition.GetLatitude()));
        m_profile.WriteProfileString(kSection, kLongitudeEntry, FormatReal(m_lastKnownPosition.GetLongitude()));
    }
    m_profile.WriteProfileString(kSection, kMagVarEntry, FormatReal(m_lastKnownMagVarDeg));
    m_profile.WriteProfileInt(kSection, kShowSatViewEntry, m_showSatView ? 1 : 0);
    m_profile.WriteProfileInt(kSection, kShowRawDataEntry, m_showRawData ? 1 : 0);
}

void CMovingMapCtrl::OpenDevice(CEntireRouteList* trip, CTrackList* trackLog)
{
    OpenSource(GetDataSource(), trip, trackLog);
}

void CMovingMapCtrl::OpenSource(int source, CEntireRouteList* trip, CTrackList* trackLog)
{
    const std::time_t flownSec = TakeSimulationProgress(trip);
    std::shared_ptr<CGPSReceiver> receiver;
    switch (source) {
    case SimulateRoute:
        // Before the application hands in its preferences: the aircraft's speeds.
        receiver = std::make_shared<CSimulateRoute>(m_pGPSPrefs && m_pGPSPrefs->GetSimCustom() != 0,
                                                    m_pGPSPrefs ? m_pGPSPrefs->GetSimSpeedKt() : 0, trip,
                                                    *m_pSimulationClock, flownSec);
        break;
    case Nmea:
        receiver = std::make_shared<CNmeaReceiver>(m_pGPSPrefs->GetComSettings(), m_idlePause);
        break;
    case GarminSerial:
        receiver = std::make_shared<CGarminSerialReceiver>(m_pGPSPrefs->GetComSettings());
        break;
    case GarminUSB:
        receiver = std::make_shared<CGarminUSBReceiver>();
        break;
    case GarminText:
        receiver = std::make_shared<CGarminSimpleTextReceiver>(m_pGPSPrefs->GetComSettings());
        break;
    case SimulateTrack:
        receiver = std::make_shared<CSimulateTrack>(m_pGPSPrefs->GetSimTrackMultiplier(), trackLog);
        break;
    default:
        // An unknown source: the device is active without a receiver.
        break;
    }
    StartReceiver(source, std::move(receiver));
}

void CMovingMapCtrl::OpenReceiver(std::shared_ptr<CGPSReceiver> receiver)
{
    StartReceiver(GetDataSource(), std::move(receiver));
}

void CMovingMapCtrl::StartReceiver(int source, std::shared_ptr<CGPSReceiver> receiver)
{
    std::lock_guard lock(m_mutex);
    m_activeSource = source;
    m_receiver = std::move(receiver);
    m_active = true;
}

void CMovingMapCtrl::CloseDevice()
{
    std::shared_ptr<CGPSReceiver> receiver;
    {
        std::lock_guard lock(m_mutex);
        receiver.swap(m_receiver);
        m_active = false;
    }
    RememberSimulation(receiver);
    // Stopped here, so the caller goes on only once the thread has ended; the
    // object itself goes with the last call still using it.
    if (receiver)
        receiver->Stop();
}

void CMovingMapCtrl::RememberSimulation(const std::shared_ptr<CGPSReceiver>& receiver)
{
    // One that has landed, or found nothing to fly, has ended by itself.
    const auto simulator = std::dynamic_pointer_cast<CSimulateRoute>(receiver);
    const std::optional<CChartPoint> departure =
        simulator && simulator->IsRunning() ? simulator->GetDeparture() : std::nullopt;
    std::lock_guard lock(m_mutex);
    if (departure)
        m_simulationProgress = SSimulationProgress{simulator->GetFlownSeconds(), *departure};
    else
        m_simulationProgress.reset();
}

std::time_t CMovingMapCtrl::TakeSimulationProgress(CEntireRouteList* trip)
{
    std::lock_guard lock(m_mutex);
    const std::optional<SSimulationProgress> progress = std::exchange(m_simulationProgress, std::nullopt);
    const bool sameDeparture = progress && trip && trip->GetWaypointCount() > 0
        && trip->GetWaypointAt(0)->GetPosition() == progress->departure;
    return sameDeparture ? progress->flownSec : 0;
}

bool CMovingMapCtrl::IsDeviceActive()
{
    const std::shared_ptr<CGPSReceiver> receiver = GetReceiver();
    if (receiver && !receiver->IsRunning())
        Discard(receiver);
    std::lock_guard lock(m_mutex);
    return m_active;
}

bool CMovingMapCtrl::ReconnectIfAsked(CEntireRouteList* trip, CTrackList* trackLog)
{
    if (!NeedsReconnect())
        return false;
    // The device that went silent is opened again, whatever source the
    // settings have named since it started. An unplugged port is looked for
    // again at the next call: opening it now would only fail, tell the pilot
    // twice more and end the session, so that the device plugged back in
    // would never be read.
    const int source = GetDataSource();
    if (IsSerialSource(source) && m_pGPSPrefs
        && !std::filesystem::exists(CComPortList::GetDevicePath(m_pGPSPrefs->GetComSettings().portName)))
        return false;
    CloseDevice();
    OpenSource(source, trip, trackLog);
    return true;
}

void CMovingMapCtrl::SetTrip(CEntireRouteList* trip)
{
    if (const auto simulator = std::dynamic_pointer_cast<CSimulateRoute>(GetReceiver()))
        simulator->SetTrip(trip);
}

void CMovingMapCtrl::Discard(const std::shared_ptr<CGPSReceiver>& ended)
{
    {
        std::lock_guard lock(m_mutex);
        // Only the receiver found ended: the main thread may have opened a
        // new one meanwhile.
        if (m_receiver != ended)
            return;
        m_receiver.reset();
        m_active = false;
        m_simulationProgress.reset();
    }
    ended->Stop();
}

std::shared_ptr<CGPSReceiver> CMovingMapCtrl::GetReceiver() const
{
    std::lock_guard lock(m_mutex);
    return m_receiver;
}

std::shared_ptr<CGPSReceiver> CMovingMapCtrl::GetFixedReceiver() const
{
    std::shared_ptr<CGPSReceiver> receiver = GetReceiver();
    return receiver && receiver->IsPositionValid() ? receiver : nullptr;
}

bool CMovingMapCtrl::HasValidFix() const
{
    const auto receiver = GetReceiver();
    return receiver && receiver->IsPositionValid();
}

bool CMovingMapCtrl::HasAltitude() const
{
    const auto receiver = GetReceiver();
    return receiver && receiver->IsAltitudeValid();
}

std::string CMovingMapCtrl::GetStatusText() const
{
    const auto receiver = GetReceiver();
    return receiver ? receiver->GetStatusText() : "Device not active";
}

CCoreTime CMovingMapCtrl::GetTime() const
{
    const auto receiver = GetReceiver();
    return receiver ? receiver->GetTime() : CCoreTime();
}

CChartPoint CMovingMapCtrl::GetPosition()
{
    const auto receiver = GetFixedReceiver();
    const CChartPoint position = receiver ? receiver->GetPosition() : CChartPoint();
    std::lock_guard lock(m_mutex);
    if (receiver) {
        m_lastKnownPosition = position;
        m_positionKnown = true;
    }
    return m_lastKnownPosition;
}

bool CMovingMapCtrl::IsPositionKnown() const
{
    if (HasValidFix())
        return true;
    std::lock_guard lock(m_mutex);
    return m_positionKnown;
}

CCourse CMovingMapCtrl::GetCourse() const
{
    const auto receiver = GetFixedReceiver();
    if (!receiver)
        return CCourse();
    const CCourse course = receiver->GetCourse();
    // A variation remembered from another flight, or never set, would turn
    // every magnetic heading by the difference.
    if (HasNearestMagVar())
        return course;
    const double trueCourseDeg = course.GetValue(CCourse::TrueCourse);
    std::lock_guard lock(m_mutex);
    return CCourse(trueCourseDeg, m_lastKnownMagVarDeg, CCourse::TrueCourse);
}

CCourse CMovingMapCtrl::GetReceiverCourse() const
{
    const auto receiver = GetFixedReceiver();
    return receiver ? receiver->GetCourse() : CCourse();
}

CSpeed CMovingMapCtrl::GetSpeed() const
{
    const auto receiver = GetFixedReceiver();
    return receiver ? receiver->GetSpeed() : CSpeed();
}

CElevation CMovingMapCtrl::GetAltitude() const
{
    const auto receiver = GetFixedReceiver();
    return receiver ? receiver->GetAltitude() : CElevation();
}

SSatelliteInfo CMovingMapCtrl::GetSatellite(int index) const
{
    const auto receiver = GetReceiver();
    return receiver && GetDataSource() > SimulateRoute ? receiver->GetSatellite(index) : SSatelliteInfo{};
}

std::string CMovingMapCtrl::PopRawMessage()
{
    const auto receiver = GetReceiver();
    return receiver ? receiver->PopRawMessage() : std::string();
}

bool CMovingMapCtrl::NeedsReconnect() const
{
    const auto receiver = GetReceiver();
    return receiver && receiver->NeedsReconnect();
}

int CMovingMapCtrl::GetDataSource() const
{
    std::lock_guard lock(m_mutex);
    return SourceLocked();
}

int CMovingMapCtrl::SourceLocked() const
{
    if (m_active)
        return m_activeSource;
    return m_pGPSPrefs ? m_pGPSPrefs->GetDataSource() : SimulateRoute;
}

void CMovingMapCtrl::SetDataSource(int source)
{
    if (m_pGPSPrefs)
        m_pGPSPrefs->SetDataSource(source);
}

bool CMovingMapCtrl::GetShowSatView() const
{
    std::lock_guard lock(m_mutex);
    return SourceLocked() != SimulateRoute && m_showSatView;
}

void CMovingMapCtrl::SetShowSatView(bool show)
{
    std::lock_guard lock(m_mutex);
    m_showSatView = show;
}

bool CMovingMapCtrl::GetShowRawData() const
{
    std::lock_guard lock(m_mutex);
    return SourceLocked() != SimulateRoute && m_showRawData;
}

void CMovingMapCtrl::SetShowRawData(bool show)
{
    std::lock_guard lock(m_mutex);
    m_showRawData = show;
}

int CMovingMapCtrl::GetMovingMode() const
{
    std::lock_guard lock(m_mutex);
    return m_movingMode;
}

void CMovingMapCtrl::SetMovingMode(int mode)
{
    std::lock_guard lock(m_mutex);
    m_movingMode = mode;
}

void CMovingMapCtrl::SetMagVar(double variationDeg)
{
    std::lock_guard lock(m_mutex);
    m_lastKnownMagVarDeg = variationDeg;
}

void CMovingMapCtrl::SetSimSettings(bool customSpeed, int speedKt)
{
    if (!m_pGPSPrefs)
        return;
    m_pGPSPrefs->SetSimCustom(customSpeed ? 1 : 0);
    m_pGPSPrefs->SetSimSpeedKt(speedKt);
}

void CMovingMapCtrl::SetTrackMultiplier(int multiplier)
{
    if (m_pGPSPrefs)
        m_pGPSPrefs->SetSimTrackMultiplier(multiplier);
}

void CMovingMapCtrl::SetComSettings(const SComSettings& settings)
{
    if (m_pGPSPrefs)
        m_pGPSPrefs->SetComSettings(settings);
}
