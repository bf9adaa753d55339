#pragma once
// Removes the DUATS weather briefings and weather-chart sets older than the
// days the pilot keeps them. Both are named by the 14-digit time stamp of
// their download, so comparing names as text compares them as times:
// everything stamped before the cut-off goes, the cut-off second itself stays.

#include "CoreObject.h"
#include "RootTime.h"

#include <string>

class CDuatsPrefs;

class CCleanup : public CCoreObject {
public:
    // dataRoot ends with a separator.
    CCleanup(std::string dataRoot, const CDuatsPrefs& prefs, ClockSource clock = SystemClockNow);

    // Deletes the briefings older than BriefingDays (none when that is 0 or
    // less); returns the day limit used.
    int DeleteOldBriefings() const;
    // Deletes the chart sets older than WeatherChartDays; returns 0 after a
    // cleanup, or the limit when it was below 1 and nothing was done.
    int DeleteOldWeatherCharts() const;
    // Deletes every chart set stamped before now minus that many days; 0
    // removes all sets of earlier seconds.
    void DeleteWeatherChartsOlderThan(int days) const;

    // The time stamp of now minus that many calendar days, "YYYYMMDDhhmmss".
    std::string CutOffStamp(int days) const;

private:
    std::string m_strDataRoot;
    const CDuatsPrefs& m_prefs;
    ClockSource m_clock;
};
