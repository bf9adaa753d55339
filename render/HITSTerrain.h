#pragma once
// The 3-D terrain view of a window: the terrain around the aircraft (or
// around the eye the user steers) in perspective, draped with a map,
// terrain-warning or satellite picture. The view draws into its own OpenGL
// context, which shares textures with the master context, and hands the
// window each frame as a picture; it knows nothing of windows.
//
// The window makes a view with its settings, calls Render on every paint
// (a new size gives the context a new target; the scene stays), passes the
// view's notifications on through OnAppNotify, and makes a new view when it
// is resized if it wants the patch built afresh. The view sends
// NOTIFY_TERRAIN_STATUS_CHANGED, with its settings, once after every change
// of them.

#include "CoreObject.h"
#include "TerrainManager.h"

#include <memory>

class CGDImage;
class CGLContext;
class CHitsPrefs;

class CHITSTerrain : public CCoreObject {
public:
    // The settings and sources stay the caller's and must outlive the view.
    CHITSTerrain(CHitsPrefs* settings, const STerrainSources& sources);
    ~CHITSTerrain() override;

    // Draws one frame of that size; with readBack returns it (0x00RRGGBB,
    // rows top-down), else null. Null too when no context can be had (no
    // master context, or the driver refuses the size): nothing is drawn.
    std::unique_ptr<CGDImage> Render(int width, int height, bool readBack = true);

    // NOTIFY_TERRAIN_STATUS_SETTINGS: a view command; NOTIFY_TERRAIN_SETTINGS:
    // a camera command; NOTIFY_TERRAIN_RESET: the status window wants the
    // settings again. data carries the command code. Others are ignored, as
    // is everything before the first frame.
    void OnAppNotify(int code, void* data);

    // Null before the first frame.
    CTerrainManager* GetTerrainManager() const { return m_pManager.get(); }

private:
    bool MakeCurrent(int width, int height);
    static void InitGLState();

    CHitsPrefs* m_pSettings;
    STerrainSources m_sources;
    std::unique_ptr<CTerrainManager> m_pManager;
    std::unique_ptr<CGLContext> m_pContext;
    int m_lastWidth = -1;
    int m_lastHeight = -1;
};
