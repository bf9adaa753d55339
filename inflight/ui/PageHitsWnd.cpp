/*
 * Hosts the 3-D view and its settings menu as one page and passes each notification to both. The
 * two share one settings object, which is null until the block supplies it, so SetBlockSettings
 * replaces both windows. Menu taps go the other way: a row becomes a setting code sent through the
 * page's own OnAppNotify.
 */
#include "PageHitsWnd.h"

#include "BlockPrefsHITS.h"
#include "ButtonEx.h"
#include "HitsCodes.h"
#include "IApplication.h"
#include "InflightHITSStatusWnd.h"
#include "InflightCodes.h"
#include "MasterHitsWnd.h"
#include "PageButton.h"

CPageHitsWnd::CPageHitsWnd(QWidget* parent)
    : CTileDialog(parent), m_pClose(MakePageButton(this, kCloseMenu, "Close", "", [this](int id) { OnCommand(id); }))
{
    MakeFrame();
}

void CPageHitsWnd::SetBlockSettings(CBlockPrefsOb* settings)
{
    CTileDialog::SetBlockSettings(settings);
    auto* block = dynamic_cast<CBlockPrefsHITS*>(settings);
    // Settings of another block type give null here.
    m_pSettings = block ? block->GetHitsPrefs() : nullptr;
    MakeFrame();
}

// The frame and the menu read the block's settings; both are made again
// when the block gives its own.
void CPageHitsWnd::MakeFrame()
{
    // Deleting null on the first call does nothing. Later calls end the old windows, so pointers
    // got earlier from GetFrame or GetMenu must not be kept.
    delete m_pFrame;
    m_pFrame = new CMasterHitsWnd(m_pSettings, this);
    m_pFrame->show();
    delete m_pMenu;
    m_pMenu = new CInflightHITSStatusWnd(this, m_pSettings);
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify& tap) { OnMenuTap(tap); });
    RecalcLayout();
}

void CPageHitsWnd::OnMenuTap(const SInflightListNotify& tap)
{
    for (int row = 0; row < m_pMenu->GetItemCount(); ++row) {
        // The tap names its item, so the row is found by comparing pointers.
        if (m_pMenu->GetItem(row) == tap.item) {
            OnMenuRow(row);
            return;
        }
    }
}

void CPageHitsWnd::RecalcLayout()
{
    const int w = width();
    const int h = height();
    m_pFrame->setGeometry(rect());
    // A newly made frame would lie above the older Close button, so it is put at the bottom.
    m_pFrame->lower();
    m_pMenu->setGeometry(w - kMenuWidth, 0, kMenuWidth, h - kCloseHeight);
    m_pMenu->setVisible(IsMenuShown());
    m_pClose->setGeometry(w - kMenuWidth, h - kCloseHeight, kMenuWidth, kCloseHeight);
    m_pClose->setVisible(IsMenuShown());
}

void CPageHitsWnd::OnAppNotify(int code, void* data)
{
    TrackOwnMenu(code, data);
    m_pFrame->OnAppNotify(code, data);
    m_pMenu->OnPageNotify(code, data);
}

void CPageHitsWnd::OnCommand(int id)
{
    if (id != kCloseMenu)
        return;
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kCloseMenus, nullptr);
}

void CPageHitsWnd::OnMenuRow(int row)
{
    // A negative value marks a row with no setting to send.
    const int value = inflight::HitsMenuValue(row);
    if (value >= 0)
        OnAppNotify(inflight::kHitsSetting, reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

void CPageHitsWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}
