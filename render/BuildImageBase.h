#pragma once
// The builder of one map picture: a window-sized part of the world at one
// zoom level, optionally turned track-up. It owns the projection of the
// view, the mapping of the picture being built, the pictures (main, tip
// index, and overlay and composite once asked for), the layers that draw
// into the main picture, the hover tips they leave and the labels they
// collect, which it places at the end of the build.
//
// With a frame compositor (OpenGL mode) the builder paints no background
// into its picture: it tells the compositor which tiles to keep and lets the
// layers fill the compositor's item lists, which the compositor draws on
// every frame.
//
// A map window makes a new builder for every rebuild and runs Build on a
// build thread (BuildImageThread.h); it reads the builder only after the
// build-done message.

#include "ChartPoint.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "CoreThreadObject.h"
#include "ImageGeometry.h"
#include "PixelTypes.h"
#include "RendererGlobals.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBackgroundLayer;
class CBaseLayer;
class CChartCoordObject;
class CDisplayMapPrefs;
class CDrawTextList;
class CFinalDraw;
class CGDImage;
class CMapTilesList;
class CRotatedCoordSystem;
class CTipHits;

class CBuildImageBase : public CCoreThreadObject {
public:
    // The fill and transparent colour of the overlay picture.
    static constexpr int kOverlayKey = 0xFAFAFF;
    // The tip index picture's value where no item lies.
    static constexpr int kNoTip = -1;

    // mapTiles and the icon lookup stay the caller's. Of the settings only
    // the background kind is read, now: the window may replace them while
    // the build runs. tiled: the projection
    // takes the tiled-background world sizes.
    CBuildImageBase(int zoomLevel, CDisplayMapPrefs* settings, CMapTilesList* mapTiles,
                    const std::string& dataFolder, IconFinder findIcon, bool tiled);
    ~CBuildImageBase() override;
    CBuildImageBase(const CBuildImageBase&) = delete;
    CBuildImageBase& operator=(const CBuildImageBase&) = delete;

    // Makes the picture: see the source for the steps.
    virtual void Build();
    // viewRect: the client rectangle widened by the window's margins;
    // centre pixel in world pixels of the zoom level; aspect 1 squeezes the
    // picture by the latitude scale factor.
    virtual void SetViewParams(const RECT& viewRect, int centreX, int centreY, int aspect);
    // The pictures a build over the set view takes from the shared pool, one
    // entry each: what BuildWarmUp.h makes ahead.
    std::vector<SImageSize> GetPictureSizes() const;

    // The builder takes the layer, sets itself as its owner and prepares it;
    // returns its index.
    int AddLayer(CBaseLayer* layer);
    // Taken over; prepared at the end of the build and drawn into the
    // composite picture by DrawOverlayLayers.
    int AddOverlayLayer(CBaseLayer* layer);
    // Replaces (and deletes) the background layer.
    void SetBackgroundLayer(CBackgroundLayer* layer);
    // The window the build-done message goes to; not the builder's.
    void SetOwnerWindow(void* window) { m_pOwnerWindow = window; }
    void* GetOwnerWindow() const { return m_pOwnerWindow; }
    // The window's compositor, or null to build a plain picture.
    void SetRenderer(CFinalDraw* renderer) { m_pRenderer = renderer; }
    // For a window that draws the build through its compositor alone and
    // reads nothing of the main picture but its size: with a compositor the
    // main picture is one of that size alone (CGDImage::SizeOnly), never
    // filled and holding no memory.
    void LetMainPictureBeSizeOnly() { m_mainSizeOnly = true; }
    // For a window that reads no item under the pointer (no hover tips, no
    // item menu): the tip picture is one of its size alone, into which the
    // layers paint no items (GetTipsToDraw).
    void LetTipPictureBeSizeOnly() { m_tipsSizeOnly = true; }
    // For a window that reads the items under the pointer only from the
    // finished build (TipIndexAt): once built, the tip picture keeps its
    // size alone and the items' footprints are kept as runs (CTipHits).
    void KeepTipsAsRuns() { m_tipsAsRuns = true; }
    // For a window that shows no frame of the build before this one until
    // this one is done (a zoom, another background): the tiles of the
    // window's renderer this build does not keep go before it reads its
    // own, rather than both being held at the end of the build. The window
    // tells the build shown before (LetTilesGo).
    void LetUnkeptTilesGoFirst() { m_unkeptTilesGoFirst = true; }
    // Said by the window of a shown build whose tiles a build started since
    // lets go: its frames would miss them.
    void LetTilesGo() { m_tilesGone = true; }
    bool HasItsTiles() const { return !m_tilesGone; }
    // The tip picture to read the items under the pointer from; null when
    // it has only its size, and once the build keeps them as runs.
    const CGDImage* GetTipHits() const { return m_tipsSizeOnly || m_pTipRuns ? nullptr : m_pTipImage.get(); }
    // The index of the tip item whose footprint covers that pixel of the
    // picture, from the tip picture or its runs; kNoTip where there is
    // none, outside the picture, and when no one reads the items.
    int TipIndexAt(POINT pixel) const;
    // The tip picture a layer paints each item's footprint into, in the
    // value of its tip's index; null when no one reads the items, and the
    // layers paint none.
    CGDImage* GetTipsToDraw() const { return m_tipsSizeOnly ? nullptr : m_pTipImage.get(); }
    void SetCenterPoint(const CChartPoint& point) { m_centerPoint = point; }
    const CChartPoint& GetCenterPoint() const { return m_centerPoint; }
    void ClearBuilt() { m_built = 0; }

