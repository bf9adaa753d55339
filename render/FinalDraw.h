#pragma once
// A map window's OpenGL compositor. The window's current builder has filled
// the compositor's item lists (grid lines, airways, airspace and chart
// outlines, navigation icons, runways, tile caches) and its own labels and
// mapping; every paint composes one frame from them in a fixed order over
// the turned map, draws the screen-fixed parts on top and can read the
// frame back into a picture.
//
// The lists, tile caches and flags are guarded by the object's lock: the
// build thread holds it while it clears or fills them, the main thread while
// it draws a frame or makes a new context.

#include "BaseLayerCache.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "DraggedLayerCache.h"
#include "OpenGLOb.h"
#include "OpenGLIconTexture.h"
#include "OpenGLTextTexture.h"
#include "PictureLabelTextures.h"
#include "DrawSingleIcon.h"
#include "PlateMap.h"
#include "StepSeries.h"
#include "TextureStacks.h"
#include "ViewCoverage.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CBuildImageBase;
class CBuildImageNextInfo;
class CChartPoint;
class CDisplayMapPrefs;
class CEntireRouteList;
class COGLImage;
class CRegistryProfile;
class CTrafficOpenGLLayer;

class CDUATSOpenGLLayer;
class CNexradData;
class CXMOpenGLLayer;

class CFinalDraw : public COpenGLOb {
public:
    // The most points one outline may have: the projection buffer's size.
    static constexpr int kVertexBufferSize = 10000;

    CFinalDraw();
    ~CFinalDraw() override;

    // On every size change of the window: the drawing size, the scales
    // (one for both axes when square) and a new context, under the lock.
    // While the build thread draws ahead the size waits for the next frame
    // after that drawing: the window's thread never waits for it.
    void CreateContext(int width, int height, bool square) override;
    // Under the lock, with the context current: drops the item lists and
    // the texture caches, then the base's tiles (and icons unless kept).
    void ReleaseContext(bool keepIcons) override;
    // ReleaseContext keeping the icons, under the lock.
    void ReleaseLocked();

    // Composes one frame of the builder's map centred on the point and
    // returns the window's scroll offset. The frame goes to the window's
    // target; with readBack the display settings receive a picture of it
    // (else null). A builder that has not finished its build is not drawn.
    // pictureSize: the window's picture, the client area the frame shows;
    // route: the trip drawn over the map, or null; screenOverlays: whether
    // what is fixed to the window (instruments, notices, drag outlines) is
    // drawn, left out of frames that are parts of a larger picture;
    // dragged: the pilot is dragging the map (a pan or a scroll-bar drag),
    // and the map layers of an unturned map may be copied from a picture
    // drawn around the window (CDraggedLayerCache). The first frame without
    // it is drawn whole, as every frame of a map not being dragged. While the
    // build thread draws ahead (PrepareMapLayers) the frame is not drawn and
    // the last frame's picture and offset stay: the window's thread never
    // waits for that drawing, and the build's message asks for a new frame.
    POINT DrawView(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                   const CChartPoint& centre, CEntireRouteList* route, bool readBack,
                   bool screenOverlays = true, bool dragged = false);

