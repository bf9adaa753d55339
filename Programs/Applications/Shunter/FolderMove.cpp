#include "FolderMove.h"

#include "AtomicFile.h"
#include "DirInfo.h"
#include "Path.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The folder a name leads to on the disk, links followed as far as they exist.
fs::path WhereOnDisk(const std::string& folder)
{
    std::error_code error;
    fs::path path = fs::weakly_canonical(NativePath(folder), error);
    if (error)
        path = fs::absolute(NativePath(folder), error).lexically_normal();
    while (!path.empty() && !path.has_filename() && path != path.root_path())
        path = path.parent_path();   // no closing separator
    return path;
}

// True when inner is outer or lies below it.
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    auto in = inner.begin();
    for (auto out = outer.begin(); out != outer.end(); ++out, ++in) {
        if (in == inner.end() || *in != *out)
            return false;
    }
    return true;
}

// The Linux path a file of a tree takes below destination.
std::string TargetOf(const std::string& destination, const std::string& relativePath, const std::string& name)
{
    return NativePath(destination + relativePath) + "/" + name;
}

// A file at target that a move cut short copied already, or that was changed
// there since: newer than (or as new as) the one still at the old place.
bool IsAlreadyMoved(const std::string& source, const std::string& target)
{
    std::error_code error;
    if (!fs::is_regular_file(target, error))
        return false;
    const auto targetTime = fs::last_write_time(target, error);
    if (error)
        return false;
    const auto sourceTime = fs::last_write_time(source, error);
    return !error && targetTime >= sourceTime;
}

// Deletes the half copies a move cut short left below folder. Only a move
// writes there while it runs, so every temporary file is its own, whichever
// process number its name holds: after a restart that number may well be
// another program's, and the half copy would stay and take the room the
// copy needs.
void RemoveHalfCopies(const std::string& folder)
{
    std::error_code error;
    std::vector<fs::path> halfCopies;
    for (fs::recursive_directory_iterator entry(NativePath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && CAtomicFile::IsTemporaryName(entry->path().filename().string()))
            halfCopies.push_back(entry->path());
    }
    for (const fs::path& halfCopy : halfCopies)
        fs::remove(halfCopy, error);
}

} // namespace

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
    std::error_code error;
    fs::create_directories(NativePath(currentRoot), error);
    std::vector<std::unique_ptr<CDirInfo>> trees;
    std::vector<std::string> targets;
    std::uint64_t needed = 0;
    for (const std::string& folder : subFolders) {
        const fs::path from = WhereOnDisk(previousRoot + folder);
        const fs::path to = WhereOnDisk(currentRoot + folder);
        if (from == to)
            continue;   // already in place
        if (IsWithin(from, to) || IsWithin(to, from)) {
            m_step();
            return EResult::kOverlaps;
        }
        trees.push_back(std::make_unique<CDirInfo>(previousRoot + folder, "*.*", ""));
        targets.push_back(currentRoot + folder);
        RemoveHalfCopies(targets.back());
        needed += BytesToCopy(*trees.back(), targets.back());
    }
    const std::uint64_t free = m_freeSpace(currentRoot);
    m_step();
    if (free <= needed)
        return EResult::kNoSpace;
    bool copied = true;
    for (std::size_t i = 0; i < trees.size(); ++i)
        copied = CopyTree(*trees[i], targets[i]) && copied;
    if (!copied)
        return EResult::kCopyFailed;
    if (m_allCopied)
        m_allCopied();
    for (const auto& tree : trees) {
        tree->DeleteTree(false);
        m_step();
    }
    return EResult::kMoved;
}

bool CFolderMove::EmptyGroup(const std::string& oldRoot, const std::string& keptRoot,
                             const std::vector<std::string>& subFolders)
{
    bool empty = true;
    for (const std::string& folder : subFolders) {
        const fs::path old = WhereOnDisk(oldRoot + folder);
        const fs::path kept = WhereOnDisk(keptRoot + folder);
        std::error_code error;
        if (!fs::exists(old, error))
            continue;
        if (IsWithin(old, kept) || IsWithin(kept, old)) {
            empty = false;
            continue;
        }
        CDirInfo(oldRoot + folder, "*.*", "").DeleteTree(false);
        m_step();
        empty = empty && !fs::exists(old, error);
    }
    return empty;
}

std::uint64_t CFolderMove::BytesToCopy(const CDirInfo& tree, const std::string& destination)
{
    std::uint64_t bytes = 0;
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string name;
        std::string relativePath;
        std::uint64_t size = 0;
        tree.GetItem(i, name, relativePath, size);
        if (!name.empty() && !IsAlreadyMoved(tree.GetItemDiskPath(i), TargetOf(destination, relativePath, name)))
            bytes += size;
    }
    return bytes;
}

bool CFolderMove::CopyTree(const CDirInfo& tree, const std::string& destination)
{
    // Files in a folder the snapshot could not read would stay behind.
    bool copied = tree.IsComplete();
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
        const std::string target = TargetOf(destination, relativePath, name);
        try {
            if (!IsAlreadyMoved(tree.GetItemDiskPath(i), target))
                CAtomicFile::CopyWhole(tree.GetItemDiskPath(i), target, CFile::modeDiskPath);
        } catch (const CFileException&) {
            copied = false;
        }
        m_step();
    }
    return copied;
}
