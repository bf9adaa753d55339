#include "DuatsSessionDriver.h"

#include "ProcessCommands.h"
#include "WinApp.h"

CDuatsSessionDriver::CDuatsSessionDriver(SHooks hooks, ClockSource clock)
    : m_hooks(std::move(hooks)), m_clock(std::move(clock))
{
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
}

CDuatsSessionDriver::~CDuatsSessionDriver()
{
    if (m_pSession && m_bOwnsRequests)
        m_pSession->DeleteRequests();
}

void CDuatsSessionDriver::Start(std::unique_ptr<CProcessCommands> session, bool ownsRequests)
{
    m_pSession = std::move(session);
    m_bOwnsRequests = ownsRequests;
    m_bNoStallCheck = false;
    m_nLastStep = -1;
    m_stepTime = m_clock();
    m_strLastStatus.clear();
    if (m_hooks.running)
        m_hooks.running(true);
    m_timer.start();
}

void CDuatsSessionDriver::Cancel()
{
    if (m_pSession)
        m_pSession->SetAborted(true);
}

void CDuatsSessionDriver::Tick()
{
    if (!m_pSession)
        return;
    bool finished = false;
    try {
        finished = m_pSession->ProcessInput();
    } catch (...) {
        // The session is left as it stands; no more ticks reach it.
        m_timer.stop();
        AfxMessageBox("Unhandled Exception", MB_OK | MB_ICONWARNING);
        return;
    }
    if (finished || m_pSession->IsAborted()) {
        End();
        return;
    }
    if (!m_bNoStallCheck)
        CheckStall();
    if (m_pSession->GetStatusText() != m_strLastStatus) {
        m_strLastStatus = m_pSession->GetStatusText();
        if (m_hooks.status)
            m_hooks.status(m_strLastStatus);
    }
}

void CDuatsSessionDriver::CheckStall()
{
    // Once the pilot has the line, silence is the pilot's.
    if (m_pSession->IsInteractive()) {
        m_bNoStallCheck = true;
        return;
    }
    const std::time_t now = m_clock();
    if (m_pSession->GetCurrentStep() != m_nLastStep) {
        m_nLastStep = m_pSession->GetCurrentStep();
        m_stepTime = now;
    }
    if (now - m_stepTime >= kStallSeconds)
        m_pSession->SetAborted(true);
}

void CDuatsSessionDriver::End()
{
    m_timer.stop();
    std::unique_ptr<CProcessCommands> session = std::move(m_pSession);
    if (!session->SaveCapture())
        AfxMessageBox("The briefing could not be saved to " + session->GetBriefingFile() + ".", MB_OK);
    if (m_hooks.running)
        m_hooks.running(false);
    if (m_hooks.status)
        m_hooks.status(session->GetStatusText());
    const std::vector<std::string> failures = session->GetFailures();
    if (!failures.empty()) {
        std::string text = "DUATS did not take these requests:";
        for (const std::string& failure : failures)
            text += "\n" + failure;
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    if (m_hooks.ended)
        m_hooks.ended(*session);
    if (m_bOwnsRequests)
        session->DeleteRequests();
}
