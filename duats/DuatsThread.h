#pragma once
// The thread that fetches winds aloft and METARs from DUATS in the
// background. The main view posts WM_DUATS_THREAD_REQUEST (wParam: a request
// list of CDUATSBase, lParam: a CDUATSConnect, both taken over) and, at the
// end, WM_DUATS_THREAD_QUIT.

#include "CoreThread.h"
#include "DuatsPrefs.h"
#include "RootTime.h"

#include <memory>
#include <string>

class CCoreList;
class CDuatsThreadWnd;
class CPilot;

class CDuatsThread : public CCoreThread {
public:
    CDuatsThread(std::string dataFolder, const CDuatsPrefs& prefs, ClockSource clock = SystemClockNow);
    ~CDuatsThread() override;
    CDuatsThread(const CDuatsThread&) = delete;
    CDuatsThread& operator=(const CDuatsThread&) = delete;

    // Whether a background fetch can log on for the pilot: both DUATS codes
    // (without them the host would only refuse), over the internet.
    bool CanFetchFor(const CPilot* pilot) const;
    // Asks the running thread to fetch the requests when it can for the
    // pilot; otherwise deletes them. Takes the list over either way and
    // answers whether it asked.
    bool RequestWeatherImport(CCoreList* requests, const CPilot* pilot);

protected:
    bool InitInstance() override;
    bool OnThreadMessage(const MSG& msg) override;
    void OnThreadTimer(UINT id) override;

private:
    std::string m_strDataFolder;
    CDuatsPrefs m_prefs;
    ClockSource m_clock;
    std::unique_ptr<CDuatsThreadWnd> m_pWnd;
    CCoreList* m_pQueue;
};
