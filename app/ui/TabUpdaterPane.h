#pragma once
// The Updater tab's pane: the subscriptions and items above, the download
// progress in a band 120 pixels high below. It passes every application
// event on to its views; they act on the download tick.

#include "SplitBaseWnd.h"

class CSplitWnd;
class CSubscriptionStatusView;
class CTopSubscriptionView;

class CTabUpdaterPane : public CSplitBaseWnd {
public:
    static constexpr int kSplitId = 3000;
    static constexpr int kTopId = 3001;
    static constexpr int kStatusId = 3002;
    // The status band and the split bar's half below the split position.
    static constexpr int kBottomBandPx = 125;

    CTabUpdaterPane();

    int OnAppNotify(int code, void* data) override;
    CTopSubscriptionView* GetTopView() const { return m_pTop; }
    CSubscriptionStatusView* GetStatusView() const { return m_pStatus; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CSplitWnd* m_pSplit;
    CTopSubscriptionView* m_pTop;
    CSubscriptionStatusView* m_pStatus = nullptr;
};
