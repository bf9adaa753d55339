#include "MapWindowGlobals.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "GLStrings.h"
#include "IconList.h"
#include "MapGlobals.h"
#include "RendererGlobals.h"
#include "ShellGlobals.h"

namespace {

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

    SMapGlobals& map = MapGlobals();
    map.trip = ShellGlobals().route;
    map.cursors = g_pCursors;
    map.xmCurrent = g_pXMStore;
    if (g_pAppPaths) {
        map.dataFolder = g_pAppPaths->GetDataPath();
        g_strSystemLogFolder = g_pAppPaths->GetWorkPath();
    }
    // The map frames draw with a context current: the log reads its OpenGL
    // strings there.
    if (g_pSystemLog)
        g_pSystemLog->SetGLStringReader(&ReadCurrentGLStrings);
}

void ClearMapWindowGlobals()
{
    MapGlobals() = SMapGlobals{};
    g_strSystemLogFolder.clear();
    g_pFindIcon = nullptr;
    g_pMovingMapCtrl = nullptr;
    g_pMasterGLContext = nullptr;
}
