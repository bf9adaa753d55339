#include "AppGlobals.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "AirportList.h"
#include "AirwayList.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BuildDate.h"
#include "CommList.h"
#include "CoreList.h"
#include "CursorMgr.h"
#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "FontList.h"
#include "GDTextItemList.h"
#include "GPSPrefs.h"
#include "HTMLBlockList.h"
#include "IconList.h"
#include "InstalledCharts.h"
#include "MapTiles.h"
#include "MasterWindList.h"
#include "MetarList.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "Path.h"
#include "PilotList.h"
#include "QzSystemLog.h"
#include "RouterRouteBuilder.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "SidStarList.h"
#include "TFRList.h"
#include "TermList.h"
#include "Token.h"
#include "TrackList.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "WinApp.h"
#include "XMCurrent.h"
#include "ZaonXRX.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

CAppDataPaths* g_pAppPaths = nullptr;
CFontList* g_pFonts = nullptr;
CIconList* g_pIcons = nullptr;
CCursorMgr* g_pCursors = nullptr;
CAircraftList* g_pAircraftList = nullptr;
CPilotList* g_pPilots = nullptr;
CMovingMapCtrl* g_pMovingMap = nullptr;
CMapTiles* g_pTerrainMap = nullptr;
CEntireRouteList* g_pRoute = nullptr;
CMasterWindList* g_pWinds = nullptr;
bool g_bTFRFailed = false;
CMetarList* g_pMetars = nullptr;
CZaonXRX* g_pTrafficReceiver = nullptr;
CXMCurrent* g_pXMStore = nullptr;
CHTMLBlockList* g_pHTMLBlocks = nullptr;

// The version is the build's project version; the date is the day this file
// was compiled.
const char* const g_szVersion = QZ_PROJECT_VERSION;
const char* const g_szVersionSuffix = "";
static const std::string kBuildDate = BuildDateText(__DATE__);
const char* const g_szBuildDate = kBuildDate.c_str();
const char* const g_szDirectoryNoResult =
    "The airport you requested might be outside your coverage area, or a typographical error may have been "
    "made. Also, if you are filling out all four search fields, just try filling in one. If all four fields "
    "don't match our database exactly, then no results will display.";

const SOwnShipSymbol g_aOwnShipSymbols[kOwnShipSymbolCount] = {
    {"None", ""},
    {"Arrow", "arroicon"},
    {"Cross", "xicon"},
    {"Bonanza", "bonanzaicon"},
    {"Cessna", "cessnaicon"},
    {"Chopper", "choppericon"},
    {"Citation", "citationicon"},
    {"Twin", "twinicon"},
    {"Boat", "boaticon"},
    {"Range Ring", "circleicon"},
    {"Jet", "jeticon"},
};

