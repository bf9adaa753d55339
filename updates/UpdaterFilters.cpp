/*
 * Decides which items and subscriptions the Updater shows. Both checks rest on FolderMatches,
 * where an empty code lets everything through, so an unset filter needs no special case.
 */
#include "UpdaterFilters.h"

#include "FileMaster.h"
#include "SubRecord.h"
#include "SubscribeList.h"
#include "SubscriptionItem.h"

bool CUpdaterFilters::FolderMatches(const std::string& folder, const std::string& code)
{
    return code.empty() || folder.find('\\' + code) != std::string::npos ||
           folder.find('/' + code) != std::string::npos;
}

bool CUpdaterFilters::Passes(const CSubscriptionItem& item, const CSubscribeList* catalogue) const
{
    if (m_nSelectedSubscription != kNoSubscription) {
        // A chosen subscription that can't be looked up, for want of a catalogue or of the ID in
        // it, hides every item.
        const CSubRecord* subscription = catalogue ? catalogue->FindSubscription(m_nSelectedSubscription) : nullptr;
        if (!subscription || !subscription->HasFile(item.m_nID))
            return false;
    }
    return FolderMatches(item.m_strInstallPath, m_strRegion) && FolderMatches(item.m_strInstallPath, m_strChartType);
}

bool CUpdaterFilters::SubscriptionPasses(const CSubRecord& subscription, const CSubscribeList& catalogue,
                                         const std::string& region, const std::string& chartType)
{
    const auto listsMatchingFile = [&](const std::string& code) {
        if (code.empty())
            return true;
        const CCoreList& files = catalogue.GetFileList();
        for (int i = 0; i < files.GetCount(); ++i) {
            const auto* file = static_cast<const CFileMaster*>(files.GetAt(i));
            if (subscription.HasFile(file->m_nFileId) && FolderMatches(file->m_strInstallFolder, code))
                return true;
        }
        return false;
    };
    // Each code gets its own search, so one file may satisfy the region and another the chart
    // type. With both codes empty, even a subscription without files passes.
    return listsMatchingFile(region) && listsMatchingFile(chartType);
}
