#include "TopSubscriptionView.h"

#include "HTMLDialog.h"
#include "SplitWnd.h"
#include "SubscriptionItemsView.h"
#include "SubscriptionProductsView.h"

#include <algorithm>

namespace {

// "Buy Now": the maker's order page, in dialog units.
constexpr int kOrderPageWidth = 575;
constexpr int kOrderPageHeight = 400;

} // namespace

CTopSubscriptionView::CTopSubscriptionView() : m_pSplit(new CSplitWnd)
{
    m_pSplit->Create(this, "UpdatePanel", kSplitId);
    m_pProducts = new CSubscriptionProductsView(kDisplayMode, m_pSplit);
    m_pItems = new CSubscriptionItemsView(m_pSplit);
    m_pSplit->SetLeftPane(m_pProducts, kProductsId, PANE_READY);
    m_pSplit->SetRightPane(m_pItems, kItemsId, PANE_READY);
    m_pProducts->SetFiltersChangedHandler([this] { m_pItems->Refresh(); });
    m_pProducts->SetPageOpener([this](const std::string& title, const std::string& url) {
        CHTMLDialog page(title, kOrderPageWidth, kOrderPageHeight, this);
        page.SetPageAddress(url);
        page.DoModal();
    });
}

int CTopSubscriptionView::OnAppNotify(int code, void* data)
{
    m_pItems->OnAppNotify(code, data);
    return 0;
}

void CTopSubscriptionView::resizeEvent(QResizeEvent*)
{
    m_pSplit->setGeometry(rect());
    // The subscriptions take a third, or what their bottom row needs whole
    // where a third is too narrow, up to half; the split bar takes half of
    // its width from each side.
    constexpr int kSplitBarHalf = 5;
    const int least = m_pProducts->GetLeastWidth() + kSplitBarHalf;
    m_pSplit->SetSplitPosition(std::max(width() / 3, std::min(width() / 2, least)));
}
