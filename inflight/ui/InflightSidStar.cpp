/*
 * Lets the pilot choose or clear the first leg's departure or arrival procedure. A notification
 * picks the mode, Fill rebuilds the rows from the procedure lists, and a tap writes the choice to
 * the trip. The names are fetched anew on each fill and tap, so nothing is remembered but the mode
 * and the rows.
 */
#include "InflightSidStar.h"

#include "CockpitMessages.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "EntireRouteList.h"
#include "InflightListCtrl.h"
#include "NotifyCodes.h"
#include "RouteList.h"
#include "SidStarList.h"

#include <algorithm>

namespace {

constexpr int kProcedureChosen = 701;

CRouteList* FirstLeg()
{
    // Leg 0 is also the one OnRowTapped writes to, so the checked row and the change concern the
    // same leg.
    CEntireRouteList* trip = CockpitSources().trip;
    return trip ? trip->GetLegAt(0) : nullptr;
}

}  // namespace

CInflightSidStar::CInflightSidStar(QWidget* parent) : CTileDialog(parent)
{
    setObjectName("InflightSIDSTAR");
    m_pList = new CInflightListCtrl(this, kListId);
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) { OnRowTapped(m_pList->GetSelectedIndex()); });
}

void CInflightSidStar::OnAppNotify(int code, void*)
{
    // A route change refills only a list that has rows. Fill inserts at least the "No ..." row, so
    // an empty list means no mode has been asked for yet.
    if (code == inflight::kSelectSid)
        Fill(true);
    else if (code == inflight::kSelectStar)
        Fill(false);
    // The trip changed (a direct-to, a plan made elsewhere): the rows are
    // the procedures of its airport now.
    else if (code == NOTIFY_ROUTE_CHANGED && m_pList->GetItemCount() > 0)
        Fill(m_sids);
}

std::vector<std::string> CInflightSidStar::ProcedureNames() const
{
    const CRouteList* leg = FirstLeg();
    const CSidStarList* procedures = m_sids ? theSIDList.load() : theSTARList.load();
    if (!leg || !procedures)
        return {};
    return procedures->GetProcedureNames(m_sids ? leg->GetDepartureIdent() : leg->GetDestinationIdent());
}

void CInflightSidStar::Fill(bool sids)
{
    // Set before anything else because ProcedureNames reads the mode from the member.
    m_sids = sids;
    m_pList->DeleteAllItems();
    const CRouteList* leg = FirstLeg();
    const std::string current = !leg ? std::string() : sids ? leg->GetSidName() : leg->GetStarName();
    CInflightListItem* none = m_pList->InsertItem(sids ? "No SID Selected" : "No STAR Selected", nullptr, 0, false, 0);
    // Also checked when there is no leg, as the current name is then empty.
    none->m_checkMark = current.empty();
    // If the leg's procedure is not among the airport's names, no row is checked.
    for (const std::string& name : ProcedureNames())
        m_pList->InsertItem(name, nullptr, 0, false, 0)->m_checkMark = name == current;
    m_pList->RecalcLayout();
}

void CInflightSidStar::OnRowTapped(int row)
{
    CEntireRouteList* trip = CockpitSources().trip;
    const CEntireRouteList::Procedure procedure =
        m_sids ? CEntireRouteList::Procedure::Sid : CEntireRouteList::Procedure::Star;
    // Row 0 is the "No ..." row; the empty name clears the procedure.
    if (trip && row == 0) {
        trip->SetLegProcedure(0, procedure, std::string());
        NotifyApp(NOTIFY_ROUTE_CHANGED);
    } else if (trip && row > 0) {
        // Only the procedure the row names, and only while the airport has
        // it: a trip changed since the rows were made sets nothing.
        const std::vector<std::string> names = ProcedureNames();
        const CInflightListItem* tapped = m_pList->GetItem(row);
        const std::string name = tapped ? tapped->GetText(0) : std::string();
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            trip->SetLegProcedure(0, procedure, name);
            NotifyApp(NOTIFY_ROUTE_CHANGED);
        }
    }
    // Sent after every tap, even when the trip was left unchanged.
    NotifyApp(kProcedureChosen);
    // The check moves to the choice.
    Fill(m_sids);
}

void CInflightSidStar::resizeEvent(QResizeEvent*)
{
    m_pList->setGeometry(rect());
}
