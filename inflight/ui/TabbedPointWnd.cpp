/*
 * Couples two tabs, two pages and three buttons around one question, GetSelection, which the
 * derived window answers for the current tab. OnTab switches the page and then refreshes the
 * buttons. A press asks for the selection again and hands it to OnPointCommand, which sends it to
 * the application unless a derived window overrides it. SetPages has to come before the first
 * OnTab.
 */
#include "TabbedPointWnd.h"

#include "ButtonEx.h"
#include "CockpitIcons.h"
#include "CockpitMessages.h"
#include "CockpitWindowCodes.h"
#include "ListWindowLayout.h"
#include "TabCtrlEx.h"
#include "Waypoint.h"
#include "WideButton.h"

#include <QPainter>

namespace {

void Place(QWidget* window, const SCockpitRect& rect)
{
    window->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

CTabbedPointWnd::CTabbedPointWnd(QWidget* parent, const char* name, const SCaptions& captions)
    : CTileDialog(parent), m_buttonIds(captions.buttonIds)
{
    setObjectName(name);
    m_pTabs = new CTabCtrlEx(this);
    m_pTabs->setObjectName(QString::number(kTabsId));
    for (int i = 0; i < 2; ++i)
        m_pTabs->AddTab(captions.tabs[static_cast<std::size_t>(i)], kFirstTabValue + i);
    m_pTabs->SelectTab(0);
    m_pTabs->SetCommandHandler([this](int value) { OnTab(value); });
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        CButtonEx* button = MakeWideButton(this, m_buttonIds[i], captions.buttons[i]);
        // The buttons start disabled because GetSelection is pure virtual in this class and cannot
        // be asked from its constructor; UpdateButtons enables them later.
        button->EnableButton(m_buttonIds[i], 0);
        button->SetCommandHandler([this](int id) { OnButton(id); });
        m_buttons[i] = button;
    }
}

void CTabbedPointWnd::SetPages(QWidget* first, QWidget* second)
{
    m_pages = {first, second};
    // Matches the starting m_currentTab of 0.
    second->hide();
}

void CTabbedPointWnd::OnTab(int value)
{
    // 5101 becomes tab 0 and 5102 tab 1; other values change nothing.
    const int tab = value - kFirstTabValue;
    if (tab < 0 || tab > 1)
        return;
    m_currentTab = tab;
    m_pTabs->SelectTab(tab);
    m_pages[0]->setVisible(tab == 0);
    m_pages[1]->setVisible(tab == 1);
    UpdateButtons();
}

void CTabbedPointWnd::UpdateButtons()
{
    const std::unique_ptr<CWaypoint> point = GetSelection();
    m_buttons[0]->EnableButton(m_buttonIds[0], point != nullptr);
    m_buttons[1]->EnableButton(m_buttonIds[1], point && HasApproachPlates(point->GetIdent()));
    m_buttons[2]->EnableButton(m_buttonIds[2], point != nullptr);
}

void CTabbedPointWnd::OnButton(int id)
{
    for (int i = 0; i < 3; ++i) {
        if (id != m_buttonIds[static_cast<std::size_t>(i)] || !m_buttons[static_cast<std::size_t>(i)]->IsButtonEnabled(id))
            continue;
        // The selection may have gone since the buttons were last updated, so an empty one sends
        // no command.
        if (const std::unique_ptr<CWaypoint> point = GetSelection())
            OnPointCommand(i, *point);
    }
}

void CTabbedPointWnd::OnPointCommand(int button, CWaypoint& point)
{
    // The order follows the button indexes. The point is the copy held by OnButton and dies when
    // that press has been handled, so a receiver must copy what it wants to keep.
    static constexpr int kCodes[] = {inflight::kDirectToPoint, inflight::kPlatePageFromModal, inflight::kOpenInformation};
    NotifyApp(kCodes[button], &point);
}

void CTabbedPointWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}

void CTabbedPointWnd::resizeEvent(QResizeEvent*)
{
    // The first resize can come before SetPages, when there is nothing to place yet.
    if (!m_pages[0])
        return;
    const STabbedWindowLayout layout = LayOutTabbedWindow(width(), height());
    Place(m_pTabs, layout.tabs);
    for (QWidget* page : m_pages)
        Place(page, layout.page);
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        Place(m_buttons[i], layout.buttons[i]);
}
