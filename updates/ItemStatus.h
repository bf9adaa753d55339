#pragma once
// The states a downloadable data item passes through, and the names the
// Updater shows for them.

#include <string>

namespace ItemStatus {
constexpr int kUnknownError = -1;
constexpr int kNotInstalled = 0;
constexpr int kServerUnavailable = 1;
constexpr int kCurrent = 2;
constexpr int kUpdateAvailable = 3;
constexpr int kDownloadPending = 4;
constexpr int kDownloadingQueued = 5;
constexpr int kDownloaded = 6;
constexpr int kCancelled = 7;
constexpr int kExtracting = 8;
constexpr int kUpdateReady = 9;
constexpr int kDownloadError = 11;
constexpr int kOnMediaDisk = 12;
constexpr int kMergingDownload = 14;
constexpr int kOnLocalDisk = 15;
constexpr int kExtractPending = 16;
constexpr int kDownloadRequested = 18;
constexpr int kDownloading = 19;
constexpr int kCopying = 20;
constexpr int kExtractError = 21;
} // namespace ItemStatus

// The display name of a state; an installed or uninstalled item that is
// offered a newer revision (updateAvailable 1) shows "Update Available".
std::string GetItemStatusName(int status, int updateAvailable);

// Shown for a download kept whole until there is room to join or unpack it:
// its state is an error, but nothing is wrong with what was downloaded.
constexpr const char* kKeptForRoomStatusName = "Disk Full";

// The row colour of a state in the Updater's item list, 0xRRGGBB; an
// installed or uninstalled item with an offered update shows as offered.
unsigned GetItemStatusColor(int status, int updateAvailable);