    // The main picture's pixels with the overlay laid over them, white
    // transparent, in the composite picture. The overlay and composite
    // pictures are made by the first of these two calls after the build, as
    // the build would have made them: a window drawing through a compositor
    // never asks for them, so its builds do without their memory.
    void PrepareOverlayImage();
    // Every overlay layer draws into the composite picture; returns how many.
    int DrawOverlayLayers(int flag);

    // Through the picture's mapping; nothing to map before the build.
    CChartPoint PixelToPoint(POINT pixel) const;
    POINT PointToPixel(const CChartPoint& point) const;
    CChartRect PixelRectToChartRect(const RECT& pixels) const;

    // The icon "<name>.png" with the overlay key as its transparent colour,
    // or null. The picture is a copy kept for the whole run, shared by every
    // build: the icon package serves every window's build thread and the
    // frames at once, so its pictures are only ever read.
    CGDImage* LoadIcon(const std::string& name) const;
    // The same with the key as its transparent colour.
    CGDImage* LoadIconKeyed(const std::string& name, int key) const;
    // A copy of a picture of the shared icon package with the key as its
    // transparent colour; null without a picture.
    static std::unique_ptr<CGDImage> KeyedCopy(const CGDImage* icon, int key);
    // The scroll offset that shows the point in the middle of the client
    // rectangle: the picture pixel of the client's top-left.
    POINT GetScrollOffsetFor(const CChartPoint& point, const RECT& client) const;
    // Whether the client rectangle, moved by the window's centre pixel since
    // the build, leaves the picture: at its sides, or within 100 pixels of
    // its top or bottom. The window rebuilds when it does.
    bool IsRectOutsideImage(POINT currentCentrePixel, const RECT& client) const;

    // How much shorter a degree of longitude is than one of latitude at the
    // point, over the 2/3 the world grid assumes; kept within 0.8 to 1.2.
    static double LatitudeScaleFactor(const CChartPoint& centre);

