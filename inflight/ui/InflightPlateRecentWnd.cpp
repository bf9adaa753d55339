/*
 * Shows a list of recent plates and hands a tapped one to the owner. Row i stands for entry i of
 * the recent list, and the selection is turned back into a plate by that index alone. Fill
 * therefore runs again whenever the page or a plate is shown, to follow the list's new order.
 */
#include "InflightPlateRecentWnd.h"

#include "DetermineActiveWindow.h"
#include "CockpitWindowCodes.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "Plate.h"
#include "RecentIP.h"
#include "RecentIPList.h"
#include "Waypoint.h"

#include <QMetaObject>

namespace {

// A plate the navigation data did not place shows its own identifier.
std::string RowText(const CPlate& plate)
{
    const CWaypoint* airport = plate.GetAirport();
    return (airport ? airport->GetIdent() : plate.GetIdent()) + " (" + plate.GetTitle() + ")";
}

}  // namespace

CInflightPlateRecentWnd::CInflightPlateRecentWnd(QWidget* parent, const CRecentIPList* recent)
    : QWidget(parent), m_pRecent(recent), m_pList(new CInflightListCtrl(this, kListId))
{
    setObjectName("PlateRecentList");
    m_pList->SetColorScheme(0);
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) {
        const CPlate* plate = SelectedPlate();
        if (!plate)
            return;
        // Queued, so the tap's handler returns before the owner acts; showing a plate can bring
        // kPlateShown back here, and Fill then deletes the rows. The plate itself is captured,
        // since a row number could mean another entry by then.
        QMetaObject::invokeMethod(
            this, [this, plate] {
                if (m_onShowPlate)
                    m_onShowPlate(plate);
            },
            Qt::QueuedConnection);
    });
    Fill();
}

void CInflightPlateRecentWnd::Fill()
{
    m_pList->DeleteAllItems();
    for (int i = 0; m_pRecent && i < m_pRecent->GetSize(); ++i) {
        // An entry without a plate still gets a blank row, or the rows after it would no longer
        // match their entries.
        if (const CPlate* plate = m_pRecent->GetEntry(i)->GetPlate())
            m_pList->InsertItem(RowText(*plate), nullptr, 0, false, 0);
        else
            m_pList->InsertItem("", nullptr, 0, false, 0);
    }
    m_pList->RecalcLayout();
    m_pList->SetSelectedIndex(0);
}

const CPlate* CInflightPlateRecentWnd::SelectedPlate() const
{
    const int selected = m_pList->GetSelectedIndex();
    // The recent list may have changed since the last Fill, so the row is checked against its
    // present size.
    if (!m_pRecent || selected < 0 || selected >= m_pRecent->GetSize())
        return nullptr;
    return m_pRecent->GetEntry(selected)->GetPlate();
}

const CWaypoint* CInflightPlateRecentWnd::GetSelectedAirport() const
{
    const CPlate* plate = SelectedPlate();
    return plate ? plate->GetAirport() : nullptr;
}

void CInflightPlateRecentWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case inflight::kActiveWindowProbe:
        if (auto* probe = static_cast<CDetermineActiveWindow*>(data)) {
            probe->Answer(static_cast<const void*>(this));
            probe->Answer(static_cast<const void*>(m_pList));
        }
        break;
    case inflight::kPageShown:
    case inflight::kPlateShown:
        Fill();
        break;
    default:
        break;
    }
}

void CInflightPlateRecentWnd::resizeEvent(QResizeEvent*)
{
    m_pList->setGeometry(rect());
}