    // On the build thread, once a build is done and before the window shows
    // it: the map layers (the base layer and the symbols over it) of the
    // frame the window will draw first, the view around centre turned by
    // angleDeg with those user waypoints, drawn in a second context and
    // kept, so that the frame copies them rather than drawing every outline
    // (a tenth of a second and more at the widest levels on the software
    // renderer). A frame of any other view, or after the lists or the user
    // waypoints changed, draws its own. Nothing is kept for layers cheaper
    // to draw than to copy, nor under terrain colours, which follow the
    // aircraft's altitude at each frame; the build's picture labels are
    // made into textures here either way, which a first frame drawing them
    // would otherwise resample and upload (a few milliseconds for the
    // Seattle area's forty navaid boxes). The window's own target is made
    // here too when the window was sized since its target was made
    // (SizeWindowTargetAhead). settings is only carried in the frame: the
    // map layer passes read none of it.
    void PrepareMapLayers(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                          const CChartPoint& centre, double angleDeg, std::vector<CChartPoint> userWaypoints);
    // Whether the drawing ahead holds a target of more than a pixel
    // (tests): only while it draws; its copy is what it keeps.
    bool HoldsLayerTarget() const;
    // On the build thread, before a build reads its tiles: the tiles it left
    // unmarked go now, with their textures, the window's context made
    // current there. Frames asked for meanwhile give way as they do to the
    // drawing ahead. Nothing goes when the context cannot be made current.
    void RemoveUnusedTilesAhead();
    // For tests: called on the build thread as the drawing ahead begins,
    // under the lock, to hold it there while the window's thread goes on.
    void SetDrawingAheadHook(std::function<void()> hook) { m_drawingAheadHook = std::move(hook); }
    // Whether a drawing ahead has begun, waiting for the lock or under it
    // (tests).
    bool IsDrawingAhead() const { return m_drawingAhead; }
    // Returns once the drawings that ready the context made last for the
    // frames are done (tests and benchmarks; a new context starts them).
    void WaitForContextWarmUp() { m_contextWarmUp.Wait(); }
    // For tests: called on the warm-up thread before each kind of drawing,
    // under the lock with the context there; false ends the warm-up.
    void SetWarmUpHook(std::function<bool()> hook) { m_warmUpHook = std::move(hook); }
    // The places of the program's user waypoints, which frames show (main
    // thread only).
    static std::vector<CChartPoint> UserWaypointPlaces();

    // The own-ship symbol is made again on the next frame (after the
    // moving-map icon settings changed).
    void DeleteAircraftIcon();
    // The plate-marker disc is made again on the next frame.
    void DeletePlateMarkers();
    // While the display settings' plate-marker switch is on: the airports
    // with plates the window showed in the last frame, turned or not (main
    // thread only).
    const std::vector<SPlateMap>& GetPlateAirports() const { return m_plateAirports; }
    // Whether a frame changed that list since the last call.
    bool TakePlateAirportsRenewed() { return std::exchange(m_plateAirportsRenewed, false); }
    // The disc's side at a zoom level: 50 / (8 - level), the deepest
    // levels keeping that of level 7.
    static int PlateMarkerSize(int zoomLevel);
    // The DUATS NEXRAD set the weather pass shows from the next frame on
    // (the caller's; null: none). The set given before stays the caller's
    // to delete once this returns: no frame draws it any more.
    void SetNexradImage(CNexradData* data);
    // The DUATS weather of the last frame, for the window's hover tips;
    // null before the first frame of a context.
    const CDUATSOpenGLLayer* GetDuatsWeather() const { return m_pDuatsWeather.get(); }
    // The satellite weather of the last frame that drew it; null before.
    const CXMOpenGLLayer* GetXMWeather() const { return m_pXMWeather.get(); }
    CGLTexture* GetTextTexture(const CGDImage* picture, int color) { return m_textTextures.GetTexture(picture, color); }
    const CPictureLabelTextures& GetPictureLabelTextures() const { return m_pictureLabels; }

    // CChartPointListGL items.
    CCoreList& GetAirspaceList() { return m_airspaces; }
    // CAirwaysGL items.
    CCoreList& GetAirwayList() { return m_airways; }
    // CAirspaceGL items.
    CCoreList& GetChartOutlineList() { return m_chartOutlines; }
    // CLatLngsGL items.
    CCoreList& GetGridLineList() { return m_gridLines; }
    COpenGLNavIconList& GetNavIconList() { return m_navIcons; }
    COpenGLIconTextureList& GetIconTextures() { return m_iconTextures; }
    // Indices into the runway table.
    std::vector<int>& GetRunwayIndexList() { return m_runways; }
    // The screen-fixed instruments drawn over every frame: made by the first
    // frame, gone with the context's items (null then).
    const CBuildImageNextInfo* GetInstrumentOverlay() const { return m_pInstruments.get(); }

