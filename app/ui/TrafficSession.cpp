/*
 * Owns at most one traffic receiver and a timer that watches it. The menu command and the silence
 * check only announce a start or stop; OnStart and OnStop do the work and then have the position
 * and traffic state looked at again. Changes of the receiver go through SetReceiver, which keeps
 * the global pointer in step with the owned one.
 */
#include "TrafficSession.h"

#include "AppGlobals.h"
#include "NotifyCodes.h"
#include "WinApp.h"
#include "WindowTimers.h"
#include "ZaonXRX.h"

CTrafficSession::CTrafficSession(const CTrafficPrefs* prefs, CMovingMapCtrl* gps)
    : m_pPrefs(prefs), m_pGps(gps), m_pTimers(std::make_unique<CWindowTimers>([this](UINT) { OnTimer(); }))
{
}

CTrafficSession::~CTrafficSession()
{
    // Clears the global pointer too, which destroying the member alone would not do.
    SetReceiver(nullptr);
}

bool CTrafficSession::HasCommand(UINT id) const
{
    return id == kConnectCommand;
}

bool CTrafficSession::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() != kConnectCommand)
        return false;
    cmdUI.Enable(m_pPrefs != nullptr, "The preferences are still being read.");
    cmdUI.SetText(m_pReceiver && m_pReceiver->IsRunning() ? "&Disconnect" : "&Connect");
    return true;
}

bool CTrafficSession::OnCommand(UINT id)
{
    if (id != kConnectCommand)
        return false;
    // A receiver whose thread has stopped is removed, whatever the menu says.
    NotifyApplication(m_pReceiver ? NOTIFY_TRAFFIC_STOPPED : NOTIFY_TRAFFIC_STARTED);
    return true;
}

void CTrafficSession::SetReceiver(std::unique_ptr<CZaonXRX> receiver)
{
    m_pReceiver = std::move(receiver);
    g_pTrafficReceiver = m_pReceiver.get();
}

void CTrafficSession::OnStart()
{
    // A second start keeps the existing receiver and its timer, but the two notifications still go
    // out.
    if (!m_pReceiver && m_pPrefs) {
        SetReceiver(std::make_unique<CZaonXRX>(*m_pPrefs, m_pGps));
        m_pTimers->SetTimer(kCheckTimerId, kCheckPeriodMs);
    }
    NotifyApplication(NOTIFY_GPS_POSITION);
    NotifyApplication(NOTIFY_TRAFFIC_CHECK);
}

void CTrafficSession::OnStop()
{
    if (m_pReceiver) {
        m_pTimers->KillTimer(kCheckTimerId);
        SetReceiver(nullptr);
    }
    NotifyApplication(NOTIFY_GPS_POSITION);
    NotifyApplication(NOTIFY_TRAFFIC_CHECK);
}

void CTrafficSession::OnCheck()
{
    if (!m_pReceiver || !m_pReceiver->IsDataTimedOut())
        return;
    // Announced before the message box, which holds this call until the user answers.
    NotifyApplication(NOTIFY_TRAFFIC_STOPPED);
    AfxMessageBox("Connection to Zaon XRX traffic receiver lost.  Check connection.");
}

void CTrafficSession::OnTimer()
{
    // Once the receiver is gone or its thread has ended, the timer stops itself; a stopped
    // receiver stays owned until OnStop.
    if (m_pReceiver && m_pReceiver->IsRunning())
        OnCheck();
    else
        m_pTimers->KillTimer(kCheckTimerId);
}
