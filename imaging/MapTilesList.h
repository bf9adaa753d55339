#pragma once
// The application's background tile files, one per zoom level used, opened
// on first request and kept open: base folder / the catalogue folder of the
// background data file + "US\Background\Back" + variant + level + ".DAT".
// The base folder may end with a separator or not.
// Moving to another level flushes the decoded tiles of the level left.
//
// Callers hold the list's lock around GetTiles and a file's lock around its
// reads. Like every list, it leaves its items to the owner.

#include "CoreThreadList.h"
#include "MapTiles.h"

#include <string>

class IDataFileFolders;

class CMapTilesList : public CCoreThreadList {
public:
    // The folders source must outlive the list.
    CMapTilesList(const std::string& variant, const std::string& baseFolder, const IDataFileFolders& folders);

    // The tile file of the level, opened (with the data-file header) on its
    // first request; a file that is missing reads as having no tiles.
    CMapTiles* GetTiles(int level);

    // The path of a level's file; empty when the catalogue folder is not one
    // plain folder name.
    std::string GetTilesPath(int level) const;
    // The same for the background files of another variant.
    std::string GetVariantPath(const std::string& variant, int level) const;
    // Another file of the background data file's folder (satellite levels).
    std::string GetDataFilePath(const std::string& relative) const;
    int GetCurrentLevel() const { return m_nCurrentLevel; }

    // base + folder + relative, where folder is a data file's catalogue
    // folder; empty when that folder is not one plain folder name.
    static std::string JoinDataFilePath(const std::string& baseFolder, const std::string& folder,
                                        const std::string& relative);

    // The catalogue id of the background tile files.
    static constexpr int kBackgroundFileId = 134;

private:
    std::string m_strVariant;
    std::string m_strBaseFolder;
    const IDataFileFolders& m_folders;
    int m_nCurrentLevel = -1;
    CMapTiles* m_pCurrent = nullptr;
};
