#include "NexradFolders.h"

#include "DirInfo.h"
#include "NexradFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

std::vector<std::string> FindNexradFolders(const std::string& root)
{
    std::vector<std::string> folders;
    const CDirInfo snapshot(CNexradFile::GetFolderPath(root, ""), "*.*", "");
    for (int item = 0; item < snapshot.GetItemCount(); ++item) {
        std::string name;
        std::string subFolder;
        std::uint64_t sizeBytes = 0;
        // Files straight under "WeatherCharts\" belong to no download.
        if (!snapshot.GetItem(item, name, subFolder, sizeBytes) || subFolder.empty())
            continue;
        const bool nexrad = name.starts_with("xnx") || name.starts_with("xnl");
        // A folder's files come together: each folder is added once.
        if (nexrad && (folders.empty() || folders.back() != subFolder))
            folders.push_back(subFolder);
    }
    std::sort(folders.begin(), folders.end(), std::greater<>());
    return folders;
}

std::string NexradFolderLabel(const std::string& subFolder)
{
    const auto field = [&subFolder](std::size_t at, std::size_t length) {
        return at < subFolder.size() ? std::atoi(subFolder.substr(at, length).c_str()) : 0;
    };
    char label[64];
    std::snprintf(label, sizeof label, "%d/%d/%04d %02d:%02d", field(4, 2), field(6, 2), field(0, 4), field(8, 2),
                  field(10, 2));
    return label;
}
