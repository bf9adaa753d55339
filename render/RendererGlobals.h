#pragma once
// Objects the application makes at start-up and the renderer reads while maps
// build and draw. Each is null until the application sets it, and each stays
// the application's: the renderer never deletes one.

#include <atomic>
#include <string>

class CGDImage;
class CGLContext;

// The context every map context shares its textures and display lists with,
// so that a texture made in one window draws in all of them. Without it no
// map context can be made.
extern CGLContext* g_pMasterGLContext;

// The system information log (g_pSystemLog, QzSystemLog.h) chooses the texture
// filters by its OpenGL version; without it, or before it has collected, the
// renderer assumes OpenGL 1.1.

// The application's icon picture of that (lower-case) name, shared: callers
// neither delete nor change it without copying it. Null when there is none.
// The application points it at its icon list's lookup, which the renderer
// reaches through this function alone so that it needs no window toolkit.
using IconFinder = CGDImage* (*)(const std::string& name);
extern IconFinder g_pFindIcon;
CGDImage* FindIconImage(const std::string& name);

// The folder the system information log is written to once the first frame
// has collected its facts; empty: not written.
extern std::string g_strSystemLogFolder;

// The terrain elevation tiles the relief and terrain warning layers read;
// null: no terrain.
class CTerrainTilesList;
extern CTerrainTilesList* g_pTerrainTiles;

// Lists and devices of the application the map frames show; each may be
// absent (null).
class CMovingMapCtrl;
class CTFRList;
class CTrackList;
class CUserWaypointList;
class CXMCurrent;
extern CMovingMapCtrl* g_pMovingMapCtrl;
// Whether a receiver is connected and giving the moving map its fixes.
bool IsMovingMapReceiverActive();
extern CUserWaypointList* g_pUserWaypoints;
extern CTFRList* g_pTFRList;
extern CTrackList* g_pTrackList;
// The satellite-weather product store the map's weather pass reads; set
// while map builds may run, when the pilot starts the weather.
extern std::atomic<CXMCurrent*> g_pXMCurrent;

// The portable traffic receiver while the user runs one, null otherwise;
// the application installs the finder at start.
class CZaonXRX;
using TrafficFinder = CZaonXRX* (*)();
extern TrafficFinder g_pFindTraffic;
CZaonXRX* FindTrafficReceiver();
