/*
 * Publishes the application's objects to the globals that the map windows and the renderer read,
 * and owns the two tile lists made for them. Setting copies plain pointers out, so clearing first
 * empties the places that hold them and then destroys the lists.
 */
#include "MapWindowGlobals.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "DataFileFolders.h"
#include "GLStrings.h"
#include "IconList.h"
#include "MapGlobals.h"
#include "MapTilesList.h"
#include "RendererGlobals.h"
#include "ShellGlobals.h"
#include "TerrainTilesList.h"

#include <memory>

namespace {

// The terrain and background tile files the map layers read, open for the run.
CDataFileFolders g_dataFileFolders;
// Both lists are given g_dataFileFolders, which is declared before them so that at program exit it
// is destroyed after them.
std::unique_ptr<CTerrainTilesList> g_pTerrainFiles;
std::unique_ptr<CMapTilesList> g_pBackgroundStore;

// The renderer gets this function's address, not the receiver, so each call sees whichever
// receiver is current, or null.
CZaonXRX* FindAppTrafficReceiver()
{
    return g_pTrafficReceiver;
}

CGDImage* FindAppIcon(const std::string& name)
{
    return g_pIcons ? g_pIcons->FindImage(name) : nullptr;
}

} // namespace

void SetMapWindowGlobals(CGLContext* masterContext)
{
    g_pMasterGLContext = masterContext;
    g_pMovingMapCtrl = g_pMovingMap;
    g_pFindIcon = &FindAppIcon;
    g_pFindTraffic = &FindAppTrafficReceiver;

    SMapGlobals& map = MapGlobals();
    map.trip = ShellGlobals().route;
    map.cursors = g_pCursors;
    map.xmCurrent = g_pXMStore;
    // The address of the global pointer is handed over here, so a list replaced later is still
    // found; the trip and cursors above are copied as they stand now.
    map.metars = &g_pMetars;
    map.winds = &g_pWinds;
    g_pXMCurrent = g_pXMStore;
    if (g_pAppPaths) {
        map.dataFolder = g_pAppPaths->GetDataPath();
        g_strSystemLogFolder = g_pAppPaths->GetWorkPath();
        g_pTerrainFiles = std::make_unique<CTerrainTilesList>(map.dataFolder, g_dataFileFolders);
        g_pBackgroundStore = std::make_unique<CMapTilesList>("TB", map.dataFolder, g_dataFileFolders);
        g_pTerrainTiles = g_pTerrainFiles.get();
        map.mapTiles = g_pBackgroundStore.get();
    }
    // The map frames draw with a context current: the log reads its OpenGL
    // strings there.
    if (g_pSystemLog)
        g_pSystemLog->SetGLStringReader(&ReadCurrentGLStrings);
}

void ClearMapWindowGlobals()
{
    // MapGlobals and g_pTerrainTiles point into the lists destroyed below, so they are emptied
    // first.
    MapGlobals() = SMapGlobals{};
    g_pTerrainTiles = nullptr;
    g_pTerrainFiles.reset();
    if (g_pBackgroundStore)
        g_pBackgroundStore->DeleteAll();
    g_pBackgroundStore.reset();
    g_strSystemLogFolder.clear();
    g_pFindIcon = nullptr;
    g_pFindTraffic = nullptr;
    g_pXMCurrent = nullptr;
    g_pMovingMapCtrl = nullptr;
    g_pMasterGLContext = nullptr;
}
