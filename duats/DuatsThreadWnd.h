#pragma once
// The DUATS thread's worker: it runs one quiet briefing session at a time
// for winds aloft and METARs, ticked by the thread's 100 ms timer, and hands
// the decoded lists to the main thread. The text of each fetch is kept in
// TempWX under the data folder for 15 minutes, so a start within that time
// decodes the kept text instead of calling the host again.

#include "CoreObject.h"
#include "DuatsPrefs.h"
#include "RootTime.h"

#include <memory>
#include <string>
#include <vector>

class CCoreList;
class CDUATSConnect;
class CProcessCommands;

class CDuatsThreadWnd : public CCoreObject {
public:
    static constexpr int kTimerId = 1001;
    static constexpr unsigned kTimerMs = 100;
    // A session whose capture has not grown for longer than this is aborted.
    static constexpr std::time_t kSilenceSeconds = 20;
    static constexpr std::time_t kKeepFetchSeconds = 15 * 60;

    CDuatsThreadWnd(std::string dataFolder, const CDuatsPrefs& prefs, ClockSource clock = SystemClockNow);
    ~CDuatsThreadWnd() override;
    CDuatsThreadWnd(const CDuatsThreadWnd&) = delete;
    CDuatsThreadWnd& operator=(const CDuatsThreadWnd&) = delete;

    // A request from the main view: decodes a recent kept fetch, or starts a
    // session with the requests (of CDUATSBase). Takes over both; the queue
    // stays the thread's.
    void OnImportRequest(CCoreList* requests, CDUATSConnect* credentials, CCoreList* queue);
    void SetCredentials(CDUATSConnect* credentials);
    void StartSession(CCoreList* requests, CCoreList* queue);
    // One timer tick; false once no session runs (the timer may stop).
    bool OnTimer();
    bool HasSession() const { return m_pSession != nullptr; }
    // Decodes a DUATS reply (changed in place) into a winds list and a METAR
    // list and posts both to the main thread; true when the reply held winds
    // aloft or METARs. With keepWhenEmpty, a list the reply held nothing of
    // is not posted, so the one the program has stays (for the winds, the
    // main thread hears that none came).
    static bool ImportWeatherText(char* text, bool keepWhenEmpty = false);

private:
    std::string TempFolder() const { return m_strDataFolder + "TempWX\\"; }
    // The kept fetch's name for a moment: "%04d%02d%02d%02d%02d%02d.txt".
    static std::string StampName(std::time_t time);
    bool ImportRecentFetch();
    void EndSession();
    // Writes a whole fetch (zero-terminated) to the cache, named by the time.
    void KeepFetch(const std::vector<char>& text) const;
    void DeleteRequests();

    std::string m_strDataFolder;
    CDuatsPrefs m_prefs;
    ClockSource m_clock;
    CProcessCommands* m_pSession = nullptr;
    CCoreList* m_pRequests = nullptr;
    CCoreList* m_pQueue = nullptr;
    std::unique_ptr<CDUATSConnect> m_pCredentials;
    std::time_t m_lastChangeTime = 0;
    int m_nLastCaptureLength = -1;
};
