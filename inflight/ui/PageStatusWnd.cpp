/*
 * Offers buttons for the pilot's pages and turns a press into a notification for the application.
 * RebuildPageButtons numbers the buttons upwards from kFirstPage, and OnCommand turns such an id
 * back into a page index. The menu starts hidden, and ShowState keeps m_shown in step with its
 * visibility. Rebuilding and resizing both leave two rows at the bottom for Reset and Close.
 */
#include "PageStatusWnd.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "InFlightLayout.h"
#include "InflightCodes.h"
#include "RgbColours.h"
#include "TileList.h"
#include "TilePage.h"
#include "TileTypes.h"

namespace {

CButtonEx* MakeCornerButton(QWidget* parent, int id, const char* caption)
{
    auto* button = new CButtonEx(parent, id);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    button->SetButtonCaption(id, kWhite, caption, 46);
    button->setObjectName(caption);
    return button;
}

}  // namespace

CPageStatusWnd::CPageStatusWnd(QWidget* parent, CTileList* pages)
    : CBaseStatusWnd(parent), m_pPages(pages), m_pClose(MakeCornerButton(this, kClose, "Close")),
      m_pReset(MakeCornerButton(this, kReset, "Reset"))
{
    setObjectName("PageMenu");
    for (CButtonEx* button : {m_pClose, m_pReset})
        button->SetCommandHandler([this](int id) { OnCommand(id); });
    RebuildPageButtons();
    hide();
}

CPageStatusWnd::~CPageStatusWnd() = default;

void CPageStatusWnd::RebuildPageButtons()
{
    // Starts from an empty menu, so that a repeated call does not add the pages twice.
    RemoveAll();
    SetCommandHandler([this](int id) { OnCommand(id); });
    if (!m_pPages)
        return;
    // Pages beyond kUserPages get no button, even when the list holds more.
    for (int i = 0; i < CTileList::kUserPages && i < m_pPages->GetSize(); ++i) {
        const CTilePage* page = m_pPages->GetPage(i);
        AddButton(kFirstPage + i, tiletype::MenuLabel(page->GetTopType()),
                  page->IsSplit() ? tiletype::MenuLabel(page->GetBottomType()) : "", true);
    }
    RecalcButtons(height() - 2 * kRowHeight);
    MarkCurrentPage();
}

void CPageStatusWnd::MarkCurrentPage()
{
    if (!m_pPages)
        return;
    for (int i = 0; i < m_pPages->GetSize(); ++i)
        GetButtons()->SetButtonHighlight(kFirstPage + i, i == m_pPages->GetCurrentPage());
}

int CPageStatusWnd::PageColumnsForHeight(int height) const
{
    return PageMenuColumns(m_pPages ? m_pPages->GetSize() : 0, height);
}

void CPageStatusWnd::ShowState(bool shown)
{
    // A call that changes nothing returns here, so a menu already shown is not raised again.
    if (shown == m_shown)
        return;
    m_shown = shown;
    setVisible(shown);
    if (shown)
        raise();
}

void CPageStatusWnd::OnCommand(int id)
{
    if (id == kClose) {
        ShowState(false);
    } else if (id == kReset) {
        if (AskYesNo("Are you sure you want to reset all the pages?"))
            NotifyApp(inflight::kResetPages, nullptr);
    } else if (id >= kFirstPage && id <= kFirstPage + 100) {
        // The menu hides before the page changes. The index travels in the pointer value itself:
        // id 5006 is sent as 3 and page 0 as a null pointer, so the receiver must cast it back and
        // not dereference it.
        ShowState(false);
        NotifyApp(inflight::kSelectPage, reinterpret_cast<void*>(static_cast<intptr_t>(id - kFirstPage)));
    }
}

void CPageStatusWnd::resizeEvent(QResizeEvent*)
{
    RecalcButtons(height() - 2 * kRowHeight);
    m_pReset->setGeometry(0, height() - 2 * kRowHeight, width(), kRowHeight);
    m_pClose->setGeometry(0, height() - kRowHeight, width(), kRowHeight);
}
