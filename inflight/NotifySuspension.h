#pragma once
// The in-flight window's gate for application notifications: while a dialog
// of the application is open over in-flight mode (221 to 222) the pages hear
// nothing, but a route change made meanwhile is kept and handed on when the
// dialog closes, so no page goes on showing the old route.

class CNotifySuspension {
public:
    // True when the code is to be handed on now. 221 and 222 themselves are
    // never handed on.
    bool Admit(int code);
    // After 222: true once when a route change arrived while suspended.
    bool TakeMissedRouteChange();
    bool IsSuspended() const { return m_suspended; }

private:
    bool m_suspended = false;
    bool m_missedRouteChange = false;
};
