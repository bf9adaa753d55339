#include "FolderMove.h"

#include "AtomicFile.h"
#include "DirInfo.h"
#include "Path.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

const std::vector<std::string>& CFolderMove::DataFolders()
{
    static const std::vector<std::string> folders = {"NData\\",   "Supplemental\\", "WeatherBriefings\\",
                                                     "WeatherCharts\\", "Download\\", "Pending\\"};
    return folders;
}

const std::vector<std::string>& CFolderMove::DocumentFolders()
{
    static const std::vector<std::string> folders = {"Aircraft\\", "FlightPlans\\", "Preview\\", "Reports\\",
                                                     "Tracks\\"};
    return folders;
}

CFolderMove::CFolderMove(ProgressStep step, FreeSpace freeSpace)
    : m_step(std::move(step)), m_freeSpace(std::move(freeSpace))
{
}

CFolderMove::EResult CFolderMove::MoveGroup(const std::string& previousRoot, const std::string& currentRoot,
                                            const std::vector<std::string>& subFolders)
{
    std::vector<std::unique_ptr<CDirInfo>> trees;
    std::uint64_t needed = 0;
    for (const std::string& folder : subFolders) {
        trees.push_back(std::make_unique<CDirInfo>(previousRoot + folder, "*.*", ""));
        needed += trees.back()->GetTotalSize();
    }
    std::error_code error;
    fs::create_directories(NativePath(currentRoot), error);
    const std::uint64_t free = m_freeSpace(currentRoot);
    m_step();
    if (free <= needed)
        return EResult::kNoSpace;
    bool copied = true;
    for (std::size_t i = 0; i < trees.size(); ++i)
        copied = CopyTree(*trees[i], currentRoot + subFolders[i]) && copied;
    if (!copied)
        return EResult::kCopyFailed;
    for (const auto& tree : trees) {
        tree->DeleteTree(false);
        m_step();
    }
    return EResult::kMoved;
}

bool CFolderMove::CopyTree(const CDirInfo& tree, const std::string& destination)
{
    bool copied = true;
    std::error_code error;
    fs::create_directories(NativePath(destination), error);
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string name;
        std::string relativePath;
        std::uint64_t size = 0;
        tree.GetItem(i, name, relativePath, size);
        const std::string folder = NativePath(destination + relativePath);
        fs::create_directories(folder, error);
        if (name.empty())
            continue;
        try {
            CAtomicFile::CopyWhole(tree.GetItemDiskPath(i), folder + "/" + name, CFile::modeDiskPath);
        } catch (const CFileException&) {
            copied = false;
        }
        m_step();
    }
    return copied;
}
