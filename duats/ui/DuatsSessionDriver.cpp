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
    if (m_pSession && m_bWithPilot && m_hooks.pilot)
        m_hooks.pilot(nullptr);
    if (m_pSession && m_bOwnsRequests)
        m_pSession->DeleteRequests();
}

void CDuatsSessionDriver::Start(std::unique_ptr<CProcessCommands> session, bool ownsRequests)
{
    m_pSession = std::move(session);
    m_bOwnsRequests = ownsRequests;
    m_bWithPilot = false;
    m_bPilotsSession = m_pSession->IsInteractive();
    m_nLastTraffic = 0;
    m_lastTrafficTime = m_clock();
    m_nShownReceived = 0;
    if (m_hooks.running)
        m_hooks.running(true);
    // An interactive log-on is the pilot's from the start.
    HandToPilot();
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
    ShowCapture();
    HandToPilot();
    CheckStall();
}

void CDuatsSessionDriver::ShowCapture()
{
    // Only bytes from the host change its text, but not always its length:
    // an echo may overwrite a character, and a full capture drops its oldest
    // text as it takes the newest.
    if (m_pSession->GetReceivedTotal() == m_nShownReceived)
        return;
    m_nShownReceived = m_pSession->GetReceivedTotal();
    if (m_hooks.capture)
        m_hooks.capture(m_pSession->GetCaptureText());
}

void CDuatsSessionDriver::HandToPilot()
{
    const bool interactive = m_pSession->IsInteractive();
    if (interactive == m_bWithPilot)
        return;
    m_bWithPilot = interactive;
    // The watch starts afresh when the line changes hands.
    m_lastTrafficTime = m_clock();
    if (m_hooks.pilot)
        m_hooks.pilot(interactive ? m_pSession.get() : nullptr);
}

void CDuatsSessionDriver::CheckStall()
{
    // The pilot who logged on to talk to the host has the line as long as
    // they like. A step of the script that hands the pilot the line still
    // awaits the host's next prompt: when neither the host nor the pilot says
    // anything, nothing will come of the session.
    if (m_bWithPilot && m_bPilotsSession)
        return;
    const std::time_t now = m_clock();
    const long long traffic = m_pSession->GetReceivedTotal() + m_pSession->GetSentTotal();
    // A modem's dial has its own limit.
    if (traffic != m_nLastTraffic || m_pSession->IsConnecting()) {
        m_nLastTraffic = traffic;
        m_lastTrafficTime = now;
    }
    if (now - m_lastTrafficTime < kStallSeconds)
        return;
    const std::string silent = m_bWithPilot ? "Neither the DUATS host nor the pilot sent anything"
                                            : "The DUATS host sent nothing";
    m_pSession->Abort(silent + " for " + std::to_string(kStallSeconds) + " seconds, so the session was ended.");
}

void CDuatsSessionDriver::End()
{
    m_timer.stop();
    std::unique_ptr<CProcessCommands> session = std::move(m_pSession);
    // No key of the pilot's reaches a session that is going.
    m_bWithPilot = false;
    if (m_hooks.pilot)
        m_hooks.pilot(nullptr);
    if (session->HasBriefing() && !session->SaveCapture())
        AfxMessageBox("The briefing could not be saved to " + session->GetBriefingFile() + ".", MB_OK);
    if (m_hooks.running)
        m_hooks.running(false);
    if (m_hooks.capture)
        m_hooks.capture(session->GetCaptureText());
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
