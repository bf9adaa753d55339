#include "NexradData.h"

#include "DirInfo.h"
#include "NexradFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsNexradImage(const std::string& lowerName, const char* prefix)
{
    return lowerName.starts_with(prefix) && lowerName.ends_with("png");
}

} // namespace

CNexradData::CNexradData(const std::string& root, const std::string& subFolder)
{
    const CDirInfo snapshot(CNexradFile::GetFolderPath(root, subFolder), "*.*", "");
    for (int item = 0; item < snapshot.GetItemCount(); ++item) {
        std::string name;
        std::string relativePath;
        std::uint64_t sizeBytes = 0;
        if (!snapshot.GetItem(item, name, relativePath, sizeBytes) || name.empty() || !relativePath.empty())
            continue;
        const std::string lowerName = ToLower(name);
        if (IsNexradImage(lowerName, "xnx") || IsNexradImage(lowerName, "xnl"))
            Add(new CNexradFile(root, subFolder, lowerName));
    }
}

CNexradData::~CNexradData()
{
    DeleteAll();
}

CNexradFile* CNexradData::GetFile(int index) const
{
    return static_cast<CNexradFile*>(GetAt(index));
}
