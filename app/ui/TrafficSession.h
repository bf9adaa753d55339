#pragma once
// The Traffic menu's work for the main view: the traffic receiver is made
// from the traffic preferences on start (694) and deleted on stop (695);
// while its thread runs it is checked each second (693), and a receiver that
// has gone silent is stopped and reported.

#include "CommandTarget.h"

#include <memory>

class CMovingMapCtrl;
class CTrafficPrefs;
class CWindowTimers;
class CZaonXRX;

class CTrafficSession : public CCommandTarget {
public:
    static constexpr UINT kConnectCommand = 32895;
    static constexpr UINT kCheckTimerId = 1010;
    static constexpr UINT kCheckPeriodMs = 1000;

    // Without preferences the command is greyed; gps, when given, adds the
    // aircraft's fix to the receiver's text log.
    CTrafficSession(const CTrafficPrefs* prefs, CMovingMapCtrl* gps);
    // The receiver's thread ends with the session.
    ~CTrafficSession() override;
    CTrafficSession(const CTrafficSession&) = delete;
    CTrafficSession& operator=(const CTrafficSession&) = delete;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // The events 694, 695 and 693.
    void OnStart();
    void OnStop();
    void OnCheck();
    void OnTimer();

    CZaonXRX* GetReceiver() const { return m_pReceiver.get(); }

private:
    void SetReceiver(std::unique_ptr<CZaonXRX> receiver);

    const CTrafficPrefs* m_pPrefs;
    CMovingMapCtrl* m_pGps;
    std::unique_ptr<CZaonXRX> m_pReceiver;
    std::unique_ptr<CWindowTimers> m_pTimers;
};
