#pragma once
// The filters the Updater's products view sets and both of its lists apply:
// a chosen subscription, a chart region ("AK") and a chart type
// ("Sectionals"). A region or type matches a folder that holds "\<code>".

#include <string>

class CSubscribeList;
class CSubRecord;
class CSubscriptionItem;

class CUpdaterFilters {
public:
    static constexpr int kNoSubscription = -1;

    void SetSelectedSubscription(int id) { m_nSelectedSubscription = id; }
    int GetSelectedSubscription() const { return m_nSelectedSubscription; }
    void SetRegionFilter(const std::string& code) { m_strRegion = code; }
    std::string GetRegionFilter() const { return m_strRegion; }
    void SetChartTypeFilter(const std::string& code) { m_strChartType = code; }
    std::string GetChartTypeFilter() const { return m_strChartType; }

    // An item passes when the chosen subscription (if any) lists it and its
    // install folder matches the region and the type.
    bool Passes(const CSubscriptionItem& item, const CSubscribeList* catalogue) const;
    // A subscription passes when one of the catalogue's data files it lists
    // lies in a folder matching each code that is set.
    static bool SubscriptionPasses(const CSubRecord& subscription, const CSubscribeList& catalogue,
                                   const std::string& region, const std::string& chartType);
    // folder holds "\" + code (folders written with either separator).
    static bool FolderMatches(const std::string& folder, const std::string& code);

private:
    int m_nSelectedSubscription = kNoSubscription;
    std::string m_strRegion;
    std::string m_strChartType;
};
