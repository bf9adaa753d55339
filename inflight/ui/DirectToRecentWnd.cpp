/*
 * Copies the recent points into entries of its own and shows one row for each, in the same order,
 * so a row number is also an index into the entries. The choice is read back through that index
 * and leaves as a fresh copy, either to a caller or into the status passed along when the page is
 * left.
 */
#include "DirectToRecentWnd.h"

#include "CoreList.h"
#include "DirectToPrefs.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightStatus.h"
#include "Waypoint.h"

CDirectToRecentWnd::CDirectToRecentWnd(QWidget* parent, const CDirectToPrefs* recent) : CTileDialog(parent)
{
    setObjectName("DirectToRecentWnd");
    m_pList = new CInflightListCtrl(this, kListId);
    SetPointColumns(*m_pList);
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) {
        if (m_pList->GetSelectedIndex() >= 0 && m_onSelectionChanged)
            m_onSelectionChanged();
    });
    // Runs once, while m_entries is still empty; that is what makes row i stand for entry i.
    FillList(recent);
}

CDirectToRecentWnd::~CDirectToRecentWnd() = default;

void CDirectToRecentWnd::FillList(const CDirectToPrefs* recent)
{
    m_pList->DeleteAllItems();
    const int count = recent ? recent->GetList()->GetSize() : 0;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<CWaypoint>();
        entry->CopyFrom(*static_cast<const CWaypoint*>(recent->GetList()->GetAt(i)));
        AddPointRow(*m_pList, m_icons, *entry, 3);
        m_pList->SetItemText(i, 2, entry->GetName());
        m_entries.push_back(std::move(entry));
    }
    m_pList->RecalcLayout();
    if (count > 0)
        m_pList->SetSelectedIndex(0);
}

void CDirectToRecentWnd::OnAppNotify(int code, void* data)
{
    if (code != inflight::kPageLeft || !data)
        return;
    // With no row chosen the status keeps the waypoint it already had.
    if (const std::unique_ptr<CWaypoint> chosen = GetSelectedCopy())
        static_cast<CInflightStatus*>(data)->SetWaypoint(chosen.get());
}

std::unique_ptr<CWaypoint> CDirectToRecentWnd::GetSelectedCopy() const
{
    const int row = m_pList->GetSelectedIndex();
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return nullptr;
    auto copy = std::make_unique<CWaypoint>();
    copy->CopyFrom(*m_entries[static_cast<std::size_t>(row)]);
    return copy;
}

void CDirectToRecentWnd::resizeEvent(QResizeEvent*)
{
    m_pList->setGeometry(rect());
}
