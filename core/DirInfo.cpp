#include "DirInfo.h"

#include "Archive.h"
#include "AtomicFile.h"
#include "Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

IMPLEMENT_SERIAL(CDirInfo, CCoreObject, 1)

namespace {

bool MatchesMask(const std::string& name, const std::string& mask)
{
    // "*.*" means every entry, dotted or not.
    if (mask == "*.*" || mask == "*")
        return true;
    return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool NameOrder(const std::string& a, const std::string& b)
{
    const int folded = ::strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
}

// A rename that fails rather than replace an existing destination.
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system cannot refuse by itself.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0)
        return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// A folder or entry that is not there (any more) is simply not part of the
// tree; one that is there but cannot be read leaves the snapshot short.
bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

CDirInfo::CDirInfo(const std::string& basePath, const std::string& mask, const std::string& relativePath)
    : CDirInfo(basePath, mask, relativePath, DiskFolderOf(relativePath))
{
}

CDirInfo::CDirInfo(const std::string& basePath, const std::string& mask, const std::string& relativePath,
                   const std::string& diskFolder)
    : m_strRelativePath(relativePath)
    , m_strDiskFolder(diskFolder)
    , m_strBasePath(basePath)
{
    const std::string folder = DiskPath(diskFolder, "");
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        NoteUnreadable(folder, errno);
        return;
    }
    std::vector<std::string> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // A file still being written (or left by a writer that died) is no
        // file yet: no snapshot takes it.
        if (name != "." && name != ".." && MatchesMask(name, mask) && !CAtomicFile::IsTemporaryName(name))
            entries.push_back(name);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), NameOrder);

    for (const std::string& name : entries) {
        const std::string path = folder + "/" + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            NoteUnreadable(path, errno);
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // The name goes to disk as it was read, a "\" in it included.
            m_children.Add(new CDirInfo(basePath, mask, relativePath + name + "\\", diskFolder + name + "/"));
            continue;
        }
        // A link counts as the file it leads to; links to folders, devices or
        // nothing are left out, so no walk can loop or block on them.
        if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode))
            continue;
        m_names.push_back(name);
        m_sizes.push_back(static_cast<std::uint64_t>(st.st_size));
    }
}

CDirInfo::~CDirInfo()
{
    m_children.DeleteAll();
}

std::string CDirInfo::DiskFolderOf(const std::string& relativePath)
{
    std::string folder = ToNativeSeparators(relativePath);
    while (!folder.empty() && folder.front() == '/')
        folder.erase(0, 1);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string CDirInfo::DiskPath(const std::string& diskFolder, const std::string& name) const
{
    return UnderFolder(NativePath(m_strBasePath), diskFolder + name);
}

std::string CDirInfo::UnderFolder(const std::string& folder, const std::string& diskRelative)
{
    std::string head = folder;
    while (head.size() > 1 && head.back() == '/')
        head.pop_back();
    std::string path = head.empty() || head == "/" ? head + diskRelative : head + '/' + diskRelative;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

int CDirInfo::GetItemCount() const
{
    int count = m_children.GetSize() + static_cast<int>(m_names.size());
    for (int i = 0; i < m_children.GetSize(); ++i)
        count += ChildAt(i)->GetItemCount();
    return count;
}

const CDirInfo* CDirInfo::FindItem(int& index) const
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < m_children.GetSize(); ++i) {
        const CDirInfo* child = ChildAt(i);
        if (index == 0) {
            index = -1;
            return child;
        }
        --index;
        const int inChild = child->GetItemCount();
        if (index < inChild)
            return child->FindItem(index);
        index -= inChild;
    }
    return index < static_cast<int>(m_names.size()) ? this : nullptr;
}

bool CDirInfo::GetItem(int index, std::string& fileName, std::string& relativePath, std::uint64_t& sizeBytes) const
{
    fileName.clear();
    relativePath.clear();
    sizeBytes = 0;
    const CDirInfo* holder = FindItem(index);
    if (!holder)
        return false;
    relativePath = holder->m_strRelativePath;
    if (index >= 0) {
        fileName = holder->m_names[index];
        sizeBytes = holder->m_sizes[index];
    }
    return true;
}

std::string CDirInfo::GetItemDiskPath(int index) const
{
    const CDirInfo* holder = FindItem(index);
    if (!holder)
        return "";
    return DiskPath(holder->m_strDiskFolder, index >= 0 ? holder->m_names[index] : "");
}

void CDirInfo::CollectItems(std::vector<SItem>& items) const
{
    for (int i = 0; i < m_children.GetSize(); ++i) {
        const CDirInfo* child = ChildAt(i);
        items.push_back({"", child->m_strRelativePath, child->m_strDiskFolder, 0});
        child->CollectItems(items);
    }
    for (size_t i = 0; i < m_names.size(); ++i)
        items.push_back({m_names[i], m_strRelativePath, m_strDiskFolder, m_sizes[i]});
}

