#pragma once
// What the map windows read of the application's global objects. The
// application fills it during its start, before it makes the first map
// window, and clears it at exit; tests fill it with their own objects.
// Every pointer may be null, and the windows do without an absent object.

#include <string>

class CCursorMgr;
class CEntireRouteList;
class CMasterWindList;
class CMetarList;
class CMapTilesList;
class CXMCurrent;

struct SMapGlobals {
    std::string dataFolder;               // the data root the builders read tiles from
    CMapTilesList* mapTiles = nullptr;    // the background tile files
    CCursorMgr* cursors = nullptr;        // the map cursors
    CXMCurrent* xmCurrent = nullptr;      // the satellite-weather store
    CEntireRouteList* trip = nullptr;     // the open document's trip
    // The application's current DUATS METARs and winds aloft, which it
    // replaces as briefings arrive; null pointers where there are none.
    CMetarList* const* metars = nullptr;
    CMasterWindList* const* winds = nullptr;
};

// The one set of the run.
SMapGlobals& MapGlobals();
