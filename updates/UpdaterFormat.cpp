/*
 * Turns numbers and date stamps into the Updater's display texts. The functions keep no state and
 * share one small printf helper, whose buffer cuts a text off after 95 characters.
 */
#include "UpdaterFormat.h"

#include "RootTime.h"

#include <cstdio>

namespace {

constexpr const char* kUnits[] = {"bytes", "KB", "MB", "GB", "TB"};
constexpr int kLastUnit = 4;

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[96];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

std::string FormatSize(double bytes)
{
    int unit = 0;
    // Exactly 1024 is not divided and shows as "1024.00 bytes", while 1536 becomes "1.50 KB".
    while (bytes > 1024 && unit < kLastUnit) {
        bytes /= 1024;
        ++unit;
    }
    return Format("%.2f %s", bytes, kUnits[unit]);
}

std::string FormatRoomNeeded(const std::string& job, std::int64_t neededBytes, const std::string& folder)
{
    // Zero counts as a known size; only a negative one gives "more room".
    const std::string room = neededBytes >= 0 ? FormatSize(static_cast<double>(neededBytes)) + " free" : "more room";
    return job + " needs " + room + " in " + folder;
}

std::string FormatProgressSize(double receivedBytes, double totalBytes)
{
    int unit = 0;
    // The total alone picks the unit, so both numbers stay comparable: 512 of 2048 bytes gives
    // "0.50 / 2.00 KB".
    while (totalBytes > 1024 && unit < kLastUnit) {
        receivedBytes /= 1024;
        totalBytes /= 1024;
        ++unit;
    }
    return Format("%.2f / %.2f %s", receivedBytes, totalBytes, kUnits[unit]);
}

std::string FormatRemainingTime(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    // Each unit is what is left after the larger ones: 90061 seconds are 1 day, 1 hour, 1 minute
    // and 1 second. Days have no upper limit.
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    if (days >= 2)
        return Format("%d days %02d hrs %02d min %02d sec", days, hours, minutes, secs);
    if (days == 1)
        return Format("%d day %02d hrs %02d min %02d sec", days, hours, minutes, secs);
    if (hours >= 2)
        return Format("%d hrs %02d min %02d sec", hours, minutes, secs);
    if (hours == 1)
        return Format("%d hr %02d min %02d sec", hours, minutes, secs);
    if (minutes >= 1)
        return Format("%d min %02d sec", minutes, secs);
    if (seconds < 1)
        return {};
    return Format("%02d sec", secs);
}

std::string FormatTransferRate(double bytesPerSecond)
{
    if (bytesPerSecond < 1)
        return {};
    // B/s and KB/s are cut to whole numbers, not rounded: 2047 bytes per second shows as "1 KB/s".
    if (bytesPerSecond < 1024)
        return Format("%d B/s", static_cast<int>(bytesPerSecond));
    if (bytesPerSecond < 1048576)
        return Format("%d KB/s", static_cast<int>(bytesPerSecond / 1024));
    return Format("%.1f MB/s", bytesPerSecond / 1048576);
}

std::string FormatPercent(double done, double total)
{
    // Rejecting a total of zero also keeps the division below from running on it. A done part
    // above the total is not capped and gives more than 100%.
    if (done < 0 || total <= 0)
        return "0.0%";
    return Format("%.1f%%", done / total * 100);
}

std::string FormatCatalogueDate(const std::string& stamp)
{
    const CRootTime date(stamp);
    // A stamp that holds no calendar date is no date of the year 0.
    if (date.GetYear() < 1 || date.GetMonth() < 1 || date.GetMonth() > 12 || date.GetDay() < 1 || date.GetDay() > 31)
        return "n/a";
    return Format("%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetYear());
}
