#pragma once
// The texts of the Updater tab: sizes, download progress, transfer rate,
// percentages and the time a download run still needs. All in the C locale.

#include <cstdint>
#include <string>

// "1.50 KB": the value divided by 1024 while it stays above 1024, up to TB.
std::string FormatSize(double bytes);
// "0.50 / 2.00 KB": both divided together while the total stays above 1024.
std::string FormatProgressSize(double receivedBytes, double totalBytes);
// "1 day 01 hrs 01 min 01 sec", "59 sec"; empty for less than a second.
std::string FormatRemainingTime(std::int64_t seconds);
// "", "512 B/s", "24 KB/s", "1.4 MB/s".
std::string FormatTransferRate(double bytesPerSecond);
// "25.0%"; "0.0%" when the done part is negative.
std::string FormatPercent(double done, double total);
// What a job that found the disk full needed: "unpacking it needs 1.50 MB
// free in /data/Pending/US/"; without the size when it is not known (below 0).
std::string FormatRoomNeeded(const std::string& job, std::int64_t neededBytes, const std::string& folder);
// "MM/DD/YYYY" of a catalogue date stamp ("year:month:day..."); "n/a" when
// the stamp holds no date.
std::string FormatCatalogueDate(const std::string& stamp);