    // The builder's clearing operations (callers hold the lock).
    void ClearAirspaces() { ClearItems(m_airspaces); }
    void ClearAirways() { ClearItems(m_airways); }
    void ClearChartOutlines() { ClearItems(m_chartOutlines); }
    void ClearRunways() { m_runways.clear(); }
    void ClearGridLines() { ClearItems(m_gridLines); }
    // The serial of the build whose marks the tiles carry, 0 while a build
    // re-marks them. Only that build's frames sweep away the tiles it left
    // unmarked: the window goes on drawing the build shown until it takes
    // the new one, and that build still draws those tiles.
    void SetTilesMarkedBy(std::uint64_t buildSerial) { m_tilesMarkedBy = buildSerial; }
    // Set by a TAWS build that found no terrain file: frames say that
    // terrain is unavailable rather than show the ground as clear.
    void SetTerrainUnavailable(bool unavailable) { m_terrainUnavailable = unavailable; }
    bool IsTerrainUnavailable() const { return m_terrainUnavailable; }
    // The TAWS tile cells a build found no terrain for (ground outside the
    // data); a TAWS build forgets them as it starts. Frames tell these from
    // cells whose tiles are still to come.
    void NoteTawsCellWithoutData(int level, int column, int row) { m_tawsCellsWithoutData.insert({level, column, row}); }
    void ForgetTawsCellsWithoutData() { m_tawsCellsWithoutData.clear(); }
    // The last frame drew ground of unknown terrain: still loading / without data.
    bool IsTawsGroundLoading() const { return m_tawsLoading; }
    bool IsTawsGroundWithoutData() const { return m_tawsNoData; }
    // Set by a satellite build that found no imagery for the view: frames say
    // so rather than leave the pilot a black map.
    void SetSatelliteUnavailable(bool unavailable) { m_satelliteUnavailable = unavailable; }
    bool IsSatelliteUnavailable() const { return m_satelliteUnavailable; }
    // What the background of a frame of the builder's map centred on the
    // point, turned by angleDeg, leaves uncovered in a window of that size:
    // judged at the window's own places from the tiles of the lists and the
    // installed charts, never in the build's margins (caller holds the lock).
    SViewCoverage FindViewCoverage(const CBuildImageBase& builder, SIZE pictureSize, const CChartPoint& centre,
                                   double angleDeg);
    // The bands along the window's right and bottom edges that its own
    // controls cover (a planner map's scroll bars): frames judge their
    // coverage only on the rest, which the pilot sees.
    void SetCoveredEdges(int rightPx, int bottomPx)
    {
        m_coveredRightPx = rightPx;
        m_coveredBottomPx = bottomPx;
    }
    // The notices the last frame drew of its coverage, below the others.
    const std::vector<std::string>& GetCoverNotices() const { return m_coverNotices; }
    // How many times frames have judged their coverage: a frame judges only
    // when what its verdict rests on has changed since the last.
    int GetCoverageJudgements() const { return m_coverageJudgements; }
    // How many times the airspace outlines were compiled into their display
    // list: again only when the outlines, the picture's mapping or the
    // scales change.
    int GetAirspaceCompiles() const { return m_airspaceCompiles; }
    std::uint64_t GetTilesMarkedBy() const { return m_tilesMarkedBy; }
    int GetRepaintRequest() const { return m_repaintRequest; }

private:
    struct SFrame;
    // On the software renderer a wide anti-aliased segment costs about as
    // much as copying 180 pixels (the nation set's airspace at 1280 x 1024):
    // a layer of fewer segments than one per this many pixels of the frame
    // is drawn again rather than copied.
    static constexpr long kCopiedPixelsPerSegment = 150;
    // What the airspace display list was compiled for: the picture's mapping
    // by its values, as a rebuild of the same view makes a new one alike, and
    // the outlines by what they draw, as a rebuild makes new items over the
    // same shapes.
    struct SAirspaceListKey {
        std::array<std::int32_t, 4> pixels{};
        std::array<double, 4> area{};
        std::uint64_t outlines = 0;
        double xScale = 0;
        double yScale = 0;
        int viewportX = 0;
        int viewportY = 0;
        bool operator==(const SAirspaceListKey&) const = default;
    };

