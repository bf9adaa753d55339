#pragma once
// The Updater's subscriptions: the purchased ones with their expiry dates and
// the ones on offer, with the chart-region and chart-type lists that, with
// the subscription clicked in either grid, filter both grids here and the
// items view beside it. The filters live in the download manager.

#include "AppNotifyReceiver.h"

#include <QWidget>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CSubscriptionProduct;
class CUpdaterGrid;
class QComboBox;
class QPushButton;
class QRadioButton;

class CSubscriptionProductsView : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kPurchasedGridId = 2000;
    static constexpr int kAvailableGridId = 2002;
    static constexpr int kAccountInfoId = 2006;
    static constexpr int kViewInfoId = 2008;
    static constexpr int kAllId = 2010;
    static constexpr int kUpgradesOnlyId = 2011;
    static constexpr int kRegionListId = 2012;
    static constexpr int kChartTypeListId = 2013;
    static constexpr int kButtonTimerMs = 2000;
    // The subscription type the program offers.
    static constexpr int kOfferedType = 0;

    // Opens a page of the maker's server in a modal window ("Buy Now").
    using PageOpener = std::function<void(const std::string& title, const std::string& url)>;

    explicit CSubscriptionProductsView(int displayMode, QWidget* parent = nullptr);

    void SetPageOpener(PageOpener opener) { m_openPage = std::move(opener); }
    // Told after every change of the filters the items view applies (region,
    // chart type, subscription), so its rows follow at once.
    void SetFiltersChangedHandler(std::function<void()> handler) { m_filtersChanged = std::move(handler); }
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }

    void FillPurchasedGrid();
    void FillAvailableGrid();
    void UpdateButtons();
    void OnRegionChanged();
    void OnChartTypeChanged();
    void OnPurchasedClick(int row);
    void OnAvailableClick(int row);
    void OnViewInfo();
    void OnAccountInfo();
    void OnShowAll(bool upgradesOnly);

    CUpdaterGrid* GetPurchasedGrid() const { return m_pPurchased; }
    CUpdaterGrid* GetAvailableGrid() const { return m_pAvailable; }
    QComboBox* GetRegionList() const { return m_pRegion; }
    QComboBox* GetChartTypeList() const { return m_pChartType; }
    QPushButton* GetButton(int id) const;
    int GetSelectedOrder() const { return m_nSelectedOrder; }
    // The width that shows the bottom row whole: "Show Subscriptions:", its
    // two choices and "View Info.".
    int GetLeastWidth() const;
    // Where "Show Subscriptions:" is painted.
    int GetShowLabelLeft() const { return m_nShowLabelLeft; }

    // A catalogue name without its leading asterisks and blanks and its
    // trailing blanks and asterisks.
    static std::string TrimmedName(const std::string& name);
    // The red of an expiring subscription whose date has passed, else white.
    unsigned GetPurchasedColor(const CSubscriptionProduct& product) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The bottom row's places, from its right end leftwards.
    struct SBottomRow {
        int upgradesLeft, allRight, allLeft, labelLeft;
    };
    SBottomRow BottomRow(int right) const;
    void ClearSelection();
    void TellFiltersChanged() const;
    void RecalcLayout();
    bool PassesCodes(int subscriptionId) const;

    const int m_nDisplayMode;
    CUpdaterGrid* m_pPurchased;
    CUpdaterGrid* m_pAvailable;
    QPushButton* m_pAccountInfo;
    QPushButton* m_pViewInfo;
    QRadioButton* m_pAll;
    QRadioButton* m_pUpgradesOnly;
    QComboBox* m_pRegion;
    QComboBox* m_pChartType;
    std::vector<int> m_purchased;
    std::vector<int> m_availableIds;
    std::vector<int> m_availableOrders;
    std::string m_strRegion;
    std::string m_strChartType;
    int m_nSelectedOrder = -1;
    // Where "Show Subscriptions:" is painted, clear of the choices after it.
    int m_nShowLabelLeft = 0;
    PageOpener m_openPage;
    std::function<void()> m_filtersChanged;
    std::function<std::time_t()> m_clock;
};
