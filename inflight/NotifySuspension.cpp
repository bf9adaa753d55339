/*
 * Keeps two flags: Admit shuts and opens the gate on the dialog's codes and marks a route change
 * dropped meanwhile. TakeMissedRouteChange then reports several dropped changes as one.
 */
#include "NotifySuspension.h"

#include "NotifyCodes.h"

bool CNotifySuspension::Admit(int code)
{
    if (code == NOTIFY_MODAL_OPENED) {
        m_suspended = true;
        return false;
    }
    if (code == NOTIFY_MODAL_CLOSED) {
        m_suspended = false;
        return false;
    }
    if (m_suspended && code == NOTIFY_ROUTE_CHANGED)
        m_missedRouteChange = true;
    return !m_suspended;
}

bool CNotifySuspension::TakeMissedRouteChange()
{
    if (m_suspended || !m_missedRouteChange)
        return false;
    m_missedRouteChange = false;
    return true;
}
