#pragma once
// The background of an OpenGL map: at every build it works out the tiles of
// the background files that cover the view, one level finer than the zoom
// level, and makes sure each is in the right tile list of the window's
// renderer: terrain detail tiles tinted by elevation at the closest levels,
// the background pictures, the "W" overlay, for the TAWS kind the terrain
// warning tiles and for the scanned chart kinds the charts' tiles, cut to
// each chart's outline. Tiles still present are re-marked and keep their
// textures; the next frame sweeps the rest. Runs on the build thread; the
// renderer makes each new tile's texture as it is added.

#include "BackgroundKinds.h"
#include "CoreObject.h"

#include <functional>
#include <string>

class CBuildImageBase;
class CChartCoordObject;
class CChartPoint;
class CChartRect;
class CFinalDraw;
class CHiddenGround;
class CMapTiles;
class CRasterChart;

class COGLBackgroundLayer : public CCoreObject {
public:
    // The background kind of the terrain warning map.
    static constexpr int kTawsKind = BackgroundKind::kTaws;
    // Visits the cells of the terrain level's TAWS tile grid that the view
    // touches: column, row and corners (north-west, north-east, south-west,
    // south-east). Nothing for a level outside the terrain's.
    using CellVisit = std::function<void(int column, int row, const CChartPoint* corners)>;
    static void ForEachTawsCell(const CChartRect& view, int level, const CellVisit& visit);

    // The passes of the builder's background kind.
    void Build(CBuildImageBase& builder);
    // The same passes marking the tiles of the view the renderer holds
    // already, but reading no file's pictures and telling the renderer
    // nothing else: what a build keeps before it decodes its own. A tile
    // either of a pass's choices may take is marked.
    void MarkTilesKept(CBuildImageBase& builder);
    // False when neither relief nor a background picture covers any of the
    // view: the store has no file for the level, or the view lies beyond
    // the region its files hold. The pictures the hidden ground takes in
    // wholly are neither read nor kept.
    bool BuildBackgroundTiles(CBuildImageBase& builder, const CHiddenGround* hidden = nullptr);
    void BuildOverlayTiles(CBuildImageBase& builder);
    void BuildTawsTiles(CBuildImageBase& builder);
    // A fresh set of satellite tiles of the view; false when none was made.
    bool BuildSatelliteTiles(CBuildImageBase& builder);
    // The tiles of the installed charts of the kind's chart type over the
    // view, larger charts under smaller ones, then the background where
    // they leave it to show.
    void BuildRasterTiles(CBuildImageBase& builder);

    // The background file a background pass reads: suffix and level, from
    // the kind (after terrain detail) and the file level g = zoom + 1.
    static void ChooseFile(int kind, int level, std::string& suffix, int& fileLevel);
    // The overlay's file level of a zoom level.
    static int OverlayLevel(int zoomLevel);
    // The terrain level of the TAWS tiles of a zoom level.
    static int TawsLevel(int zoomLevel);
    // The satellite level of a zoom level.
    static int SatelliteLevel(int zoomLevel);
    // True for the kinds drawn by the raster pass: 8 to 12 and above 13.
    static bool IsRasterKind(int kind);
    // The chart list's type of a scanned chart kind; -1 for any other kind.
    static int RasterChartType(int kind);
    // The chart's zoom index (0 its largest picture, 4 its smallest) at a
    // zoom level, from its full-size pixels per nautical mile.
    static int RasterZoomIndex(double pixelsPerNm, int zoomLevel);
    // The chart's place in the chart tile list: its area in square degrees,
    // doubled outside the US chart folder so that it lies under US charts.
    static double RasterSortValue(const CRasterChart& chart);

private:
    // Only the tiles held already are marked (MarkTilesKept).
    bool m_markOnly = false;
};
