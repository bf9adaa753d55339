#pragma once
// The application's shared model objects: process-wide pointers, each null
// until its owner makes it, and all made, replaced, read and deleted on the
// main thread (worker threads get what they need as arguments or through the
// objects' own locks). CreateGlobalObjects makes most of them at start-up,
// the data loader's results and a few thread messages fill the rest, and
// DeleteGlobalObjects deletes whatever exists at exit.
//
// Globals that other folders declare are used where they live: the
// navigation lists (NavListGlobals.h, theSIDList, theSTARList, theRunwayList,
// theCommList), the system log (g_pSystemLog, made first of all), the
// preferences (theAllPrefs), the data-file access (theDataFileAccess), the
// text items (g_pTextItems) and the legs' route builder (theRouteBuilder, the
// router's, telling the user in a message box).
//
// Also here: the static texts and the own-ship symbol table, which exist
// before the application starts and after it has ended.

#include <string>

class CAircraftList;
class CAllPrefs;
class CAppDataPaths;
class CCursorMgr;
class CEntireRouteList;
class CFontList;
class CHTMLBlockList;
class CIconList;
class CMapTiles;
class CMasterWindList;
class CMetarList;
class CMovingMapCtrl;
class CPilotList;
class CRegistryProfile;
class CTFRList;
class CTrackList;
class CUserWaypointList;
class CXMCurrent;
class CZaonXRX;

// Made by the application base's common start, deleted with it.
extern CAppDataPaths* g_pAppPaths;

extern CFontList* g_pFonts;
extern CIconList* g_pIcons;
extern CCursorMgr* g_pCursors;
extern CAircraftList* g_pAircraftList;
extern CPilotList* g_pPilots;
extern CUserWaypointList* g_pUserWaypoints;
extern CMovingMapCtrl* g_pMovingMap;
extern CMapTiles* g_pTerrainMap;
extern CTrackList* g_pTrackList;
// The trip of the open route file; made when there is a profile to keep its
// aircraft in.
extern CEntireRouteList* g_pRoute;

// Filled during the run.
extern CTFRList* g_pTFRList;              // by the TFR text notification
// The last TFR download that ended failed; windows made after it ended read
// this, as they never heard its notification.
extern bool g_bTFRFailed;
extern CMasterWindList* g_pWinds;         // by WM_APP_WINDS_LOADED
extern CMetarList* g_pMetars;             // by WM_APP_METARS_LOADED
extern CZaonXRX* g_pTrafficReceiver;      // by the traffic receiver's start
extern CXMCurrent* g_pXMStore;            // by the satellite-weather receiver's start
extern CHTMLBlockList* g_pHTMLBlocks;     // by the data loader

// The folder that holds "Services\": the program folder, or else the data
// root when only it has one (the sample data set keeps the catalogue and the
// directory's HTML blocks with the data).
std::string GetServicesFolder(const std::string& programFolder, const std::string& dataRoot);

// The folder of the pilots and the user waypoints: the data root, or the user's work folder when
// the data root is one named for the run (only read, and scripts/run.sh
// makes it afresh at every start).
std::string GetUserFilesFolder(const std::string& dataRoot);

// Makes the start-up globals in order (programFolder and dataRoot as they
// were at start), then checks the aircraft: every aircraft file the
// preferences list that cannot be read is dropped from the list (saved once
// when any was); with no aircraft at all, the documents root's
// "Aircraft\Holder.acft" is made and saved. prefs and profile may be null.
void CreateGlobalObjects(const std::string& programFolder, const std::string& dataRoot,
                         const std::string& documentRoot, CAllPrefs* prefs, CRegistryProfile* profile);

// Deletes every global that exists (lists with their items) and clears it;
// the preferences and the navigation lists go too.
void DeleteGlobalObjects();

// Static texts.
extern const char* const g_szVersion;          // "6.2.7"
extern const char* const g_szVersionSuffix;    // shown between version and build date
extern const char* const g_szBuildDate;
extern const char* const g_szDirectoryNoResult;

// The own-ship symbols: display name and the icon's name in g_pIcons.
struct SOwnShipSymbol {
    const char* displayName;
    const char* iconName;
};
constexpr int kOwnShipSymbolCount = 11;
extern const SOwnShipSymbol g_aOwnShipSymbols[kOwnShipSymbolCount];
