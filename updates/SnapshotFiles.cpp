/*
 * Walks a CDirInfo snapshot by index and keeps the entries that can be read and have a name, so a
 * position in the result need not equal the snapshot's index.
 */
#include "SnapshotFiles.h"

#include "DirInfo.h"

std::vector<SSnapshotFile> ListFiles(const std::string& basePath, const std::string& mask,
                                     const std::string& relativePath)
{
    const CDirInfo snapshot(basePath, mask, relativePath);
    std::vector<SSnapshotFile> files;
    for (int i = 0; i < snapshot.GetItemCount(); ++i) {
        SSnapshotFile file;
        // Folder items have no name.
        if (!snapshot.GetItem(i, file.name, file.relativePath, file.sizeBytes) || file.name.empty())
            continue;
        file.diskPath = snapshot.GetItemDiskPath(i);
        files.push_back(std::move(file));
    }
    return files;
}
