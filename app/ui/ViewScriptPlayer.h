#pragma once
// Plays the loaded view script in the main view: once a second the current
// item's panel is shown, with its moving-map focus and zoom, when it differs
// from the panel on screen. The next left click anywhere stops playing.
// Configuring opens the "View Script" dialog over the loaded script.

#include "CommandTarget.h"
#include "ViewScriptCtrl.h"

#include <QObject>

#include <functional>
#include <memory>

class CMovingMapCtrl;
class CWindowTimers;

class CViewScriptPlayer : public QObject, public CCommandTarget {
public:
    static constexpr UINT kStartStopCommand = 32859;
    static constexpr UINT kConfigureCommand = 32858;
    static constexpr UINT kTimerId = 1004;
    static constexpr UINT kPeriodMs = 1000;

    // What playing needs of the view: the panel kind on screen, showing a
    // panel kind, and its own event handler for the zoom; the window the
    // script dialog opens over.
    struct SViewAccess {
        std::function<int()> shownPanel;
        std::function<void(int panel)> selectPanel;
        std::function<void(int code, void* data)> ownNotify;
        QWidget* window = nullptr;
    };

    CViewScriptPlayer(SViewAccess view, CMovingMapCtrl* gps);
    ~CViewScriptPlayer() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    CViewScriptCtrl& GetControl() { return m_ctrl; }
    bool IsPlaying() const { return m_bPlaying; }
    void Start();
    void Stop();
    // One second of playing; public so a test can tick it.
    void Step();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Configure();

    SViewAccess m_view;
    CMovingMapCtrl* m_pGps;
    CViewScriptCtrl m_ctrl;
    bool m_bPlaying = false;
    std::unique_ptr<CWindowTimers> m_pTimers;
};
