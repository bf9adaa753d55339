#pragma once
// Moves one group of sub-folders (the data folders or the document folders)
// from a previous root to the current one: copied file by file, with a
// progress step after each file so a waiting program sees the work go on,
// and deleted at the old place only when every file arrived. A group that
// does not fit (free space must exceed what it needs) or whose copy failed
// stays where it was, whole.
//
// A move cut short (a kill, a power cut) is finished by the next one: a file
// already at the new place and no older than the old one is left as it is,
// so neither the copy made before the cut nor a file changed at the new
// place since is copied again or overwritten, and only what is still to be
// copied counts against the free space; the half copies it left, whatever
// process number their names hold, are deleted first. A sub-folder that already is its new place under
// another name (a link) stays as it is; a group whose new place lies inside
// one of its old folders, or holds one, is not moved at all: deleting the old
// folder would delete the copy with it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDirInfo;

class CFolderMove {
public:
    enum class EResult { kMoved, kNoSpace, kCopyFailed, kOverlaps };
    using ProgressStep = std::function<void()>;
    // Bytes free on the volume of a path.
    using FreeSpace = std::function<std::uint64_t(const std::string& path)>;

    // The sub-folders of each group, every name ending with a backslash.
    static const std::vector<std::string>& DataFolders();
    static const std::vector<std::string>& DocumentFolders();

    CFolderMove(ProgressStep step, FreeSpace freeSpace);

    // Told once every file of the group is at the new root, before the old
    // folders are deleted: from then on the new root is the one that holds
    // the group whole.
    void SetAllCopiedHandler(std::function<void()> handler) { m_allCopied = std::move(handler); }

    // Both roots end with a separator.
    EResult MoveGroup(const std::string& previousRoot, const std::string& currentRoot,
                      const std::vector<std::string>& subFolders);

    // Deletes the group's sub-folders at oldRoot, whose files were all
    // copied to keptRoot by a move that recorded it (nothing is copied back:
    // a file the pilot deleted at the new root since stays deleted). A
    // sub-folder that is keptRoot's, lies inside it or holds it is left.
    // True when none of them is left at oldRoot.
    bool EmptyGroup(const std::string& oldRoot, const std::string& keptRoot,
                    const std::vector<std::string>& subFolders);

private:
    bool CopyTree(const CDirInfo& tree, const std::string& destination);
    // The bytes of the tree's files that are still to be copied to destination.
    static std::uint64_t BytesToCopy(const CDirInfo& tree, const std::string& destination);

    ProgressStep m_step;
    FreeSpace m_freeSpace;
    std::function<void()> m_allCopied;
};