    // What the window's thread does under the lock, unless the build thread
    // draws ahead: then false at once, and nothing done.
    template <class Work>
    bool UnlessDrawingAhead(Work work);
    // What the build thread does under the lock, frames asked for meanwhile
    // giving way; nothing without a master or window context.
    template <class Work>
    void AheadOfFrames(Work work);
    // The second context, made from the master context when first asked;
    // null when none can be made.
    CGLContext* LayerContext();
    // An empty drawing in the current context, finished, so that the driver
    // lets go of the textures the drawing before read.
    static void LetLastDrawingGo();
    // A window's context is made at the size it is first given and kept as
    // it is sized again (laid out, resized): the first frame since would
    // make the window's target of its size on the window's thread, ten
    // milliseconds and more on the software renderer. The drawing ahead
    // makes it instead, in the window's context, under the lock.
    void SizeWindowTargetAhead();
    // PrepareMapLayers' drawing, ahead of frames with the second context made.
    void DrawMapLayersAhead(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                            const CChartPoint& centre, double angleDeg, std::vector<CChartPoint> userWaypoints);
    // The size the window was given last, until a frame or a resize outside
    // the drawing ahead makes it the drawing size (window's thread only).
    struct SPendingSize {
        int width;
        int height;
        bool square;
    };
    void TakePendingSize();
    // A context just made is readied for the frames on the thread that
    // readies the windows' one after another (CStepSeries), beside the
    // window's first build:
    // each kind of drawing the first frames make drawn once (FirstDrawings),
    // so that the driver compiles its code there and not in the frames. One
    // kind at a time under the lock, so frames, the build's tiles and the
    // drawing ahead wait at most for one; the warm-up ends once the context
    // is dropped or replaced. What the driver's compiler freed on that
    // thread then goes back to the system: no frame of that thread's would
    // use it again.
    void WarmUpNewContext();
    // One kind drawn in the context, made current on the calling thread;
    // false when the context is no longer the window's.
    bool WarmUpContext(const CGLContext* context, int kind);
    void DrawFrame(SFrame& frame);
    // The window's top-left in the picture's pixels, from the pixel of the
    // window's middle.
    static POINT FrameOrigin(POINT centrePixel, SIZE pictureSize);
    // FindViewCoverage for the window's top-left at origin.
    SViewCoverage JudgeCoverage(const CBuildImageBase& builder, POINT origin, SIZE pictureSize, double angleDeg);
    // What a frame's coverage verdict rests on: the shown build, the
    // window's place, size, turn and covered edges, and the tiles.
    CBaseLayerCache::Key CoverageKey(const SFrame& frame);
    // The model-view matrix of a frame's map, pushed: the map's turn.
    static void TurnMap(double angleDeg);
    // The tiles no build uses any more, with their textures.
    void RemoveUnusedTiles();
    void DeleteItems();
    void ClearItems(CCoreList& items)
    {
        items.DeleteAll();
        ++m_itemsGeneration;
    }

    // The base layer and the symbols over it, copied back while the frame
    // shows what the one before showed.
    void DrawMapLayers(const SFrame& frame);
    // What the map layers of the frame show: the base layer's key, the
    // view, and what the symbol passes read.
    CBaseLayerCache::Key MapLayersKey(const SFrame& frame);
    // While the map is dragged: the map layers copied from the picture drawn
    // around the window, drawn first when the window has left it; false
    // when no such picture can be had.
    bool CopyDraggedMapLayers(const SFrame& frame);
    // The symbols over the base layer: navigation icons, user waypoints,
    // runways, labels.
    void DrawSymbols(const SFrame& frame);
    // The passes under the symbols, copied back while the frame shows what
    // the one before showed, else drawn over the target cleared first.
    void DrawBaseLayer(const SFrame& frame);
    // The background tiles, the grid, the airways, the airspace and chart
    // outlines.
    void DrawBaseLayerPasses(const SFrame& frame);
    // What the base layer of the frame shows: the build, the item lists,
    // the tiles' textures and places, the view. Readies the tiles'
    // textures as their pass would.
    CBaseLayerCache::Key BaseLayerKey(const SFrame& frame);
    // About how many line segments the base layer draws.
    long BaseLayerSegments() const;