    CChartCoordObject* GetImageCoords() const { return m_pImageCoords.get(); }
    CRotatedCoordSystem* GetProjection() const { return m_pProjection.get(); }
    CChartRect GetViewChartRect() const { return m_viewChartRect; }
    const RECT& GetImageRect() const { return m_imageRect; }
    const RECT& GetPixelRect() const { return m_pixelRect; }
    POINT GetCenterPixel() const { return m_centerPixel; }
    POINT GetOrigin() const { return m_origin; }
    int GetScaledHeight() const { return m_scaledHeight; }
    int GetAspect() const { return m_aspect; }
    int GetZoomLevel() const { return m_zoomLevel; }
    int GetBackgroundKind() const { return m_backgroundKind; }
    bool IsBuilt() const { return m_built != 0; }
    // Different for every build the program makes; 0 before the first.
    std::uint64_t GetBuildSerial() const { return m_buildSerial; }
    CGDImage* GetMainImage() const { return m_pMainImage.get(); }
    // Null until PrepareOverlayImage or DrawOverlayLayers made them.
    CGDImage* GetOverlayImage() const { return m_pOverlayImage.get(); }
    CGDImage* GetCompositeImage() const { return m_pCompositeImage.get(); }
    // The composite picture's size, made or not: the unsqueezed picture.
    SImageSize GetCompositeSize() const;
    CGDImage* GetRotatedBackgroundImage() const { return m_pRotatedBackground.get(); }
    CGDImage* GetTipImage() const { return m_pTipImage.get(); }
    // CTipElement items.
    CCoreList* GetTipList() const { return m_pTipList.get(); }
    CDrawTextList* GetLabelList() const { return m_pLabelList.get(); }
    CFinalDraw* GetRenderer() const { return m_pRenderer; }
    CBackgroundLayer* GetBackgroundLayer() const { return m_pBackgroundLayer.get(); }
    CMapTilesList* GetMapTiles() const { return m_pMapTiles; }

private:
    // The compositor's tiles unmarked for this build, and those it does not
    // keep let go when it lets them go first.
    void UnmarkTiles();
    // The compositor's lists emptied and the tiles of this build marked.
    void ResetRenderer();
    void ClearTilesInUse();
    void DeleteTips();
    // The pictures go back to the shared pool (BuildPicturePool.h).
    void RetirePictures();
    // The overlay and composite pictures, taken once the build has drawn.
    void TakeOverlayPictures();
    RECT ImageRect() const;
    bool IsTurned() const;
    // Without a compositor the background is drawn into the main picture.
    bool IsMainSizeOnly() const { return m_pRenderer && m_mainSizeOnly; }
    int SqueezedHeight(int height) const;

    RECT m_viewRect{0, 0, 0, 0};
    int m_aspect = 0;
    std::string m_dataFolder;
    CMapTilesList* m_pMapTiles;
    std::unique_ptr<CBackgroundLayer> m_pBackgroundLayer;
    std::unique_ptr<CGDImage> m_pMainImage;
    std::unique_ptr<CGDImage> m_pOverlayImage;
    std::unique_ptr<CGDImage> m_pCompositeImage;
    std::unique_ptr<CGDImage> m_pTipImage;
    std::unique_ptr<CTipHits> m_pTipRuns;
    std::unique_ptr<CCoreList> m_pTipList;
    std::unique_ptr<CGDImage> m_pRotatedBackground;
    std::unique_ptr<CDrawTextList> m_pLabelList;
    IconFinder m_findIcon;
    CCoreList m_layers;
    CCoreList m_overlayLayers;
    CChartRect m_viewChartRect;
    RECT m_imageRect{0, 0, 0, 0};
    RECT m_pixelRect{0, 0, 0, 0};
    POINT m_centerPixel{0, 0};
    int m_zoomLevel;
    POINT m_origin{0, 0};
    int m_scaledHeight = 0;
    std::unique_ptr<CRotatedCoordSystem> m_pProjection;
    std::unique_ptr<CChartCoordObject> m_pImageCoords;
    CChartPoint m_centerPoint;
    CChartPoint m_northWest;
    CChartPoint m_southEast;
    int m_backgroundKind;
    // Written by the build thread, read by the window's.
    std::atomic<int> m_built{0};
    std::uint64_t m_buildSerial = 0;
    void* m_pOwnerWindow = nullptr;
    CFinalDraw* m_pRenderer = nullptr;
    bool m_tiled;
    bool m_mainSizeOnly = false;
    bool m_tipsSizeOnly = false;
    bool m_tipsAsRuns = false;
    bool m_unkeptTilesGoFirst = false;
    bool m_tilesGone = false;
};