namespace {

// The terrain tile file: a grid of 20 x 10 tiles of 512 x 512 pixels.
constexpr int kTerrainColumns = 20;
constexpr int kTerrainRows = 10;
constexpr int kTerrainTileSize = 512;
constexpr int kTerrainFileId = 134;

template <class T>
void DeleteObject(T*& object)
{
    delete object;
    object = nullptr;
}

template <class T>
void DeleteList(T*& list)
{
    if (list)
        list->DeleteAll();
    DeleteObject(list);
}

template <class T>
void DeleteObject(std::atomic<T*>& object)
{
    delete object.exchange(nullptr);
}

template <class T>
void DeleteList(std::atomic<T*>& list)
{
    T* owned = list.exchange(nullptr);
    if (owned)
        owned->DeleteAll();
    delete owned;
}

// Drops the listed aircraft files that cannot be read; saves once when any went.
void CheckAircraftFiles(CAircraftList& aircraft, CAllPrefs* prefs)
{
    if (!prefs)
        return;
    std::vector<std::string>& files = prefs->GetAircraftFiles();
    const auto unreadable = [&aircraft](const std::string& file) {
        // A file read already from the aircraft folder is listed, not lost.
        return aircraft.AddFromFile(NativePath(file)) == 0 && !aircraft.FindByFileName(NativePath(file));
    };
    const auto gone = std::remove_if(files.begin(), files.end(), unreadable);
    if (gone == files.end())
        return;
    files.erase(gone, files.end());
    prefs->Save();
}

// The log collects its OpenGL facts at the first map frame; the folders are
// those of this run.
CQzSystemLog* MakeSystemLog()
{
    auto* log = new CQzSystemLog;
    if (g_pAppPaths) {
        log->SetFolders({g_pAppPaths->GetAppPath(), g_pAppPaths->GetSettingsPath(), g_pAppPaths->GetDownloadPath(),
                         g_pAppPaths->GetDataDefaultPath(), g_pAppPaths->GetDocumentDefaultPath(),
                         g_pAppPaths->GetDataPath(), g_pAppPaths->GetDocumentPath()});
    }
    return log;
}

// A new user starts with the data set's sample aircraft, saved into the
// documents so that it is the user's to edit; without one, an empty holder.
void MakeFirstAircraft(CAircraftList& aircraft, const std::string& dataRoot, const std::string& documentRoot)
{
    auto* first = new CAircraft;
    const bool sample = first->ReadFile(NativePath(JoinPath(dataRoot, "Aircraft\\Skyhawk.acft"))) == 1;
    first->SetFilePath(JoinPath(documentRoot, sample ? "Aircraft\\Skyhawk.acft" : "Aircraft\\Holder.acft"));
    aircraft.Add(first);
    if (!first->Save()) {
        // A disk that takes no aircraft may take no log line either: the
        // log is a help, never a reason to stop the start.
        try {
            WriteDebugLog("Could not write the aircraft " + first->GetFilePath());
        } catch (const CFileException&) {
        }
    }
}

} // namespace

std::string GetUserFilesFolder(const std::string& dataRoot)
{
    return g_pAppPaths && g_pAppPaths->IsDataRootFixed() ? g_pAppPaths->GetWorkPath() : dataRoot;
}

namespace {

// Whether the user's file of that name is still only in a data root named
// for the run, where an earlier version kept it: it comes along to the
// user's folder once.
bool KeptInTheDataRoot(const std::string& own, const std::string& dataRoot, const char* fileName)
{
    std::error_code ignored;
    return own != dataRoot && !std::filesystem::exists(NativePath(JoinPath(own, fileName)), ignored) &&
           std::filesystem::is_regular_file(NativePath(JoinPath(dataRoot, fileName)), ignored);
}

// The pilots, from the user's folder; a list an earlier version kept in a
// data root named for the run comes along, saved whole into the user's folder.
CPilotList* LoadPilots(const std::string& dataRoot)
{
    const std::string own = GetUserFilesFolder(dataRoot);
    auto* pilots = new CPilotList(own);
    if (!KeptInTheDataRoot(own, dataRoot, CPilotList::kFileName))
        return pilots;
    CPilotList kept(dataRoot);
    pilots->DeleteAll();
    for (int i = 0; i < kept.GetSize(); ++i)
        pilots->Add(kept.GetAt(i));
    kept.RemoveAll();
    pilots->Save();
    return pilots;
}

// The user waypoints, the same way. A copy that cannot be written is shown
// all the same, and the next save of the list tries the user's folder again.
CUserWaypointList* LoadUserWaypoints(const std::string& dataRoot)
{
    const std::string own = GetUserFilesFolder(dataRoot);
    if (!KeptInTheDataRoot(own, dataRoot, CUserWaypointList::kFileName))
        return new CUserWaypointList(own);
    auto* points = new CUserWaypointList(dataRoot);
    try {
        points->Save(own);
    } catch (const CFileException& e) {
        LogBadDataFile(JoinPath(own, CUserWaypointList::kFileName),
                       std::string("the user waypoints were not copied: ") + e.what());
    }
    return points;
}

} // namespace

