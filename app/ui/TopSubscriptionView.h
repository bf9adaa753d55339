#pragma once
// The upper part of the Updater tab: the subscriptions on the left third,
// the items on the rest.

#include "SplitBaseWnd.h"

class CSplitWnd;
class CSubscriptionItemsView;
class CSubscriptionProductsView;

class CTopSubscriptionView : public CSplitBaseWnd {
public:
    static constexpr int kSplitId = 3000;
    static constexpr int kProductsId = 3002;
    static constexpr int kItemsId = 3003;
    static constexpr int kDisplayMode = 1;

    CTopSubscriptionView();

    int OnAppNotify(int code, void* data) override;
    CSubscriptionProductsView* GetProductsView() const { return m_pProducts; }
    CSubscriptionItemsView* GetItemsView() const { return m_pItems; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CSplitWnd* m_pSplit;
    CSubscriptionProductsView* m_pProducts = nullptr;
    CSubscriptionItemsView* m_pItems = nullptr;
};
