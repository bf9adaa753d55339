/*
 * Runs weather fetches on a thread of their own. RequestWeatherImport, called from outside, only
 * posts the request; the message handler on this thread passes it to the worker that InitInstance
 * made. If a session begins, a timer ticks the worker until it reports that it is done. The quit
 * message takes the worker down on this same thread before the loop ends.
 */
#include "DuatsThread.h"

#include "AppMessages.h"
#include "CoreList.h"
#include "DUATSConnect.h"
#include "DuatsThreadWnd.h"
#include "Pilot.h"

CDuatsThread::CDuatsThread(std::string dataFolder, const CDuatsPrefs& prefs, ClockSource clock)
    : m_strDataFolder(std::move(dataFolder)), m_prefs(prefs), m_clock(std::move(clock)), m_pQueue(new CCoreList)
{
    m_bAutoDelete = false;
}

CDuatsThread::~CDuatsThread()
{
    // The loop uses the worker and the queue until it ends.
    Join();
    SafeDeleteList(m_pQueue);
}

bool CDuatsThread::CanFetchFor(const CPilot* pilot) const
{
    return pilot && m_prefs.GetConnectionType() == 0 && !pilot->GetDuatsAccessCode().empty()
           && !pilot->GetDuatsPassword().empty();
}

bool CDuatsThread::RequestWeatherImport(CCoreList* requests, const CPilot* pilot)
{
    if (!CanFetchFor(pilot)) {
        SafeDeleteList(requests);
        return false;
    }
    auto connect = std::make_unique<CDUATSConnect>(pilot->GetDuatsAccessCode(), pilot->GetDuatsPassword());
    if (!PostThreadMessage(WM_DUATS_THREAD_REQUEST, reinterpret_cast<WPARAM>(requests),
                           reinterpret_cast<LPARAM>(connect.get()))) {
        SafeDeleteList(requests);
        return false;
    }
    // From a successful post on, the thread owns both objects and may already be using them;
    // release only lets go of the pointer. Had the post failed, the unique_ptr would have deleted
    // the credentials.
    connect.release();
    return true;
}

bool CDuatsThread::InitInstance()
{
    m_pWnd = std::make_unique<CDuatsThreadWnd>(m_strDataFolder, m_prefs, m_clock);
    return true;
}

bool CDuatsThread::OnThreadMessage(const MSG& msg)
{
    switch (msg.message) {
    case WM_DUATS_THREAD_REQUEST:
        m_pWnd->OnImportRequest(reinterpret_cast<CCoreList*>(msg.wParam), reinterpret_cast<CDUATSConnect*>(msg.lParam),
                                m_pQueue);
        // A request answered from a kept fetch starts no session and needs no ticks.
        if (m_pWnd->HasSession())
            SetThreadTimer(CDuatsThreadWnd::kTimerId, CDuatsThreadWnd::kTimerMs);
        return true;
    case WM_DUATS_THREAD_QUIT:
        KillThreadTimer();
        m_pWnd.reset();
        PostQuitMessage(0);
        return true;
    default:
        return false;
    }
}

void CDuatsThread::OnThreadTimer(UINT id)
{
    // The worker is gone after the quit message, so a late tick must find that out before using
    // it.
    if (id == CDuatsThreadWnd::kTimerId && m_pWnd && !m_pWnd->OnTimer())
        KillThreadTimer();
}
