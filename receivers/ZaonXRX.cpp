#include "ZaonXRX.h"

#include "AppMessages.h"
#include "CoreThread.h"
#include "MovingMapCtrl.h"
#include "ReceiverError.h"
#include "SingleLock.h"
#include "TrafficPrefs.h"
#include "WinThread.h"
#include "ValueText.h"
#include "WinThread.h"
#include "ZaonFrame.h"
#include "ZaonFrameScanner.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr DWORD kPauseStepMs = 100;

const char* TrendMark(int trend)
{
    switch (trend) {
    case CTraffic::Climbing: return " C";
    case CTraffic::Descending: return " D";
    default: return " L";
    }
}

} // namespace

CZaonXRX::CZaonXRX(const CTrafficPrefs& prefs, CMovingMapCtrl* gps, ClockSource clock, DWORD replayIntervalMs)
    : m_settings{prefs.GetComSettings(), prefs.GetDataFile(), prefs.GetReadFromDataFile() != 0,
                 prefs.GetOutputPlainText() != 0},
      m_pGps(gps), m_clock(std::move(clock)), m_replayIntervalMs(replayIntervalMs)
{
    const SSettings& settings = m_settings;
    CSingleLock held(&m_lock, true);
    if (IsReplay()) {
        // A missing recording leaves the receiver idle without a message.
        if (settings.dataFile.empty())
            return;
        m_replay.reset(std::fopen(settings.dataFile.c_str(), "rb"));
        if (!m_replay)
            return;
    } else {
        if (m_port.Open(settings.comSettings) != CSerialPort::EOpen::Opened) {
            PostReceiverError(RECEIVER_ERROR_TRAFFIC_OPEN_PORT);
            return;
        }
        if (!settings.dataFile.empty()) {
            m_logPath = MakeLogPath();
            m_log.reset(std::fopen(m_logPath.c_str(), "wb"));
            if (!m_log)
                m_logPath.clear();
        }
    }
    m_running = true;
    m_stop = false;
    StartThread();
}

CZaonXRX::~CZaonXRX()
{
    if (m_pThread) {
        SetStop(true);
        CCoreThread::WaitUntilFinished(m_pThread);
        delete m_pThread;
    }
    CSingleLock held(&m_lock, true);
    m_targets.RemoveAll();
}

void CZaonXRX::StartThread()
{
    m_pThread = AfxBeginThread(ThreadProc, this, kAboveNormalPriority, 0, CREATE_SUSPENDED);
    m_pThread->m_bAutoDelete = false;
    m_pThread->ResumeThread();
}

UINT CZaonXRX::ThreadProc(void* param)
{
    // The stop flag was cleared before the thread started; clearing it here
    // could undo a stop asked for in between, and the owner would wait forever.
    auto* receiver = static_cast<CZaonXRX*>(param);
    receiver->SetRunning(true);
    receiver->Run();
    receiver->SetStop(true);
    receiver->SetRunning(false);
    return 0;
}

void CZaonXRX::Run()
{
    try {
        ReadLoop();
    } catch (...) {
        // Whatever ended the reading, the displays must not keep showing
        // targets that are no longer watched.
        LoseData();
    }
    m_replay.reset();
    m_port.Close();
    CSingleLock held(&m_lock, true);
    m_log.reset();
}

void CZaonXRX::ReadLoop()
{
    CZaonFrameScanner scanner;
    int emptyReads = 0;
    bool framesSinceRewind = false;
    while (!IsStopRequested() && (IsReplay() || m_port.IsOpen())) {
        size_t count = 0;
        ReadSource(scanner.GetFreeSpace(), scanner.GetFreeSize(), count);
        if (count > 0) {
            scanner.Scan(count, [&](const std::uint8_t* frame) {
                TakeFrame(frame);
                if (IsReplay()) {
                    framesSinceRewind = true;
                    Pause(m_replayIntervalMs);
                }
            });
            // Bytes without a frame count as data all the same.
            SetDataTimedOut(false);
            emptyReads = 0;
        } else if (IsReplay()) {
            // The recording loops; one without a frame is read again only
            // after a pause, not in a busy loop.
            if (!framesSinceRewind)
                Pause(m_replayIntervalMs);
            framesSinceRewind = false;
            std::rewind(m_replay.get());
        } else {
            Sleep(kIdlePauseMs);
            if (++emptyReads > kNoDataReads) {
                LoseData();
                emptyReads = 0;
            }
        }
    }
}

void CZaonXRX::ReadSource(std::uint8_t* buffer, size_t size, size_t& count)
{
    if (IsReplay())
        count = std::fread(buffer, 1, size, m_replay.get());
    else
        m_port.Read(buffer, size, count);   // an unplugged device reads like a silent one
}

