#include "WinThread.h"

#include <condition_variable>
#include <mutex>

// What the running thread and its object share. Kept alive by both, so a
// self-deleting thread object and a late reader never see freed memory.
struct CWinThread::State {
    std::thread thread;
    CMessageQueue queue;
    std::mutex mutex;
    std::condition_variable resumed;
    bool suspended = false;
    std::atomic<DWORD> exitCode{STILL_ACTIVE};
};

IMPLEMENT_DYNAMIC(CWinThread, CObject)

CWinThread::CWinThread(AFX_THREADPROC proc, void* param) : m_pfnThreadProc(proc), m_pThreadParams(param) {}

CWinThread::~CWinThread()
{
    if (m_state && m_state->thread.joinable()) {
        if (m_state->thread.get_id() == std::this_thread::get_id())
            m_state->thread.detach();
        else
            m_state->thread.join();
    }
}

bool CWinThread::CreateThread(DWORD createFlags)
{
    if (m_state)
        return false;
    m_state = std::make_shared<State>();
    m_state->suspended = (createFlags & CREATE_SUSPENDED) != 0;
    m_state->thread = std::thread([this, state = m_state] {
        {
            std::unique_lock lock(state->mutex);
            state->resumed.wait(lock, [&] { return !state->suspended; });
        }
        Main();
    });
    return true;
}

void CWinThread::ResumeThread()
{
    if (!m_state)
        return;
    // Our own share of the state: a self-deleting thread may be gone with its
    // object as soon as the flag is down.
    const std::shared_ptr<State> state = m_state;
    {
        std::lock_guard lock(state->mutex);
        state->suspended = false;
    }
    state->resumed.notify_all();
}

void CWinThread::Main()
{
    std::shared_ptr<State> state = m_state;
    DWORD code;
    if (m_pfnThreadProc)
        code = m_pfnThreadProc(m_pThreadParams);
    else
        code = static_cast<DWORD>(InitInstance() ? Run() : ExitInstance());
    const bool autoDelete = m_bAutoDelete;
    if (autoDelete)
        delete this;
    state->exitCode = code;
}

bool CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_state)
        return false;
    m_state->queue.Post(MSG{message, wParam, lParam});
    return true;
}

void CWinThread::PostQuitMessage(int exitCode)
{
    PostThreadMessage(WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

bool CWinThread::GetExitCodeThread(DWORD& exitCode) const
{
    if (!m_state)
        return false;
    exitCode = m_state->exitCode;
    return true;
}

void CWinThread::Join()
{
    if (m_state && m_state->thread.joinable() && m_state->thread.get_id() != std::this_thread::get_id())
        m_state->thread.join();
}

bool CWinThread::InitInstance()
{
    return false;
}

int CWinThread::Run()
{
    MSG msg;
    for (;;) {
        if (m_timerPeriod.count() > 0 && !m_state->queue.WaitUntil(m_nextTick)) {
            m_nextTick += m_timerPeriod;
            OnThreadTimer(m_nTimerId);
            continue;
        }
        if (!m_state->queue.Get(msg))
            break;
        OnThreadMessage(msg);
    }
    m_quitCode = static_cast<int>(msg.wParam);
    return ExitInstance();
}

int CWinThread::ExitInstance()
{
    return m_quitCode;
}

bool CWinThread::OnThreadMessage(const MSG&)
{
    return false;
}

void CWinThread::SetThreadTimer(UINT id, unsigned milliseconds)
{
    m_nTimerId = id;
    m_timerPeriod = std::chrono::milliseconds(milliseconds);
    m_nextTick = std::chrono::steady_clock::now() + m_timerPeriod;
}

void CWinThread::KillThreadTimer()
{
    m_timerPeriod = std::chrono::milliseconds(0);
}

void CWinThread::OnThreadTimer(UINT) {}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int, unsigned, DWORD createFlags)
{
    auto* thread = new CWinThread(proc, param);
    thread->CreateThread(createFlags);
    return thread;
}
