#pragma once
// A snapshot of a folder tree: the files that match a mask, with their sizes,
// and a child snapshot per sub-folder. Users list the tree through one flat
// item index, add up its size before a move, and copy, move or delete it.
//
// Flat index: for each child in order, the child folder itself and then the
// child's own items; after all children, this folder's files. Folder items
// have an empty name and size 0; every item carries the relative path of its
// folder ("" for the top, else "Name\" or "Name\Sub\"). The top folder itself
// is no item.

#include "CoreList.h"
#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CDirInfo : public CCoreObject {
    DECLARE_SERIAL(CDirInfo)
public:
    CDirInfo() = default;
    // Takes the snapshot of basePath + relativePath (basePath ends with a
    // separator). The mask ("*.*", "*.acft") filters sub-folders by name as
    // well as files. Entries are taken in name order, without regard to case;
    // symbolic links are taken only when they lead to a file, and never
    // followed into folders.
    CDirInfo(const std::string& basePath, const std::string& mask, const std::string& relativePath);
    ~CDirInfo() override;
    CDirInfo(const CDirInfo&) = delete;
    CDirInfo& operator=(const CDirInfo&) = delete;

    int GetItemCount() const;
    // The item at a flat index; false (and empty values) outside 0 .. count - 1.
    bool GetItem(int index, std::string& fileName, std::string& relativePath, std::uint64_t& sizeBytes) const;
    // The Linux path of the item at a flat index, every name in it as the
    // disk holds it (a "\" included); empty outside 0 .. count - 1.
    std::string GetItemDiskPath(int index) const;
    // The sum of all file sizes, in full 64 bits.
    std::uint64_t GetTotalSize() const;
    // False when a folder or entry of the tree exists but could not be read
    // (no permission, a path too long): the snapshot then lacks files.
    bool IsComplete() const;
    // The first such folder or entry on disk, with the system's error number;
    // empty (and 0) for a complete snapshot.
    std::string GetUnreadablePath(int& error) const;

    // Removes the tree from disk, deepest items first and the top folder last;
    // with keepFiles only the folders that are empty go. Whatever cannot be
    // removed stays, without a report.
    void DeleteTree(bool keepFiles) const;
    // Copies (or moves) every item below the destination folder, creating the
    // sub-folders. True when every file operation succeeded and the snapshot
    // is complete; one failure does not stop the others. A move never
    // replaces an existing file and leaves the source folders in place.
    bool CopyTo(const std::string& destination) const;
    bool MoveTo(const std::string& destination) const;

    // The children, the sizes (their low 32 bits), the names and the relative
    // path; the base path is not stored.
    void Serialize(CArchive& ar) override;

private:
    struct SItem {
        std::string name;           // empty for a folder
        std::string relativePath;
        std::string diskFolder;
        std::uint64_t sizeBytes;
    };
    // A child's snapshot; diskFolder is its folder below the base as the
    // disk names it ("Name/Sub/"), where a name may hold a "\".
    CDirInfo(const std::string& basePath, const std::string& mask, const std::string& relativePath,
             const std::string& diskFolder);
    // The disk folder of a relative path given by a caller.
    static std::string DiskFolderOf(const std::string& relativePath);
    // folder + "/" + diskRelative, taken as it stands: no separator in it
    // is converted.
    static std::string UnderFolder(const std::string& folder, const std::string& diskRelative);
    void CollectItems(std::vector<SItem>& items) const;
    // The snapshot holding the item at a flat index (null outside the
    // items); index becomes the file's place among its names, or -1 for
    // the snapshot's own folder item.
    const CDirInfo* FindItem(int& index) const;
    CDirInfo* ChildAt(int index) const { return static_cast<CDirInfo*>(m_children.GetAt(index)); }
    // The Linux path of a name in a disk folder below the base folder (the
    // folder itself for an empty name).
    std::string DiskPath(const std::string& diskFolder, const std::string& name) const;
    bool TransferTo(const std::string& destination, bool move) const;
    // Keeps the first folder or entry that exists but cannot be read; one
    // that is not there (any more) is simply not part of the tree.
    void NoteUnreadable(const std::string& path, int error);

    CCoreList m_children;
    std::string m_strRelativePath;
    std::string m_strDiskFolder;
    std::string m_strBasePath;
    std::vector<std::uint64_t> m_sizes;
    std::vector<std::string> m_names;
    // The folder or entry of this folder that could not be read, if any.
    std::string m_strUnreadable;
    int m_nUnreadableError = 0;
};

// Snapshot of the folder with "*.*", then DeleteTree.
void DeleteDirectory(const std::string& path, bool keepFiles);
// Snapshot of the source with "*.*", then CopyTo (MoveTo) the destination.
bool CopyDirectory(const std::string& source, const std::string& destination);
bool MoveDirectory(const std::string& source, const std::string& destination);
// Bytes free to the calling user on the volume that holds the path; 0 when
// the system cannot tell.
std::uint64_t GetFreeDiskSpace(const std::string& path);
