/*
 * Shows the cockpit's bar of touch keys and turns presses into calls on the owning window. One
 * control holds the eight keys of the table, and two more hold the Show and Hide keys, which share
 * one place. All three report to OnKey, which opens a menu or sends the owner a soft-key code. A
 * refresh goes the other way: the owner is asked to fill in the key state, the zoom keys follow
 * it, and the owner then gets the state back.
 */
#include "InFlightButtonWnd.h"

#include "ButtonEx.h"
#include "InFlightWnd.h"
#include "InflightCodes.h"
#include "RgbColours.h"
#include "TouchLayout.h"

#include <QPainter>

namespace {

constexpr unsigned kYellow = 0xFFFF00;

// A size of -1 goes with an empty second line.
struct SKey {
    int id;
    const char* line1;
    int size1;
    const char* line2;
    int size2;
    bool highlightable;
};

// In the bar's order, top to bottom (left to right on a portrait screen).
constexpr SKey kKeys[] = {
    {CInFlightButtonWnd::kPage, "Page", 46, "", -1, true},
    {CInFlightButtonWnd::kNearest, "NRST", 46, "Find", 44, false},
    {CInFlightButtonWnd::kDirectTo, "Drct To", 44, "", -1, false},
    {CInFlightButtonWnd::kCharts, "Charts", 44, "", -1, true},
    {CInFlightButtonWnd::kPlates, "IP", 44, "", -1, true},
    {CInFlightButtonWnd::kMenu, "Menu", 42, "", -1, false},
    {CInFlightButtonWnd::kZoomIn, "In", 44, "", -1, false},
    {CInFlightButtonWnd::kZoomOut, "Out", 44, "", -1, false},
};

}  // namespace

// The owner is also the Qt parent. The main control gets -1 because its keys are added afterwards
// under their own ids, while the corner controls are each a single key.
CInFlightButtonWnd::CInFlightButtonWnd(CInFlightWnd* owner)
    : QWidget(owner), m_pOwner(owner), m_pKeys(new CButtonEx(this, -1)), m_pShowBar(new CButtonEx(this, kShowBar)),
      m_pHideBar(new CButtonEx(this, kHideBar))
{
    setObjectName("ControlButtons");
    for (const SKey& key : kKeys) {
        m_pKeys->AddButton(key.id);
        m_pKeys->SetButtonHighlightable(key.id, key.highlightable);
        m_pKeys->SetButtonCaption(key.id, key.id == kNearest ? kYellow : kWhite, key.line1, key.size1, key.line2,
                                  key.size2);
    }
    m_pShowBar->SetButtonCaption(kShowBar, kWhite, "Show", 42, "Bar", 36);
    m_pHideBar->SetButtonCaption(kHideBar, kWhite, "Hide", 42, "Bar", 36);
    for (CButtonEx* keys : {m_pKeys, m_pShowBar, m_pHideBar})
        keys->SetCommandHandler([this](int id) { OnKey(id); });
    // The same lighting HighlightPageKey gives for a page below 7, until the first page is
    // reported.
    m_pKeys->SetButtonHighlight(kPage, 1);
    UpdateVisibility();
}

CInFlightButtonWnd::~CInFlightButtonWnd() = default;

void CInFlightButtonWnd::OnAppNotify(int code, void*)
{
    if (code != inflight::kSoftKeysRefresh)
        return;
    // The order matters: the reset drops the last answers, so whatever the query leaves untouched
    // falls back to the defaults. The query must be answered before the keys are updated, and the
    // owner sees the state again only after that.
    m_state.Reset();
    m_pOwner->OnAppNotify(inflight::kSoftKeyQuery, &m_state);
    UpdateVisibility();
    m_pOwner->OnAppNotify(inflight::kSoftKeyAnswer, &m_state);
}

void CInFlightButtonWnd::UpdateVisibility()
{
    // Hide shows with the bar and Show without it, so exactly one of the two can be pressed and
    // the bar can be brought back.
    m_pKeys->setVisible(!m_barHidden);
    m_pHideBar->setVisible(!m_barHidden);
    m_pShowBar->setVisible(m_barHidden);
    m_pKeys->EnableButton(kZoomIn, m_state.m_zoomIn);
    m_pKeys->EnableButton(kZoomOut, m_state.m_zoomOut);
}

void CInFlightButtonWnd::HighlightPageKey(int page)
{
    // Page 3 lights only Page, 7 only Charts and 8 only IP; a page above 8 lights none of them.
    m_pKeys->SetButtonHighlight(kPage, page < 7);
    m_pKeys->SetButtonHighlight(kCharts, page == 7);
    m_pKeys->SetButtonHighlight(kPlates, page == 8);
}

void CInFlightButtonWnd::OnKey(int id)
{
    // The bare names here are this class's key ids; those with inflight:: are the codes the owner
    // understands. The two sets share some names but must not be mixed.
    switch (id) {
    case kPage:
        m_pOwner->TogglePageMenu();
        break;
    case kMenu:
        m_pOwner->ToggleMainMenu();
        break;
    case kShowBar:
    case kHideBar:
        // Both keys come here, and the pressed id gives the new state. The bar is switched before
        // the owner is told, so whatever the owner does in response finds it already changed.
        m_barHidden = id == kHideBar;
        UpdateVisibility();
        m_pOwner->SendSoftKey(m_barHidden ? inflight::kHideBar : inflight::kShowBar);
        break;
    case kNearest:
        m_pOwner->SendSoftKey(inflight::kNearest);
        break;
    case kDirectTo:
        m_pOwner->SendSoftKey(inflight::kDirectTo);
        break;
    case kPlates:
        m_pOwner->SendSoftKey(inflight::kPlatePage);
        break;
    case kCharts:
        m_pOwner->SendSoftKey(inflight::kChartSelectPage);
        break;
    case kZoomIn:
        m_pOwner->SendSoftKey(inflight::kZoomIn);
        break;
    case kZoomOut:
        m_pOwner->SendSoftKey(inflight::kZoomOut);
        break;
    default:
        break;
    }
}

void CInFlightButtonWnd::resizeEvent(QResizeEvent*)
{
    const SSoftKeyLayout layout = LayOutSoftKeys(width(), height());
    // Too small for even a one-pixel key: the former size and rectangles stay.
    if (layout.key < 1)
        return;
    m_keySize = layout.key;
    m_pKeys->setGeometry(layout.block.left, layout.block.top, layout.block.Width(), layout.block.Height());
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) {
        const int offset = i * m_keySize;
        // Key rectangles count from the block's corner, not the bar's. With 80-pixel keys the
        // third key has offset 160, giving 0, 160, 80, 240 in a vertical bar and 160, 0, 240, 80
        // in a horizontal one.
        m_pKeys->SetButtonRect(kKeys[i].id, layout.vertical ? SCockpitRect{0, offset, m_keySize, offset + m_keySize}
                                                            : SCockpitRect{offset, 0, offset + m_keySize, m_keySize});
    }
    // Both get the same rectangle, as only one of them is visible at a time.
    for (CButtonEx* corner : {m_pShowBar, m_pHideBar})
        corner->setGeometry(layout.showHide.left, layout.showHide.top, layout.showHide.Width(),
                            layout.showHide.Height());
}

void CInFlightButtonWnd::paintEvent(QPaintEvent*)
{
    // The square keys need not cover the whole bar, so its background is painted here.
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}
