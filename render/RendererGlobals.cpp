/*
 * Defines the application's shared objects, with their pointers null at first, and lookups that
 * test the pointer they use, so that before it is set callers get null or false instead of a
 * crash.
 */
#include "RendererGlobals.h"

#include "MovingMapCtrl.h"

CGLContext* g_pMasterGLContext = nullptr;
IconFinder g_pFindIcon = nullptr;

CGDImage* FindIconImage(const std::string& name)
{
    return g_pFindIcon ? g_pFindIcon(name) : nullptr;
}
std::string g_strSystemLogFolder;
CMovingMapCtrl* g_pMovingMapCtrl = nullptr;

bool IsMovingMapReceiverActive()
{
    return g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive();
}
CTerrainTilesList* g_pTerrainTiles = nullptr;
std::atomic<CXMCurrent*> g_pXMCurrent{nullptr};
TrafficFinder g_pFindTraffic = nullptr;

CZaonXRX* FindTrafficReceiver()
{
    return g_pFindTraffic ? g_pFindTraffic() : nullptr;
}