void CZaonXRX::TakeFrame(const std::uint8_t* frame)
{
    CSingleLock held(&m_lock, true);
    if (!m_settings.outputPlainText)
        WriteLog(frame, kZaonFrameSize);
    m_frameTime = LocalNow();
    SZaonFrame decoded = DecodeZaonFrame(frame, m_frameTime);
    m_pressureAltitudeFt = decoded.pressureAltitudeFt;
    m_targets = std::move(decoded.targets);
    m_host = std::move(decoded.host);
    if (m_settings.outputPlainText)
        LogText();
}

void CZaonXRX::LogText()
{
    if (!m_log)
        return;
    std::string record = ValueText("Time:%s Host:%s PAlt:%ift", m_frameTime.FormatStamp(1).c_str(), m_host.c_str(),
                                   m_pressureAltitudeFt);
    if (m_pGps && m_pGps->HasValidFix()) {
        const CChartPoint position = m_pGps->GetPosition();
        record += ValueText(" Lat:%s Lng:%s Spd:%s MCrs:%s", position.FormatLatitude(0).c_str(),
                            position.FormatLongitude(0).c_str(), m_pGps->GetSpeed().Format(CSpeed::Knots).c_str(),
                            m_pGps->GetCourse().Format(CCourse::MagneticCourse).c_str());
    }
    for (int i = 0; i < m_targets.GetCount(); ++i) {
        const CTraffic* target = m_targets.GetAt(i);
        // A target of unknown altitude is not one at the aircraft's own.
        const std::string relativeAltitude = target->IsAltitudeKnown()
            ? ValueText("%ift", target->GetRelativeAltitude())
            : std::string("UNK");
        record += ValueText("\n\tTraffic %i:[Rng:%0.1fnm MBng:%i RAlt:%s DAlt:%ift", i + 1, target->GetRange(),
                            target->GetBearing(), relativeAltitude.c_str(), target->GetDAlt());
        record += TrendMark(target->GetVerticalTrend());
        record += "]";
    }
    record += "\n";
    WriteLog(record.data(), record.size());
    if (m_log && std::fflush(m_log.get()) != 0)
        m_log.reset();
}

void CZaonXRX::WriteLog(const void* bytes, size_t size)
{
    // A log that cannot be written (a full disk) is given up; the traffic
    // display matters more than the record of it.
    if (m_log && std::fwrite(bytes, 1, size, m_log.get()) != size)
        m_log.reset();
}

void CZaonXRX::LoseData()
{
    CSingleLock held(&m_lock, true);
    m_targets.RemoveAll();
    m_noData = true;
}

void CZaonXRX::Pause(DWORD milliseconds) const
{
    while (milliseconds > 0 && !IsStopRequested()) {
        const DWORD step = std::min(milliseconds, kPauseStepMs);
        Sleep(step);
        milliseconds -= step;
    }
}

CRootTime CZaonXRX::LocalNow() const
{
    const std::time_t now = m_clock();
    std::tm local{};
    localtime_r(&now, &local);
    return CRootTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

std::string CZaonXRX::MakeLogPath() const
{
    // The log lies beside the named file, named after the part of the file's
    // name before its first "." (nothing when it has none) and the local time.
    const std::string& file = m_settings.dataFile;
    const size_t slash = file.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = file.find('.', nameStart);
    const std::string stem = dot == std::string::npos ? std::string() : file.substr(nameStart, dot - nameStart);
    const std::time_t now = m_clock();
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return file.substr(0, nameStart) + stem + "-" + stamp + (m_settings.outputPlainText ? ".dat" : ".trf");
}

bool CZaonXRX::IsRunning() const { CSingleLock held(&m_lock, true); return m_running; }
void CZaonXRX::SetRunning(bool running) { CSingleLock held(&m_lock, true); m_running = running; }
bool CZaonXRX::IsStopRequested() const { CSingleLock held(&m_lock, true); return m_stop; }
void CZaonXRX::SetStop(bool stop) { CSingleLock held(&m_lock, true); m_stop = stop; }
bool CZaonXRX::IsDataTimedOut() const { CSingleLock held(&m_lock, true); return m_noData; }
void CZaonXRX::SetDataTimedOut(bool timedOut) { CSingleLock held(&m_lock, true); m_noData = timedOut; }
CTrafficList CZaonXRX::GetTrafficList() const { CSingleLock held(&m_lock, true); return m_targets; }
int CZaonXRX::GetPressureAltitude() const { CSingleLock held(&m_lock, true); return m_pressureAltitudeFt; }
std::string CZaonXRX::GetHost() const { CSingleLock held(&m_lock, true); return m_host; }
