#include "Cleanup.h"

#include "DirInfo.h"
#include "DuatsPrefs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

const char* const kBriefingsFolder = "WeatherBriefings\\";
const char* const kChartsFolder = "WeatherCharts\\";

// A file that cannot be deleted now (locked, read-only) is tried again at the
// next start; the start-up goes on either way.
void RemoveQuietly(const std::string& diskPath)
{
    std::error_code ignored;
    std::filesystem::remove(diskPath, ignored);
}

// The names the program gives the briefings it saves: the UTC second it saved
// them, "YYYYMMDDhhmmss.txt". Anything else in the folder is the pilot's.
bool IsSavedBriefingName(const std::string& name)
{
    constexpr size_t kStampDigits = 14;
    return name.size() == kStampDigits + 4 && name.compare(kStampDigits, 4, ".txt") == 0
        && std::all_of(name.begin(), name.begin() + kStampDigits, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CCleanup::CCleanup(std::string dataRoot, const CDuatsPrefs& prefs, ClockSource clock)
    : m_strDataRoot(std::move(dataRoot)), m_prefs(prefs), m_clock(std::move(clock))
{
}

std::string CCleanup::CutOffStamp(int days) const
{
    CRootTime cutOff;
    cutOff.SetToNow(m_clock);
    cutOff -= CRootTime(0, 0, days, 0, 0, 0);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", cutOff.GetYear(), cutOff.GetMonth(),
                  cutOff.GetDay(), cutOff.GetHour(), cutOff.GetMinute(), cutOff.GetSecond());
    return stamp;
}

int CCleanup::DeleteOldBriefings() const
{
    const int days = m_prefs.GetBriefingDays();
    if (days <= 0)
        return days;
    const std::string cutOffName = CutOffStamp(days) + ".txt";
    const CDirInfo briefings(m_strDataRoot + kBriefingsFolder, "*.*", "");
    for (int i = 0; i < briefings.GetItemCount(); ++i) {
        std::string name, folder;
        std::uint64_t size = 0;
        briefings.GetItem(i, name, folder, size);
        if (folder.empty() && IsSavedBriefingName(name) && name < cutOffName)
            RemoveQuietly(briefings.GetItemDiskPath(i));
    }
    return days;
}

int CCleanup::DeleteOldWeatherCharts() const
{
    const int days = m_prefs.GetWeatherChartDays();
    if (days < 1)
        return days;
    DeleteWeatherChartsOlderThan(days);
    return 0;
}

void CCleanup::DeleteWeatherChartsOlderThan(int days) const
{
    const std::string cutOffName = CutOffStamp(days);
    const CDirInfo charts(m_strDataRoot + kChartsFolder, "*.*", "");
    for (int i = 0; i < charts.GetItemCount(); ++i) {
        std::string name, folder;
        std::uint64_t size = 0;
        charts.GetItem(i, name, folder, size);
        // A set is a folder directly below "WeatherCharts": "Stamp\".
        if (!name.empty() || folder.size() < 2 || folder.find('\\') != folder.size() - 1)
            continue;
        if (folder.substr(0, folder.size() - 1) < cutOffName)
            DeleteDirectory(charts.GetItemDiskPath(i), false);
    }
}
