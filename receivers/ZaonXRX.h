#pragma once
// The portable traffic receiver on a serial port, or a replay of a recording
// of one, read on a worker thread of its own. Each valid frame replaces the
// target list; frames can be logged raw (replayable, ".trf") or as text
// (".dat"). After about 30 s without a byte, or when the device is unplugged,
// the targets are emptied and the no-data flag tells the application that the
// connection was lost.

#include "ComSettings.h"
#include "CoreObject.h"
#include "RootTime.h"
#include "SerialPort.h"
#include "SyncObject.h"
#include "TrafficList.h"
#include "Types.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class CMovingMapCtrl;
class CTrafficPrefs;
class CWinThread;

class CZaonXRX : public CCoreObject {
public:
    static constexpr DWORD kIdlePauseMs = 100;
    // Empty reads in a row after which the device counts as silent (the next
    // one, about 30 s).
    static constexpr int kNoDataReads = 300;
    // A recording replays at the pace the device sends.
    static constexpr DWORD kReplayIntervalMs = 1000;

    // Opens the port (posting the traffic receiver's open-port error when it
    // cannot) or the recording, and starts reading, with the traffic
    // preferences as they are now. gps, when given, adds the aircraft's
    // position, speed and course to text log records; it must outlive the
    // receiver. clock gives the frame and log-name times.
    CZaonXRX(const CTrafficPrefs& prefs, CMovingMapCtrl* gps = nullptr, ClockSource clock = SystemClockNow,
             DWORD replayIntervalMs = kReplayIntervalMs);
    // Stops the thread and waits for it.
    ~CZaonXRX() override;
    CZaonXRX(const CZaonXRX&) = delete;
    CZaonXRX& operator=(const CZaonXRX&) = delete;

    bool IsRunning() const;
    void SetRunning(bool running);
    bool IsStopRequested() const;
    void SetStop(bool stop);
    bool IsDataTimedOut() const;
    void SetDataTimedOut(bool timedOut);
    // A copy sharing the current targets.
    CTrafficList GetTrafficList() const;
    // From the last frame.
    int GetPressureAltitude() const;
    std::string GetHost() const;
    // The log this run writes, empty when it writes none.
    const std::string& GetLogPath() const { return m_logPath; }

private:
    // What the worker reads of the preferences, copied so that the user can
    // edit them while it runs.
    struct SSettings {
        SComSettings comSettings;
        // The recording to replay, or the name the logs are made from.
        std::string dataFile;
        bool readFromDataFile;
        // Log frames as text (.dat) rather than as raw, replayable bytes (.trf).
        bool outputPlainText;
    };
    using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    static UINT ThreadProc(void* param);
    void StartThread();
    void Run();
    void ReadLoop();
    // The bytes of one read; none from a port whose device is gone.
    void ReadSource(std::uint8_t* buffer, size_t size, size_t& count);
    // Decodes and logs one frame under the lock.
    void TakeFrame(const std::uint8_t* frame);
    void LogText();
    void WriteLog(const void* bytes, size_t size);
    void LoseData();
    // Sleeps in short steps so that a stop request is not kept waiting.
    void Pause(DWORD milliseconds) const;
    CRootTime LocalNow() const;
    std::string MakeLogPath() const;
    bool IsReplay() const { return m_settings.readFromDataFile; }

    const SSettings m_settings;
    CMovingMapCtrl* const m_pGps;
    const ClockSource m_clock;
    const DWORD m_replayIntervalMs;

    CSerialPort m_port;
    FilePtr m_replay{nullptr, std::fclose};
    FilePtr m_log{nullptr, std::fclose};
    std::string m_logPath;
    CWinThread* m_pThread = nullptr;

    mutable CCriticalSection m_lock;
    bool m_running = false;
    bool m_stop = true;
    bool m_noData = false;
    std::string m_host;
    int m_pressureAltitudeFt = 0;
    CRootTime m_frameTime;
    CTrafficList m_targets;
};
