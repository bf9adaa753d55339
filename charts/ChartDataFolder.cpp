/*
 * Walks the tree below the books' data folder and passes each book index it finds to a callback,
 * while the walk is still going on.
 */
#include "ChartDataFolder.h"

#include "DataFileAccess.h"
#include "DirInfo.h"

namespace {

// The catalogue's data file whose folder holds the books.
constexpr int kBooksFileId = 1;

} // namespace

void ForEachBookIndex(const std::string& base, const std::string& folderWord,
                      const std::function<void(const std::string&, const std::string&)>& found)
{
    const CDataFileAccess* access = theDataFileAccess;
    // Without a catalogue the walk starts at base itself.
    const std::string root = base + (access ? access->GetDataFileFolder(kBooksFileId) : std::string());
    const CDirInfo tree(root, "*.*", "");
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string fileName;
        std::string folder;
        std::uint64_t size = 0;
        tree.GetItem(i, fileName, folder, size);
        const std::size_t index = fileName.find(".HDR");
        if (folder.find(folderWord) == std::string::npos || index == std::string::npos || index == 0)
            continue;
        // The match after the first character guarantees at least five characters, so the
        // subtraction cannot wrap: "ABC.HDR" gives "ABC".
        found(root + folder, fileName.substr(0, fileName.size() - 4));
    }
}