    // The passes, in the order a frame runs them.
    void DrawBackgroundTiles(const SFrame& frame);
    // On the terrain warning map, the view's ground that no TAWS tile covers
    // (not loaded yet, or without terrain data) in the no-data colour:
    // left black it would read as ground without a hazard.
    void DrawUnknownTerrain(const SFrame& frame);
    // The TAWS tiles recoloured for the aircraft's altitude; without one
    // (no GPS, no fix, a fix without height) they drop their colours, which
    // at 0 m would paint every hill red, and the frame says why.
    void UpdateTawsTiles(std::optional<int> altitudeMetres);
    // A red line of text in the frame's top-left corner; line 1 under it.
    void DrawBackgroundNotice(const char* text, int line = 0);
    // What is fixed to the window over the map: notices, instruments and
    // the outlines the pilot drags.
    void DrawScreenOverlays(const SFrame& frame);
    void DrawGridLines(const SFrame& frame);
    void DrawAirways(const SFrame& frame);
    void DrawAirspaces(const SFrame& frame);
    void DrawChartOutlines(const SFrame& frame);
    void DrawNavIcons(const SFrame& frame);
    void DrawUserWaypoints(const SFrame& frame);
    void DrawRunways(const SFrame& frame);
    void DrawLabels(const SFrame& frame);
    void DrawPlateMarkers(const SFrame& frame);
    // Whether a pixel of the frame's unturned picture lies in the window.
    static bool IsInWindow(const SFrame& frame, POINT framePixel);
    void DrawTfrImages(const SFrame& frame);
    // The satellite weather in satellite-weather mode, else the DUATS
    // weather and the TFR pictures.
    void DrawWeather(const SFrame& frame);
    void DrawRoute(const SFrame& frame);
    void DrawTrack(const SFrame& frame);
    // With a receiver active: the line (in 150 nm pieces) and the ident and
    // course text to the trip's active point, as the preferences ask.
    void DrawBearingToWaypoint(const SFrame& frame);
    void DrawProjectedCourse(const SFrame& frame);
    void DrawAircraft(const SFrame& frame);
    void DrawLocateMarker(const SFrame& frame);
    void DrawRubberRectangle(POINT start, POINT end);
    void DrawRubberLine(POINT start, POINT end);

    // A position through the builder's mapping, in window pixels.
    POINT Project(const SFrame& frame, const CChartPoint& point) const;
    // count points projected into pixels (room for count), each run on one
    // pixel kept once; the number kept.
    template <class PointAt>
    int ProjectPath(const SFrame& frame, int count, PointAt pointAt, POINT* pixels) const;
    // A polyline of points through the vertex buffer; skipped outside
    // 1 .. kVertexBufferSize - 1 points.
    template <class PointAt>
    void DrawOutline(const SFrame& frame, int count, PointAt pointAt, const COpenGLColor& color);
    void DrawSegment(POINT from, POINT to, const COpenGLColor& color, float widthPx);
    // The airspace outlines into the display list, at the picture's origin.
    void CompileAirspaces(const SFrame& frame);
    void DeleteAirspaceList();
    // Collect a quad of a pass's run of quads over one texture, or one 3-D
    // texture's slices; a quad over another texture draws the run first.
    void AddQuad(const CGLTexture& texture, const SQuad& quad);
    void AddQuad(const SStackedPiece& piece, const SQuad& quad);
    // Draws the run of quads collected, in their order.
    void DrawQuadRun();
    // Collects a segment of a pass's batch.
    void AddSegment(POINT from, POINT to);
    // The collected segments in one batch.
    void DrawSegmentBatch(const COpenGLColor& color, float widthPx);

