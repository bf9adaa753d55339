/*
 * Maps an item's state to its display name and its row colour. Both functions first apply the same
 * override for an offered update and then look the state up, so a new state needs an entry in
 * each, and a change to the override belongs in both.
 */
#include "ItemStatus.h"

#include <map>

std::string GetItemStatusName(int status, int updateAvailable)
{
    using namespace ItemStatus;
    // Only resting states are overridden, and only by the value 1: kCurrent then reads "Update
    // Available", while kDownloading keeps "Downloading" so that progress stays visible.
    if ((status == kCurrent || status == kNotInstalled) && updateAvailable == 1)
        return "Update Available";
    // Built once, on the first call. Both downloading states share one name on purpose of display,
    // so the name cannot be turned back into a state.
    static const std::map<int, const char*> names = {
        {kUnknownError, "Unknown Error"},   {kNotInstalled, "Not Installed"},
        {kServerUnavailable, "Server Unavailable"}, {kCurrent, "Current"},
        {kUpdateAvailable, "Update Available"}, {kDownloadPending, "Download Pending"},
        {kDownloadingQueued, "Downloading"}, {kDownloaded, "Downloaded"},
        {kCancelled, "Cancelled"},          {kExtracting, "Extracting"},
        {kUpdateReady, "Update Ready"},     {kDownloadError, "Download Error"},
        {kOnMediaDisk, "On Media Disk"},    {kMergingDownload, "Merging Download"},
        {kOnLocalDisk, "On Local Disk"},    {kExtractPending, "Extract Pending"},
        {kDownloadRequested, "Download Requested"}, {kDownloading, "Downloading"},
        {kCopying, "Copying"},              {kExtractError, "Extract Error"},
    };
    const auto found = names.find(status);
    // A number without an entry, such as 10, gives "Unknown" rather than failing.
    return found == names.end() ? "Unknown" : found->second;
}

unsigned GetItemStatusColor(int status, int updateAvailable)
{
    using namespace ItemStatus;
    constexpr unsigned kRed = 0xF05050, kGrey = 0xDCDCDC, kWhite = 0xFFFFFF, kYellow = 0xF0F050,
                       kBlue = 0x50A0F0, kOrange = 0xF0A050, kGreen = 0x78F078, kBlack = 0x000000;
    // Yields the colour of kUpdateAvailable, in step with the name shown.
    if ((status == kCurrent || status == kNotInstalled) && updateAvailable == 1)
        return kYellow;
    switch (status) {
    case kUnknownError:
    case kServerUnavailable:
    case kDownloadError:
    case kExtractError:
        return kRed;
    case kNotInstalled:
        return kGrey;
    case kCurrent:
        return kWhite;
    case kUpdateAvailable:
    case kDownloadPending:
    case kOnMediaDisk:
        return kYellow;
    case kDownloadingQueued:
    case kDownloading:
    case kDownloaded:
    case kExtracting:
    case kMergingDownload:
    case kOnLocalDisk:
    case kExtractPending:
    case kDownloadRequested:
    case kCopying:
        return kBlue;
    case kCancelled:
        return kOrange;
    case kUpdateReady:
        return kGreen;
    // Unlisted numbers, such as 10, come out black.
    default:
        return kBlack;
    }
}
