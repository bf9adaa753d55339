/*
 * Decides when the trip and chart commands are available and carries them out. Edits work directly
 * on the shared trip, which may be null, and are followed by a route-changed notification. The
 * NEXRAD images are owned here, and whether they exist doubles as the on or off state of their
 * command.
 */
#include "TripCommands.h"

#include "EntireRouteList.h"
#include "NexradData.h"
#include "NotifyCodes.h"
#include "SelectNexradDlg.h"
#include "TabConfigObject.h"
#include "TripEdits.h"
#include "WinApp.h"

CTripCommands::CTripCommands(CEntireRouteList* trip, std::string dataRoot, STabSelection selection, QWidget* parent)
    : m_pTrip(trip), m_strDataRoot(std::move(dataRoot)), m_selection(std::move(selection)), m_pParent(parent)
{
}

CTripCommands::~CTripCommands() = default;

bool CTripCommands::HasCommand(UINT id) const
{
    return id == kDeleteCommand || id == kSelectAllCommand || id == kLandAtCommand || id == kShowNexradCommand ||
           id == kUseWindsCommand;
}

bool CTripCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    // Both callbacks are asked on each update, so the answer follows the current tab. They are
    // called without a test, so the creator must supply both.
    const int index = m_selection.index();
    const int panel = m_selection.panel();
    switch (cmdUI.GetID()) {
    case kDeleteCommand:
        // The trip is tested first because CTripEdits takes a reference and cannot be made from
        // null.
        cmdUI.Enable(m_pTrip && (panel == PANEL_CHART || panel == PANEL_RASTER_CHARTS) && CTripEdits(*m_pTrip).HasSelection(),
                     "Select points of the route on the Chart or Raster Charts tab first.");
        break;
    case kSelectAllCommand:
        cmdUI.Enable(m_pTrip && (index == 0 || index == 4) && m_pTrip->GetSize() > 0,
                     "Only on the Chart or Raster Charts tab, for a route with points.");
        break;
    case kLandAtCommand: {
        const auto choice = m_pTrip ? CTripEdits(*m_pTrip).GetLandAtChoice() : CTripEdits::LandAtChoice::None;
        cmdUI.Enable(choice != CTripEdits::LandAtChoice::None, "Select one point of the route between its ends first.");
        // Without a usable choice the item is greyed and its text is left alone.
        if (choice != CTripEdits::LandAtChoice::None)
            cmdUI.SetText(choice == CTripEdits::LandAtChoice::DontLand ? "Don't Land" : "Land");
        break;
    }
    case kUseWindsCommand:
        cmdUI.Enable(m_pTrip != nullptr, "The route is still being made.");
        cmdUI.SetCheck(m_pTrip && m_pTrip->GetUseWinds() ? 1 : 0);
        break;
    // HasCommand has turned away foreign ids, so only Show Nexrad arrives here.
    default:
        cmdUI.Enable(index == 0, "Only on the Chart tab.");
        break;
    }
    return true;
}

bool CTripCommands::OnCommand(UINT id)
{
    switch (id) {
    case kDeleteCommand:
        OnEditDelete();
        return true;
    case kSelectAllCommand:
        if (m_pTrip) {
            CTripEdits(*m_pTrip).SelectAll();
            NotifyApplication(NOTIFY_ROUTE_CHANGED);
        }
        // True says that the command belongs here, even when there was no trip to change; false is
        // kept for foreign ids.
        return true;
    case kLandAtCommand:
        OnLandAt();
        return true;
    case kShowNexradCommand:
        OnShowNexrad();
        return true;
    case kUseWindsCommand:
        // The route change has the log computed again the chosen way.
        if (m_pTrip) {
            m_pTrip->SetUseWinds(!m_pTrip->GetUseWinds());
            NotifyApplication(NOTIFY_ROUTE_CHANGED);
        }
        return true;
    default:
        return false;
    }
}

void CTripCommands::OnEditDelete()
{
    if (!m_pTrip)
        return;
    CTripEdits(*m_pTrip).DeleteSelected();
    // Sent whether or not anything was selected, unlike Land At, which announces a change only
    // when ToggleLandAt reports one.
    NotifyApplication(NOTIFY_ROUTE_CHANGED);
}

void CTripCommands::OnLandAt()
{
    if (m_pTrip && CTripEdits(*m_pTrip).ToggleLandAt())
        NotifyApplication(NOTIFY_ROUTE_CHANGED);
}

void CTripCommands::OnShowNexrad()
{
    if (m_pNexrad) {
        // The null goes out while the images still exist, so that windows can let go of their
        // pointer before reset deletes them.
        NotifyApplication(NOTIFY_SHOW_NEXRAD, nullptr);
        m_pNexrad.reset();
        return;
    }
    CSelectNexradDlg dialog(m_strDataRoot, m_pParent);
    // Cancelling leaves the chart as it was, with no images owned, so the next use of the command
    // asks again.
    if (dialog.DoModal() != IDOK)
        return;
    m_pNexrad = std::make_unique<CNexradData>(m_strDataRoot, dialog.GetSelectedFolder());
    // Receivers only borrow this pointer; the images live until the command is used again or this
    // object is destroyed.
    NotifyApplication(NOTIFY_SHOW_NEXRAD, m_pNexrad.get());
}
