/*
 * Turns typed or preset text into a list of matching points and hands out the chosen one. Text
 * reaches Search through the keyboard's change handler, or directly when the field already holds
 * it; Search replaces the results, rebuilds the rows and then tells the selection handler. Rows
 * and results share their index, which is how a selected row is turned back into a point. The
 * page's notifications preset the text on entry and take the chosen point on leaving.
 */
#include "DirectToWnd.h"

#include "CockpitMessages.h"
#include "CockpitWindowCodes.h"
#include "DirectToSearch.h"
#include "InFlightKeyboard.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightStatus.h"
#include "NotifyCodes.h"
#include "Waypoint.h"

#include <QLineEdit>

CDirectToWnd::CDirectToWnd(QWidget* parent) : CTileDialog(parent)
{
    setObjectName("DirectToWnd");
    m_pList = new CInflightListCtrl(this, kListId);
    SetPointColumns(*m_pList);
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) {
        if (m_pList->GetSelectedIndex() >= 0 && m_onSelectionChanged)
            m_onSelectionChanged();
    });
    m_pKeyboard = new CInFlightKeyboard(this);
    m_pKeyboard->setObjectName("KeyboardWnd");
    m_pKeyboard->SetChangeHandler([this] { Search(m_pKeyboard->GetText()); });
}

CDirectToWnd::~CDirectToWnd()
{
    m_results.DeleteAll();
}

void CDirectToWnd::SetTarget(const CWaypoint* target)
{
    // Noted before the text is set, because SetText searches at once and FillList uses this
    // identifier to pick the row to select.
    m_targetIdent = target->GetIdent();
    SetText(target->GetIdent());
}

void CDirectToWnd::StartEdit(const CWaypoint& point)
{
    // Set only here; until then CommitSelection does nothing, so the same window can serve as a
    // plain search.
    m_edit = true;
    SetTarget(&point);
}

void CDirectToWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case inflight::kDirectToText:
        if (data)
            SetText(*static_cast<const std::string*>(data));
        break;
    case inflight::kEditPoint:
        if (data)
            StartEdit(*static_cast<const CWaypoint*>(data));
        break;
    case inflight::kDirectToTarget:
        if (data)
            SetTarget(static_cast<const CWaypoint*>(data));
        break;
    case inflight::kPageShown:
        if (const auto* status = static_cast<const CInflightStatus*>(data); status && status->GetWaypoint()) {
            SetTarget(status->GetWaypoint());
        } else {
            // Empty text still runs a search, so the rows of an earlier showing are replaced.
            SetText("");
        }
        break;
    case inflight::kPageLeft:
        if (auto* status = static_cast<CInflightStatus*>(data)) {
            // With nothing chosen, the status keeps the waypoint it came with.
            if (const std::unique_ptr<CWaypoint> chosen = GetSelectedCopy())
                status->SetWaypoint(chosen.get());
        }
        break;
    default:
        break;
    }
}

void CDirectToWnd::SetText(const std::string& text)
{
    if (m_pKeyboard->GetText() == text)
        Search(text);   // the field hears no change, but the search is asked for
    else
        m_pKeyboard->SetText(text);
    // The identifier shown is there to be read: the first letter typed
    // starts the new one instead of running on after it.
    m_pKeyboard->GetEdit()->selectAll();
}

std::string CDirectToWnd::GetText() const
{
    return m_pKeyboard->GetText();
}

void CDirectToWnd::Search(const std::string& text)
{
    m_results.DeleteAll();
    directto::Search(text, m_results);
    FillList();
    // Told last, when results, rows and selection agree again, so the handler may call
    // GetSelectedCopy.
    if (m_onSelectionChanged)
        m_onSelectionChanged();
}

void CDirectToWnd::FillList()
{
    m_pList->DeleteAllItems();
    // Results past kMaxRows get no row. The rows are taken from the front without gaps, so row i
    // is still result i.
    const int rows = std::min(m_results.GetSize(), directto::kMaxRows);
    for (int i = 0; i < rows; ++i) {
        const auto& point = *static_cast<const CWaypoint*>(m_results.GetAt(i));
        AddPointRow(*m_pList, m_icons, point, 3);
        m_pList->SetItemText(i, 2, point.GetName());
    }
    m_pList->RecalcLayout();
    // SelectedRow gets null until a target has been set, and after that the last target's
    // identifier, even when the pilot has typed something else.
    m_pList->SetSelectedIndex(directto::SelectedRow(m_results, m_targetIdent ? &*m_targetIdent : nullptr));
}

std::unique_ptr<CWaypoint> CDirectToWnd::GetSelectedCopy() const
{
    const int row = m_pList->GetSelectedIndex();
    if (row < 0 || row >= m_results.GetSize())
        return nullptr;
    auto copy = std::make_unique<CWaypoint>();
    copy->CopyFrom(*static_cast<const CWaypoint*>(m_results.GetAt(row)));
    return copy;
}

void CDirectToWnd::CommitSelection()
{
    // Copied before the first notification, so nothing a listener does to the list can change what
    // is committed. The copy dies when this function returns: a receiver that wants the point must
    // copy it, not keep the pointer.
    const std::unique_ptr<CWaypoint> chosen = GetSelectedCopy();
    if (!chosen || !m_edit)
        return;
    NotifyApp(NOTIFY_ROUTE_CHANGED);
    NotifyApp(inflight::kEditCommitted, chosen.get());
    NotifyApp(inflight::kLeaveEdit);
}

void CDirectToWnd::resizeEvent(QResizeEvent*)
{
    if (width() <= 0)
        return;
    // The keyboard takes the odd pixel: at a height of 401 the list gets 200 and the keyboard 201,
    // leaving no gap at the bottom.
    const int half = height() / 2;
    m_pList->setGeometry(0, 0, width(), half);
    m_pKeyboard->setGeometry(0, half, width(), height() - half);
}

void CDirectToWnd::showEvent(QShowEvent* event)
{
    CTileDialog::showEvent(event);
    m_pKeyboard->GetEdit()->setFocus();
}
