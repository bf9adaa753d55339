/*
 * Turns a row of image buttons into tabs and passes their presses to the one handler the owner
 * sets. A press only reports: the marked tab changes when the owner calls SelectTab. Adding tabs,
 * adding the Show and Hide pair, folding and resizing end in RecalcLayout, which asks TabRects for
 * the places. There m_shown decides whether the tabs and Hide are visible or the Show button
 * alone.
 */
#include "TabCtrlEx.h"

#include "ButtonEx.h"
#include "RgbColours.h"
#include "TouchLayout.h"

#include <QPainter>

namespace {

constexpr int kTabCaptionSize = 50;
// Taps of tabs past the eleventh are not reported.
constexpr int kLastReportedId = 10013;

}  // namespace

CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QWidget(parent)
{
    setObjectName("TabCtrlEx");
}

CTabCtrlEx::~CTabCtrlEx() = default;

CButtonEx* CTabCtrlEx::MakeButton(int id, const std::string& caption, bool visible)
{
    auto* button = new CButtonEx(this, id);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    button->SetButtonCaption(id, kWhite, caption, kTabCaptionSize);
    button->SetCommandHandler([this](int pressed) { OnButton(pressed); });
    button->setVisible(visible);
    return button;
}

void CTabCtrlEx::AddTab(const std::string& caption, int value)
{
    // The id is the first tab id plus the tabs already in the row, so it has to be taken before
    // push_back: the third tab gets 10003 + 2 = 10005. OnButton subtracts the same base to find
    // the tab again.
    CButtonEx* button = MakeButton(kFirstTabId + GetTabCount(), caption, true);
    button->setObjectName(QString::fromStdString(caption));
    m_tabs.push_back({button, caption, "", value, false});
    RecalcLayout();
}

void CTabCtrlEx::EnableShowHide()
{
    m_showHide = true;
    m_pShow = MakeButton(kShowCommand, "Show", false);
    m_pHide = MakeButton(kHideCommand, "Hide", true);
    RecalcLayout();
}

void CTabCtrlEx::SetTabText(const std::string& line1, const std::string& line2, int value)
{
    for (STab& tab : m_tabs) {
        if (tab.value != value)
            continue;
        tab.line1 = line1;
        tab.line2 = line2;
        tab.button->SetButtonCaption(tab.button->GetId(), kWhite, line1, kTabCaptionSize, line2,
                                     line2.empty() ? -1 : kTabCaptionSize);
        break;
    }
    update();
}

void CTabCtrlEx::EnableTab(int value, bool enable)
{
    for (STab& tab : m_tabs) {
        if (tab.value == value) {
            tab.button->EnableButton(tab.button->GetId(), enable);
            break;
        }
    }
}

void CTabCtrlEx::SelectTab(int index)
{
    for (STab& tab : m_tabs)
        tab.active = false;
    // The index is kept even when it lies outside the row; then no tab is active and GetCurSel
    // answers -1.
    m_current = index;
    if (index >= 0 && index < GetTabCount())
        m_tabs[index].active = true;
    update();
}

void CTabCtrlEx::NextTab()
{
    // Wraps at the end: with three tabs, 2 leads to 0. From -1 it goes to 0 as well.
    SelectTab(m_current + 1 >= GetTabCount() ? 0 : m_current + 1);
}

int CTabCtrlEx::GetCurSel() const
{
    // m_current starts at 0 although no tab has been selected yet, so the active flag is checked
    // too.
    return m_current >= 0 && m_current < GetTabCount() && m_tabs[m_current].active ? m_current : -1;
}

int CTabCtrlEx::GetTabValue(int index) const
{
    return index >= 0 && index < GetTabCount() ? m_tabs[index].value : -1;
}

CButtonEx* CTabCtrlEx::GetTabButton(int index) const
{
    return index >= 0 && index < GetTabCount() ? m_tabs[index].button : nullptr;
}

void CTabCtrlEx::OnButton(int id)
{
    if (id == kHideCommand || id == kShowCommand) {
        // The new state is set before the handler runs, so an owner asking IsShown there gets the
        // state after the press.
        m_shown = id == kShowCommand;
        if (m_onCommand)
            m_onCommand(id);
        RecalcLayout();
        return;
    }
    const int index = id - kFirstTabId;
    if (id <= kLastReportedId && index >= 0 && index < GetTabCount() && m_onCommand)
        m_onCommand(m_tabs[index].value);
}

void CTabCtrlEx::RecalcLayout()
{
    const std::vector<SCockpitRect> places = TabRects(GetTabCount(), m_showHide, width(), height());
    // Without places, the geometry and visibility of the buttons stay as they were.
    if (places.empty())
        return;
    const auto place = [this](QWidget* button, const SCockpitRect& slot) {
        button->setGeometry(slot.left, slot.top, slot.Width(), slot.Height());
        button->setVisible(m_shown);
    };
    for (int i = 0; i < GetTabCount(); ++i)
        place(m_tabs[i].button, places[i]);
    if (m_showHide && m_pHide)
        place(m_pHide, places.back());
    // Show fills the whole widget and is visible exactly when the tabs are not.
    if (m_pShow) {
        m_pShow->setGeometry(rect());
        m_pShow->setVisible(!m_shown);
    }
}

void CTabCtrlEx::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CTabCtrlEx::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}