std::uint64_t CDirInfo::GetTotalSize() const
{
    std::vector<SItem> items;
    CollectItems(items);
    std::uint64_t total = 0;
    for (const SItem& item : items)
        total += item.sizeBytes;
    return total;
}

void CDirInfo::NoteUnreadable(const std::string& path, int error)
{
    if (IsMissing(error) || !m_strUnreadable.empty())
        return;
    m_strUnreadable = path;
    m_nUnreadableError = error;
}

bool CDirInfo::IsComplete() const
{
    int ignored = 0;
    return GetUnreadablePath(ignored).empty();
}

std::string CDirInfo::GetUnreadablePath(int& error) const
{
    error = m_nUnreadableError;
    if (!m_strUnreadable.empty())
        return m_strUnreadable;
    for (int i = 0; i < m_children.GetSize(); ++i) {
        std::string path = ChildAt(i)->GetUnreadablePath(error);
        if (!path.empty())
            return path;
    }
    return {};
}

void CDirInfo::DeleteTree(bool keepFiles) const
{
    // Backwards, so that every folder is emptied before it is removed.
    std::vector<SItem> items;
    CollectItems(items);
    // A file a writer that died left half-made is in no snapshot, but would
    // keep its folder from going.
    const auto removeFolder = [keepFiles](const std::string& folder) {
        if (!keepFiles)
            CAtomicFile::RemoveLeftovers(folder);
        ::rmdir(folder.c_str());
    };
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const std::string path = DiskPath(item->diskFolder, item->name);
        if (item->name.empty())
            removeFolder(path);
        else if (!keepFiles)
            ::unlink(path.c_str());
    }
    removeFolder(DiskPath(m_strDiskFolder, ""));
}

bool CDirInfo::TransferTo(const std::string& destination, bool move) const
{
    std::vector<SItem> items;
    CollectItems(items);
    const std::string target = NativePath(destination);
    // Files the snapshot could not list are not copied: that is no success.
    bool allDone = IsComplete();
    for (const SItem& item : items) {
        const std::string to = UnderFolder(target, item.diskFolder + item.name);
        if (item.name.empty()) {
            std::error_code error;
            std::filesystem::create_directories(to, error);
            continue;
        }
        const std::string from = DiskPath(item.diskFolder, item.name);
        bool done;
        if (move) {
            done = MoveWithoutReplacing(from, to);
        } else {
            try {
                CAtomicFile::CopyWhole(from, to, CFile::modeDiskPath);
                done = true;
            } catch (const CFileException&) {
                done = false;
            }
        }
        allDone = allDone && done;
    }
    return allDone;
}

bool CDirInfo::CopyTo(const std::string& destination) const
{
    return TransferTo(destination, false);
}

bool CDirInfo::MoveTo(const std::string& destination) const
{
    return TransferTo(destination, true);
}

void CDirInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_children.Serialize(ar);
        ar.WriteCount(static_cast<std::uint32_t>(m_sizes.size()));
        for (std::uint64_t size : m_sizes)
            ar << static_cast<std::uint32_t>(size);
        ar.WriteCount(static_cast<std::uint32_t>(m_names.size()));
        for (const std::string& name : m_names)
            ar << name;
        ar << m_strRelativePath;
        return;
    }

    m_children.DeleteAll();
    m_children.Serialize(ar);
    for (int i = 0; i < m_children.GetSize(); ++i) {
        const CObject* child = m_children.GetAt(i);
        if (!child || !child->IsKindOf(RUNTIME_CLASS(CDirInfo))) {
            m_children.DeleteAll();
            throw CArchiveException(CArchiveException::badClass);
        }
    }
    // Grow with what is really read, so a damaged count cannot allocate ahead.
    m_sizes.clear();
    m_names.clear();
    for (std::uint32_t i = 0, count = ar.ReadCount(); i < count; ++i) {
        std::uint32_t low;
        ar >> low;
        m_sizes.push_back(low);
    }
    for (std::uint32_t i = 0, count = ar.ReadCount(); i < count; ++i) {
        std::string name;
        ar >> name;
        m_names.push_back(name);
    }
    ar >> m_strRelativePath;
    m_strDiskFolder = DiskFolderOf(m_strRelativePath);
    if (m_names.size() != m_sizes.size()) {
        m_sizes.clear();
        m_names.clear();
        throw CArchiveException(CArchiveException::generic);
    }
}

void DeleteDirectory(const std::string& path, bool keepFiles)
{
    CDirInfo(path, "*.*", "").DeleteTree(keepFiles);
}

bool CopyDirectory(const std::string& source, const std::string& destination)
{
    return CDirInfo(source, "*.*", "").CopyTo(destination);
}

bool MoveDirectory(const std::string& source, const std::string& destination)
{
    return CDirInfo(source, "*.*", "").MoveTo(destination);
}

std::uint64_t GetFreeDiskSpace(const std::string& path)
{
    struct statvfs volume;
    if (::statvfs(NativePath(path).c_str(), &volume) != 0)
        return 0;
    return static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize;
}
