#include "MapTilesList.h"

#include "IDataFileFolders.h"
#include "Path.h"

namespace {

// The catalogue is downloaded: its folder is taken only as one plain folder
// name, so that it cannot lead the path out of the data root.
bool IsPlainFolder(const std::string& folder)
{
    if (folder.empty())
        return true;
    if (folder.back() != '\\' || folder.size() < 2)
        return false;
    const std::string name = folder.substr(0, folder.size() - 1);
    return name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
}

} // namespace

CMapTilesList::CMapTilesList(const std::string& variant, const std::string& baseFolder,
                             const IDataFileFolders& folders)
    : m_strVariant(variant), m_strBaseFolder(baseFolder), m_folders(folders)
{
}

std::string CMapTilesList::JoinDataFilePath(const std::string& baseFolder, const std::string& folder,
                                            const std::string& relative)
{
    if (!IsPlainFolder(folder))
        return {};
    return JoinPath(baseFolder, folder + relative);
}

std::string CMapTilesList::GetTilesPath(int level) const
{
    return GetVariantPath(m_strVariant, level);
}

std::string CMapTilesList::GetVariantPath(const std::string& variant, int level) const
{
    return GetDataFilePath("US\\Background\\Back" + variant + std::to_string(level) + ".DAT");
}

std::string CMapTilesList::GetDataFilePath(const std::string& relative) const
{
    return JoinDataFilePath(m_strBaseFolder, m_folders.GetDataFileFolder(kBackgroundFileId), relative);
}

CMapTiles* CMapTilesList::GetTiles(int level)
{
    if (level == m_nCurrentLevel)
        return m_pCurrent;
    CMapTiles* found = nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        auto* tiles = static_cast<CMapTiles*>(GetAt(i));
        if (tiles->GetZoomLevel() == m_nCurrentLevel)
            tiles->FlushCache();
        if (tiles->GetZoomLevel() == level)
            found = tiles;
    }
    m_nCurrentLevel = level;
    if (!found) {
        found = new CMapTiles(GetTilesPath(level), level, 1, 1);
        Add(found);
    }
    m_pCurrent = found;
    return found;
}