std::string GetServicesFolder(const std::string& programFolder, const std::string& dataRoot)
{
    const auto hasServices = [](const std::string& folder) {
        std::error_code ignored;
        return std::filesystem::is_directory(NativePath(JoinPath(folder, "Services")), ignored);
    };
    if (hasServices(programFolder) || !hasServices(dataRoot))
        return programFolder;
    return dataRoot;
}

void CreateGlobalObjects(const std::string& programFolder, const std::string& dataRoot,
                         const std::string& documentRoot, CAllPrefs* prefs, CRegistryProfile* profile)
{
    const std::string services = GetServicesFolder(programFolder, dataRoot);
    g_pSystemLog = MakeSystemLog();
    g_pTextItems = new CGDTextItemList;
    g_pFonts = new CFontList;
    g_pIcons = new CIconList(NativePath(JoinPath(services, "Services\\Quazel\\images\\images.dat")));
    g_pCursors = new CCursorMgr(services);   // its files lie beside the icon package

    g_pAircraftList = new CAircraftList(documentRoot);
    CheckAircraftFiles(*g_pAircraftList, prefs);
    if (g_pAircraftList->GetCount() == 0)
        MakeFirstAircraft(*g_pAircraftList, dataRoot, documentRoot);

    g_pPilots = LoadPilots(dataRoot);
    g_pUserWaypoints = LoadUserWaypoints(dataRoot);
    if (profile) {
        g_pMovingMap = new CMovingMapCtrl(*profile);
        if (prefs) {
            g_pMovingMap->SetMovingMapPrefs(prefs->GetMovingMapPrefs());
            g_pMovingMap->SetGPSPrefs(prefs->GetGPSPrefs());
        }
    }
    delete theCommList.exchange(new CCommList(dataRoot, false));

    const std::string terrainFolder = theDataFileAccess ? theDataFileAccess->GetDataFileFolder(kTerrainFileId) : "";
    g_pTerrainMap = new CMapTiles(NativePath(JoinPath(dataRoot, terrainFolder + "US\\Terrain\\Terr3.DAT")),
                                  kTerrainColumns, kTerrainRows, kTerrainTileSize, kTerrainTileSize, 1, 1);
    g_pTrackList = new CTrackList;
    if (profile)
        g_pRoute = new CEntireRouteList(*profile, g_pAircraftList);
    theRouteBuilder = new CRouterRouteBuilder([](const std::string& text) { AfxMessageBox(text); });

    g_pTFRList = nullptr;
    g_bTFRFailed = false;
    g_pXMStore = nullptr;
}

void DeleteGlobalObjects()
{
    DeleteList(g_pIcons);
    DeleteObject(g_pCursors);
    DeleteList(g_pFonts);
    DeleteList(g_pUserWaypoints);
    DeleteObject(theSIDList);
    DeleteObject(theSTARList);
    DeleteList(g_pTFRList);
    DeleteObject(theInstalledCharts);
    DeleteObject(theAirportList);
    DeleteObject(theVORList);
    DeleteObject(theNDBList);
    DeleteObject(theWPTList);
    DeleteObject(theOBSList);
    DeleteObject(theAirwayList);
    DeleteObject(theSUASList);
    DeleteObject(theTermList);
    DeleteObject(theRunwayList);
    // The traffic receiver reads the moving map: it goes first.
    DeleteObject(g_pTrafficReceiver);
    DeleteObject(g_pMovingMap);
    // The trip's legs borrow an aircraft of the list: the trip goes first.
    DeleteList(g_pRoute);
    DeleteObject(theRouteBuilder);
    DeleteList(g_pAircraftList);
    DeleteList(g_pPilots);
    DeleteObject(theAllPrefs);
    DeleteObject(theCommList);
    DeleteList(g_pHTMLBlocks);
    DeleteList(g_pTextItems);
    DeleteObject(g_pTerrainMap);
    DeleteList(g_pTrackList);
    DeleteObject(g_pXMStore);
    DeleteList(g_pMetars);
    DeleteList(g_pWinds);
    DeleteObject(g_pSystemLog);
}
