/*
 * Builds the cockpit menu from a table of button groups and turns each press into notices to the
 * application or calls to its owner. The constructor creates the buttons once and wires them, and
 * the separate Close Menu button, to OnCommand. That method runs one of the SActions callbacks,
 * any of which may be empty, or looks the id up in a table of plain window requests. OnCommand
 * never hides the menu itself: it sends a notice, and the widget's visibility changes through
 * Show.
 */
#include "InflightMainMenuDlg.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "InflightCodes.h"
#include "InflightModalCodes.h"
#include "NotifyCodes.h"

#include <utility>

namespace {

// One button: the id is what OnCommand receives, and an empty line2 means a caption of one line.
struct SMenuButton {
    int id;
    const char* line1;
    const char* line2;
};

constexpr int kGroupSpacer = 5;

// The groups of the menu, a spacer between them.
const std::vector<std::vector<SMenuButton>> kGroups{
    {{CInflightMainMenuDlg::kLoad, "Load", "Flight Plan"},
     {CInflightMainMenuDlg::kSave, "Save", "Flight Plan"},
     {CInflightMainMenuDlg::kReverseRoute, "Reverse Route", ""},
     {CInflightMainMenuDlg::kClearRoute, "Clear Route", ""}},
    {{CInflightMainMenuDlg::kSetAltitude, "Set Desired", "Altitude"},
     {CInflightMainMenuDlg::kSelectSid, "Select SID", ""},
     {CInflightMainMenuDlg::kSelectStar, "Select STAR", ""}},
    {{CInflightMainMenuDlg::kGpsStatus, "GPS Status", ""},
     {CInflightMainMenuDlg::kWeatherStatus, "Weather Status", ""},
     {CInflightMainMenuDlg::kTrafficStatus, "Traffic", "Status"}},
    {{CInflightMainMenuDlg::kConfigurePage, "Configure Page", ""},
     {CInflightMainMenuDlg::kPreferences, "Preferences", ""}},
    {{CInflightMainMenuDlg::kExit, "Exit", "InFlight"}},
};

// The buttons that only ask the cockpit for a window, and what they send.
constexpr std::pair<int, int> kWindowRequests[] = {
    {CInflightMainMenuDlg::kSelectSid, inflight::kSelectSid},
    {CInflightMainMenuDlg::kSelectStar, inflight::kSelectStar},
    {CInflightMainMenuDlg::kGpsStatus, inflight::kOpenGpsStatus},
    {CInflightMainMenuDlg::kWeatherStatus, inflight::kOpenWeatherStatus},
    {CInflightMainMenuDlg::kTrafficStatus, inflight::kOpenTrafficView},
    {CInflightMainMenuDlg::kConfigurePage, inflight::kConfigurePage},
};

}  // namespace

CInflightMainMenuDlg::CInflightMainMenuDlg(QWidget* parent, SActions actions)
    : CBaseStatusWnd(parent), m_actions(std::move(actions)), m_pClose(new CButtonEx(this, kCloseMenu))
{
    setObjectName("MainMenuWnd");
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        for (const SMenuButton& button : kGroups[group])
            AddButton(button.id, button.line1, button.line2);
        // Spacers go only between groups, so the five groups get four and none follows Exit.
        if (group + 1 < kGroups.size())
            AddSpacer(kGroupSpacer);
    }
    SetCommandHandler([this](int id) { OnCommand(id); });
    m_pClose->SetButtonImage(kCloseMenu, "ifbuttonwide3.png");
    m_pClose->SetButtonCaption(kCloseMenu, 0xFFFFFF, "Close Menu", 40);
    // The close button is a control of its own, outside the AddButton rows, so it needs its own
    // handler to reach OnCommand.
    m_pClose->SetCommandHandler([this](int id) { OnCommand(id); });
    m_pClose->setObjectName("Close Menu");
    // An explicit hide keeps Qt from showing this child along with its parent, and it agrees with
    // m_shown starting as false.
    hide();
}

CInflightMainMenuDlg::~CInflightMainMenuDlg() = default;

void CInflightMainMenuDlg::Show(bool visible)
{
    // m_shown holds the requested state, which can differ from isVisible() while the parent is
    // hidden. A repeated request does nothing, not even raise the menu.
    if (visible == m_shown)
        return;
    m_shown = visible;
    setVisible(visible);
    if (visible)
        raise();
}

void CInflightMainMenuDlg::OnCommand(int id)
{
    switch (id) {
    case kLoad:
    case kSave:
    case kReverseRoute:
    case kClearRoute:
        NotifyApp(inflight::kCloseMenus);
        if (m_actions.document)
            m_actions.document(id);
        break;
    case kSetAltitude:
        // The opened and closed notices bracket the call and must stay paired, so both go out even
        // without a callback.
        NotifyApp(NOTIFY_MODAL_OPENED);
        NotifyApp(inflight::kCloseMenus);
        if (m_actions.setAltitude)
            m_actions.setAltitude();
        NotifyApp(NOTIFY_MODAL_CLOSED);
        break;
    case kExit:
        // The question comes first, so the pilot is asked even when no exit callback is set. On a
        // refusal nothing is sent from here.
        if (ConfirmLeavingInflight() && m_actions.exit)
            m_actions.exit();
        break;
    case kPreferences:
        NotifyApp(inflight::kCloseMenus);
        if (m_actions.preferences)
            m_actions.preferences();
        NotifyApp(inflight::kRelayout);
        break;
    case kCloseMenu:
        NotifyApp(inflight::kCloseMenus);
        break;
    default:
        // The button ids in the table are distinct, so at most one code is sent; an id that is not
        // listed is ignored.
        for (const auto& [button, code] : kWindowRequests) {
            if (button == id)
                NotifyApp(code);
        }
        break;
    }
}

void CInflightMainMenuDlg::resizeEvent(QResizeEvent*)
{
    // The bottom row is kept free of menu buttons because the close button takes it at full width.
    RecalcButtons(height() - kRowHeight);
    m_pClose->setGeometry(0, height() - kRowHeight, width(), kRowHeight);
}
