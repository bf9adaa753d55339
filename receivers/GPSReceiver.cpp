#include "GPSReceiver.h"

#include "CoreThread.h"
#include "MagVarSource.h"
#include "ReceiverError.h"
#include "WinThread.h"

#include <exception>
#include <utility>

namespace {

bool IsSlot(int index)
{
    return index >= 0 && index < CGPSReceiver::kSatelliteSlots;
}

} // namespace

CGPSReceiver::CGPSReceiver() = default;

CGPSReceiver::~CGPSReceiver()
{
    Stop();
}

void CGPSReceiver::Start()
{
    SetStopRequest(false);
    m_pThread = AfxBeginThread(ThreadProc, this, kAboveNormalPriority, 0, CREATE_SUSPENDED);
    m_pThread->m_bAutoDelete = false;
    m_pThread->ResumeThread();
}

void CGPSReceiver::Stop()
{
    if (!m_pThread)
        return;
    SetStopRequest(true);
    CCoreThread::WaitUntilFinished(m_pThread);
    delete m_pThread;
    m_pThread = nullptr;
}

UINT CGPSReceiver::ThreadProc(void* param)
{
    auto* receiver = static_cast<CGPSReceiver*>(param);
    receiver->SetRunning(true);
    // Each loop reports its own errors; what slipped past it still tells
    // the user why the receiver stopped.
    try {
        receiver->Run();
    } catch (const std::exception& error) {
        receiver->SetStatusText(error.what());
    } catch (...) {
        receiver->SetStatusText(kUnknownError);
    }
    receiver->SetStopRequest(true);
    receiver->SetRunning(false);
    return 0;
}

bool CGPSReceiver::IsRunning() const { auto held = Hold(); return m_running; }
void CGPSReceiver::SetRunning(bool running) { auto held = Hold(); m_running = running; }
bool CGPSReceiver::IsPositionValid() const { auto held = Hold(); return m_positionValid; }
void CGPSReceiver::SetPositionValid(bool valid) { auto held = Hold(); m_positionValid = valid; }
bool CGPSReceiver::IsAltitudeValid() const { auto held = Hold(); return m_altitudeValid; }
void CGPSReceiver::SetAltitudeValid(bool valid) { auto held = Hold(); m_altitudeValid = valid; }
CCoreTime CGPSReceiver::GetTime() const { auto held = Hold(); return m_time; }
void CGPSReceiver::SetTime(const CCoreTime& time) { auto held = Hold(); m_time = time; }
CChartPoint CGPSReceiver::GetPosition() const { auto held = Hold(); return m_position; }
void CGPSReceiver::SetPosition(const CChartPoint& position) { auto held = Hold(); m_position = position; }
CCourse CGPSReceiver::GetCourse() const { auto held = Hold(); return m_course; }
CSpeed CGPSReceiver::GetSpeed() const { auto held = Hold(); return m_speed; }
void CGPSReceiver::SetSpeed(const CSpeed& speed) { auto held = Hold(); m_speed = speed; }
CElevation CGPSReceiver::GetAltitude() const { auto held = Hold(); return m_altitude; }
void CGPSReceiver::SetAltitude(const CElevation& altitude) { auto held = Hold(); m_altitude = altitude; }
bool CGPSReceiver::NeedsReconnect() const { auto held = Hold(); return m_needsReconnect; }
void CGPSReceiver::SetNeedsReconnect(bool needed) { auto held = Hold(); m_needsReconnect = needed; }
void CGPSReceiver::DropFix()
{
    auto held = Hold();
    m_positionValid = false;
    m_altitudeValid = false;
}

void CGPSReceiver::LoseSignal(WPARAM code)
{
    DropFix();
    bool told = false;
    {
        auto held = Hold();
        m_needsReconnect = true;
        told = std::exchange(m_lostSignalTold, true);
    }
    if (!told)
        PostReceiverError(code);
}

bool CGPSReceiver::IsStopRequested() const { auto held = Hold(); return m_stopRequested; }
void CGPSReceiver::SetStopRequest(bool stop) { auto held = Hold(); m_stopRequested = stop; }

std::string CGPSReceiver::GetStatusText() const
{
    auto held = Hold();
    return m_statusComposed ? ComposeStatusText() : m_statusText;
}

void CGPSReceiver::SetStatusText(const std::string& text)
{
    auto held = Hold();
    m_statusText = text;
    m_statusComposed = false;
}

void CGPSReceiver::SetStatusComposed()
{
    auto held = Hold();
    m_statusComposed = true;
}

void CGPSReceiver::SetCourse(const CCourse& course)
{
    auto held = Hold();
    if (m_speed.GetValue(CSpeed::Knots) <= kCourseMinimumKnots)
        return;
    // Every course in the snapshot carries the database's variation for where
    // the aircraft is, whatever the source reported.
    m_course = CCourse(course.GetValue(CCourse::TrueCourse), GetNearestMagVar(m_position), CCourse::TrueCourse);
}

SSatelliteInfo CGPSReceiver::GetSatellite(int index) const
{
    if (!IsSlot(index))
        return {};
    auto held = Hold();
    return m_satellites[index];
}

void CGPSReceiver::SetSatellite(int index, bool used, int prn, int elevationDeg, int azimuthDeg, int snr,
                                const std::string& talker)
{
    if (!IsSlot(index))
        return;
    auto held = Hold();
    m_satellites[index] = SSatelliteInfo{used, prn, elevationDeg, azimuthDeg, snr, talker};
}

std::string CGPSReceiver::PopRawMessage()
{
    auto held = Hold();
    if (m_rawMessages.empty())
        return {};
    std::string text = std::move(m_rawMessages.front());
    m_rawMessages.pop_front();
    return text;
}

void CGPSReceiver::PushRawMessage(std::string_view text)
{
    auto held = Hold();
    // A full queue hands its oldest message's memory to the newest.
    std::string message;
    if (m_rawMessages.size() >= kRawQueueLimit) {
        message = std::move(m_rawMessages.front());
        m_rawMessages.pop_front();
    }
    message.assign(text);
    m_rawMessages.push_back(std::move(message));
}
