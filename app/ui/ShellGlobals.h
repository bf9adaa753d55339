#pragma once
// What the shell's windows read of the application's global objects. The
// application fills it during its start, before it makes the main frame, and
// clears it at exit; tests fill it with their own objects. Every pointer may
// be null (a start that stopped half-way, a test that needs none of them),
// and the windows cope with each absent object by doing without it.

#include <string>

class CEntireRouteList;
class CFontList;
class CGDImage;
class CIconList;
class CMovingMapCtrl;
class CPendingList;
class CTrackList;

struct SShellGlobals {
    std::string programFolder;           // the folder of the program's own files, ending with a separator
    std::string settingsFolder;          // the folder set's settings folder, ending with a separator
    std::string documentsFolder;         // the folder set's documents folder, ending with a separator
    std::string dataRoot;                // the data root, ending with a separator
    std::string weatherRoot;             // the folder of the briefings, the weather charts and the fetched
                                         // weather, ending with a separator: the data root, or the user's
                                         // folder when the data root is only read (QZ_DATA_ROOT)
    bool portable = false;               // the folder set is in the portable layout
    CFontList* fonts = nullptr;          // the shared font cache
    CIconList* icons = nullptr;          // the icon store
    CEntireRouteList* route = nullptr;   // the open document's trip
    CPendingList* pending = nullptr;     // the open document's queued DUATS commands
    CMovingMapCtrl* gps = nullptr;       // the owner of the GPS receiver
    CTrackList* trackLog = nullptr;      // the GPS track log
};

// The one set of the run.
SShellGlobals& ShellGlobals();

// The picture of that name in the icon store; null without one.
const CGDImage* FindShellIcon(const char* name);
