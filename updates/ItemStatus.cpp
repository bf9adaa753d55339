#include "ItemStatus.h"

#include <map>

std::string GetItemStatusName(int status, int updateAvailable)
{
    using namespace ItemStatus;
    if ((status == kCurrent || status == kNotInstalled) && updateAvailable == 1)
        return "Update Available";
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
    return found == names.end() ? "Unknown" : found->second;
}