    std::unique_ptr<CBuildImageNextInfo> m_pInstruments;
    CCoreList m_airspaces;
    // Counts the clearings of the item lists, so a refilled list of the
    // same size is drawn again.
    int m_itemsGeneration = 0;
    // The airspace outlines stay in one display list between frames; frames
    // move it to their origin.
    unsigned m_airspaceList = 0;
    SAirspaceListKey m_airspaceListKey;
    // The digest of the airspace items, and the clearing and count it was
    // taken at: items are only added between clearings.
    std::uint64_t m_airspaceDigest = 0;
    std::pair<int, int> m_airspaceDigestOf{-1, 0};
    int m_airspaceCompiles = 0;
    CBaseLayerCache m_baseLayer;
    // Draws a build's map layers on the build thread (PrepareMapLayers).
    std::unique_ptr<CGLContext> m_pLayerContext;
    // A frame and the drawing ahead each say so before either takes the
    // lock, so that a frame gives way rather than wait for the drawing and
    // the drawing waits for a frame already begun.
    std::atomic<bool> m_drawingAhead{false};
    std::atomic<bool> m_framing{false};
    std::function<void()> m_drawingAheadHook;
    CStepSeries m_contextWarmUp;
    std::function<bool()> m_warmUpHook;
    std::optional<SPendingSize> m_pendingSize;
    // The window's scroll offset of the last frame drawn.
    POINT m_lastScroll{0, 0};
    // The base layer with the symbols drawn over it.
    CBaseLayerCache m_mapLayers;
    // The build whose map the last frame drew.
    std::uint64_t m_lastDrawnBuild = 0;
    // The same, drawn around the window while the map is dragged.
    CDraggedLayerCache m_draggedLayers;
    CCoreList m_airways;
    CCoreList m_chartOutlines;
    CCoreList m_gridLines;
    COpenGLIconTextureList m_iconTextures;
    COpenGLTextTextureList m_textTextures;
    // The icons' and text labels' textures stacked by size; those too large
    // for a stack keep the textures of the two lists above.
    CTextureStacks m_stacks;
    CPictureLabelTextures m_pictureLabels;
    int m_repaintRequest = 0;
    COpenGLNavIconList m_navIcons;
    std::vector<POINT> m_vertices;
    // The ends of the segments of the pass being drawn, in pairs.
    std::vector<POINT> m_segmentEnds;
    // A run of quads over one texture (or one 3-D texture's slices).
    const CGLTexture* m_runTexture = nullptr;
    std::uint32_t m_runStack = 0;
    std::vector<SQuad> m_runQuads;
    std::vector<float> m_runSlices;
    std::uint64_t m_tilesMarkedBy = 0;
    // The newest build whose marks a sweep kept: a build older than it
    // misses tiles it drew. Read and written only by frames and the drawing
    // ahead, which never run at once.
    std::uint64_t m_tilesSweptFor = 0;
    bool m_terrainUnavailable = false;
    bool m_satelliteUnavailable = false;
    bool m_tawsWithoutAltitude = false;
    // The last unknown-terrain pass drew cells still loading / without data.
    bool m_tawsLoading = false;
    bool m_tawsNoData = false;
    std::vector<std::string> m_coverNotices;
    CBaseLayerCache::Key m_coverageKey;
    int m_coverageJudgements = 0;
    int m_coveredRightPx = 0;
    int m_coveredBottomPx = 0;
    std::set<std::tuple<int, int, int>> m_tawsCellsWithoutData;
    std::unique_ptr<CGLTexture> m_pUnknownTerrain;
    std::vector<int> m_runways;
    std::unique_ptr<COGLImage> m_pAircraftIcon;
    std::unique_ptr<COGLImage> m_pPlateMarker;
    int m_plateMarkerLevel = -1;
    // The airports of the build's view (the drawn discs) and those of them
    // the window shows.
    std::vector<SPlateMap> m_plateAirportsBuilt;
    CChartRect m_plateAirportsArea;
    std::vector<SPlateMap> m_plateAirports;
    bool m_plateAirportsRenewed = false;
    std::unique_ptr<CTrafficOpenGLLayer> m_pTraffic;
    // The weather overlays keep textures of the context: made at the first
    // frame of a context, dropped with it.
    std::unique_ptr<CXMOpenGLLayer> m_pXMWeather;
    std::unique_ptr<CDUATSOpenGLLayer> m_pDuatsWeather;
    CNexradData* m_pNexrad = nullptr;
    // A set given since the last frame: the DUATS layer takes it there.
    bool m_nexradChanged = false;
    // Reaches the shared rendered-text cache for the labels.
    std::unique_ptr<CGDImage> m_pTextPictures;
    // The route last drawn, and its points with great-circle legs broken
    // into pieces of 50 nm; remade when the route changes. The copy's
    // profile is a file-less one: the copy keeps no settings.
    std::unique_ptr<CRegistryProfile> m_pRouteProfile;
    std::unique_ptr<CEntireRouteList> m_pRouteCopy;
    std::vector<CChartPoint> m_routePoints;
    std::vector<POINT> m_routeVertices;
};
