#pragma once
// The navigation picture of a vector map: the latitude/longitude grid,
// airways, special-use and terminal airspace, obstructions, fixes, NDBs,
// VORs, airports and the user's own waypoints, each kind switched and
// filtered by the zoom level's layer settings.
//
// With a frame compositor (OpenGL mode) symbols become navigation icons and
// lines become the compositor's line items, filled under its lock; without
// one, symbols are pasted into the builder's main picture and lines are drawn
// into a scratch picture blended into it. Either way the layer adds labels,
// reserves its symbols in the label mask and leaves hover tips, painting each
// feature into the tip index picture in its tip's index.

#include "BaseLayer.h"
#include "ChartPoint.h"
#include "MapPrefs.h"
#include "PixelTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAirspaceDrawingBuffer;
class CDrawTextList;
class CFinalDraw;
class CGDImage;
class CRendererItems;
class CUserWaypointList;
struct SImagePoint;

class CBuildImageNavInfo : public CBaseLayer {
public:
    // Tip kinds of this layer.
    static constexpr int kTipOther = 0;   // grid lines and airspace
    static constexpr int kTipAirport = 1;
    static constexpr int kTipVor = 2;
    static constexpr int kTipNdb = 3;
    static constexpr int kTipFix = 4;
    static constexpr int kTipAirway = 5;

    // Made on the window's thread while the build runs on its own: the
    // positions of the user waypoints (the application's list; null draws
    // none) are copied now, so that the pilot may edit the list meanwhile.
    explicit CBuildImageNavInfo(const CUserWaypointList* userWaypoints);
    ~CBuildImageNavInfo() override;

    // Both before the builder takes the layer. The level's layer choices are
    // copied: the preferences dialog or the window may replace the settings
    // while the build runs. Null draws only the user waypoints.
    void SetZoomLevel(int level) { m_zoomLevel = level; }
    void SetMapPrefs(const CMapPrefs* levelPrefs);
    int GetZoomLevel() const { return m_zoomLevel; }

    // Runs the passes the level's settings switch on; the picture argument is
    // not used: the passes reach the builder's pictures through the owner.
    void Draw(CGDImage* image, int flag) override;

    void DrawLatLngLines();
    // type: 0 all, 1 high (class 2) only, 2 low (class 1) only.
    void DrawAirways(int type, bool label, bool vorsShown, bool fixesShown);
    void DrawAirspace(int mask);
    void DrawTerminalSpace(int mask);
    void DrawObstructions(bool label);
    void DrawFixes(bool label, int backgroundKind);
    void DrawNDBs(bool label);
    // type: 0 all, 1 high only, 2 low only.
    void DrawVORs(int type, bool label);
    // type: 0 all, 1 towered, 2 towered or with services, 3 and above none.
    void DrawAirports(int type, int minimumRunwayFt, bool label, bool onlyPublic);
    void DrawUserWaypoints();

    // The Morse marks of a VOR box, from the pen position; the pen moves on.
    static void DrawMorseDot(CGDImage& picture, SImagePoint& pen);
    static void DrawMorseDash(CGDImage& picture, SImagePoint& pen);
    // The 130 x 40 box a VOR shows at the closest levels: its name, its
    // frequency, its ident and the ident in Morse. The caller owns it.
    static CGDImage* MakeVorBox(const std::string& name, const std::string& ident, double frequencyMHz);

private:
    CFinalDraw* Renderer() const;
    POINT Project(const CChartPoint& point) const;
    // The named picture of the icon package, or the kind's plain symbol
    // when the package has none.
    CGDImage* Symbol(const std::string& name, int kind) const;
    // Where an airway segment's name goes, clear of the segment itself.
    POINT AirwayLabelAnchor(POINT p1, POINT p2, const std::string& name) const;
    // Index the next tip takes.
    int AddTip(const std::string& text, int number, int kind, const std::string& key = "");
    // The symbol centred on the pixel: a navigation icon among the pass's
    // items or pasted into the main picture (unless addSymbol is false);
    // reserved in the label mask and painted into the tip picture in
    // tipIndex unless tipIndex is negative.
    void PlaceSymbol(CRendererItems& items, CGDImage* picture, const CChartPoint& position, POINT pixel, int kind,
                     int tipIndex, bool addSymbol = true);
    // Lines into a picture with its current thickness, clipped to it.
    static void DrawLineClipped(CGDImage& picture, POINT from, POINT to, int color);
    static void DrawOutlineClipped(CGDImage& picture, const POINT* points, int count, int color);
    // A line pass starts with the tip picture at tipThickness and, without
    // a compositor, the scratch picture cleared to the key colour at
    // scratchThickness; it ends with both back at thickness 1 and the scratch
    // picture blended into the main one at blendPercent. Returns the tip
    // picture to paint the lines' items into, null when none are painted.
    CGDImage* BeginLinePass(int scratchThickness, int tipThickness);
    void EndLinePass(int blendPercent);
    // An airspace boundary as the drawing buffer gives it, in pixels.
    void ProjectOutline(CAirspaceDrawingBuffer& buffer, const std::vector<CChartPoint>& points,
                        std::vector<POINT>& outline) const;

    std::vector<CChartPoint> m_userWaypoints;
    int m_zoomLevel = 1;
    std::optional<SMapLevelLayers> m_layers;
    std::unique_ptr<CGDImage> m_pScratch;
};
