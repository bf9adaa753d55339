/*
 * Runs a view script against the main view. Start rewinds the controller, shows the first item at
 * once and sets a one-second timer; each tick calls Step, which shows the current item's panel if
 * needed and then advances the controller. While playing, an event filter on the whole application
 * waits for a left click to call Stop. Configuring is refused during play, because the script is
 * then lent to the dialog.
 */
#include "ViewScriptPlayer.h"

#include "CmdUI.h"
#include "IMessageBox.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "ShellGlobals.h"
#include "TabConfigObject.h"
#include "ViewScriptDlg.h"
#include "ViewScriptItem.h"
#include "ViewScriptItemDlg.h"
#include "ViewScriptList.h"
#include "WinApp.h"
#include "WindowTimers.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdint>

namespace {

// The moving-map mode an item's focus asks for.
int MovingModeOf(int focus)
{
    switch (focus) {
    case CViewScriptItem::FocusMovingMap:
        return CMovingMapCtrl::ModeMovingMap;
    case CViewScriptItem::FocusMovingAircraft:
        return CMovingMapCtrl::ModeMovingAircraft;
    // Also catches focus numbers that match no known mode.
    default:
        return CMovingMapCtrl::ModeOff;
    }
}

// The zoom event of a panel kind; 0 for kinds without a zoom choice.
int ZoomCodeOf(int panel)
{
    switch (panel) {
    case PANEL_CHART:
        return NOTIFY_CHART_ZOOM;
    case PANEL_APPROACHES:
        return NOTIFY_APPROACH_ZOOM;
    case PANEL_RASTER_CHARTS:
        return NOTIFY_RASTER_ZOOM;
    default:
        return 0;
    }
}

} // namespace

CViewScriptPlayer::CViewScriptPlayer(SViewAccess view, CMovingMapCtrl* gps)
    : m_view(std::move(view)), m_pGps(gps), m_pTimers(std::make_unique<CWindowTimers>([this](UINT) { Step(); }))
{
}

CViewScriptPlayer::~CViewScriptPlayer()
{
    // Ends the timer and takes the event filter off the application before the members go.
    Stop();
}

bool CViewScriptPlayer::HasCommand(UINT id) const
{
    return id == kStartStopCommand || id == kConfigureCommand;
}

bool CViewScriptPlayer::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() == kConfigureCommand) {
        cmdUI.Enable(!m_bPlaying, "A view script is playing: stop it first (View Script Stop, or a click).");
        return true;
    }
    if (cmdUI.GetID() != kStartStopCommand)
        return false;
    cmdUI.SetCheck(m_bPlaying ? 1 : 0);
    cmdUI.SetText(m_bPlaying ? "View Scr&ipt Stop" : "View Scr&ipt Start");
    return true;
}

bool CViewScriptPlayer::OnCommand(UINT id)
{
    if (id == kConfigureCommand) {
        // The command counts as handled even when play blocks it.
        if (!m_bPlaying)
            Configure();
        return true;
    }
    if (id != kStartStopCommand)
        return false;
    if (!m_ctrl.GetScript()) {
        if (CWinApp* app = CWinApp::GetApp())
            app->GetMessageBox().Show("No View Script is loaded.\nUse 'View Script Config...' to load a View Script",
                                      "View Script", MB_ICONERROR);
        return true;
    }
    if (m_bPlaying)
        Stop();
    else
        Start();
    return true;
}

void CViewScriptPlayer::Configure()
{
    CViewScriptDlg dialog(std::unique_ptr<CViewScriptList>(m_ctrl.GetScript()), ShellGlobals().documentsFolder,
                          m_view.window);
    // The dialog owns the script from here and may free or replace it, so the controller must not
    // keep the pointer. Afterwards it gets whatever the dialog holds, null after Cancel.
    m_ctrl.SetScript(nullptr);
    dialog.DoModal();
    m_ctrl.SetScript(dialog.TakeScript().release());
}

void CViewScriptPlayer::Start()
{
    m_bPlaying = true;
    // Reset comes before Step, so that the first item is shown now and not a second later.
    m_ctrl.Reset();
    Step();
    m_pTimers->SetTimer(kTimerId, kPeriodMs);
    qApp->installEventFilter(this);
}

void CViewScriptPlayer::Stop()
{
    // Makes a repeated call do nothing, as when the destructor runs after a click has already
    // stopped play.
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_pTimers->KillTimer(kTimerId);
    qApp->removeEventFilter(this);
}

void CViewScriptPlayer::Step()
{
    if (const CViewScriptItem* item = m_ctrl.CurrentItem()) {
        const int panel = item->m_nTabId;
        // Acts when an item begins, or when another panel is on screen: if the user changes tabs
        // during play, the next tick brings the item's panel back.
        if (m_ctrl.GetElapsed() == 0 || m_view.shownPanel() != panel) {
            m_view.selectPanel(panel);
            if (ZoomCodeOf(panel) != 0) {
                if (m_pGps)
                    m_pGps->SetMovingMode(MovingModeOf(item->m_nFocus));
                if (IApplication* app = AfxGetApp())
                    app->Notify(NOTIFY_MOVING_MAP_MODE, nullptr);
                // A script file may name any number: only a choice the tab
                // offers is passed on, so a map never takes a level it has not.
                const int choices = static_cast<int>(CViewScriptItemDlg::ZoomChoices(panel).size());
                // Raster Charts has five choices, so 0 to 4 pass and 5 is left out. The index
                // travels in the pointer value itself and is not an address.
                if (item->m_nZoom >= 0 && item->m_nZoom < choices)
                    m_view.ownNotify(ZoomCodeOf(panel),
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(item->m_nZoom)));
            }
        }
    }
    // Comes last, so that the step above still sees an elapsed time of 0 for a new item.
    m_ctrl.Tick();
}

bool CViewScriptPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Stop();
    // The click is not swallowed: it stops play and still reaches the widget under it.
    return QObject::eventFilter(watched, event);
}
