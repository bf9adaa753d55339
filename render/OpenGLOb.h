#pragma once
// A window's OpenGL drawing: its context, the mapping from window pixels to
// OpenGL coordinates, the texture tile caches of the backgrounds, the icon
// and text caches and the drawing primitives every OpenGL picture of the
// program is made of. The map compositor derives from it; image windows and
// the in-flight button strip use it directly.
//
// Every context is made to share textures and display lists with the master
// context (g_pMasterGLContext), so a texture made while one window draws
// stays valid in every window. The context draws into an offscreen target of
// the drawing size, which the window shows.
//
// The primitives take window pixels, y growing downward: pixel (x, y) is the
// OpenGL point ((x - viewport x) * x scale - 1, 1 - (y - viewport y) * y
// scale). They expect the caller to have made the context current on the
// calling thread (BeginFrame), and leave the states they turn on off again.

#include "CoreThreadObject.h"
#include "PixelTypes.h"
#include "TextureTileList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGDImage;
class CGLContext;
class CGLTexture;
class CIconsGL;
class CIconsGLList;
class COpenGLColor;
class COpenGLTextItemList;
class CTiledOglImage;

// Nearest integer, halves away from zero.
int RoundToInt(double value);

class COpenGLOb : public CCoreThreadObject {
public:
    // A quad's corners on the screen.
    struct SQuad {
        POINT topLeft, topRight, bottomLeft, bottomRight;
    };

    COpenGLOb();
    // Deletes the tiles and icon textures with the context current, then the
    // context; leaves no context current on the calling thread.
    ~COpenGLOb() override;

    // The drawing size in window pixels; scales 2 / width and 2 / height, or
    // 0 when either side is below 1.
    void SetViewportSize(const SIZE& size);

    // Under the object's lock: recomputes the scales from the stored size and
    // replaces the context by a new one, sharing with the master context,
    // whose target has the stored size. No master context, or none the
    // driver gives, leaves no context, and nothing is drawn. The width,
    // height and square flag serve the map compositor's override.
    virtual void CreateContext(int width, int height, bool square);
    // With the context current: deletes the tiles of the four lists and,
    // unless keepIcons, the icon textures; then releases the context, which
    // itself stays until it is replaced or the object goes.
    virtual void ReleaseContext(bool keepIcons);
    // Under the object's lock: ReleaseContext without keeping the icons, the
    // text items' textures, then the context itself with its target, so that
    // a window out of sight holds no drawing memory. The next CreateContext
    // makes a new one.
    void DropContext();
    bool HasContext() const { return m_pContext != nullptr; }

    // Makes the context current with a target of the drawing size, clears it
    // to opaque black (unless the caller leaves that to ClearTarget, for a
    // frame that may copy a whole picture over the target instead), sets the
    // viewport to the frame's square (FrameSquareOf the drawing size, its
    // top-left kept as the viewport origin) and pushes the model-view matrix.
    // False when there is no context or no size, or the context cannot be
    // made current: then nothing is drawn.
    bool BeginFrame(bool clear = true);
    // The same with another context of the program (one drawing ahead of
    // the frames on another thread), given a target of the drawing size.
    bool BeginFrameOn(CGLContext& context, bool clear = true);
    // Clears the current target's colours to opaque black; its depth buffer
    // is left as it is.
    static void ClearTarget();
    // Pops the matrix; with readBack the frame as a picture (0x00RRGGBB,
    // rows top-down), else null; finishes the frame and releases the
    // context. The frame is read into reuse when that has the frame's size
    // (a window's snapshot is refilled in place) and reuse is returned; else
    // into a new picture, the caller's.
    CGDImage* EndFrame(bool readBack, CGDImage* reuse = nullptr);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    double GetXScale() const { return m_xScale; }
    double GetYScale() const { return m_yScale; }
    int GetViewportX() const { return m_viewportX; }
    int GetViewportY() const { return m_viewportY; }
    // The viewport's lower edge as GL counts it, in rows up from the
    // target's bottom.
    int GetViewportBottom() const;
    double ToGLX(double x) const { return (x - m_viewportX) * m_xScale - 1; }
    double ToGLY(double y) const { return 1 - (y - m_viewportY) * m_yScale; }

    // ---- Primitives ----
    // A smoothed line strip through the points, blended by the colour's
    // alpha, stippled unless the colour is solid.
    void DrawLineStrip(const POINT* points, int count, const COpenGLColor& color, float widthPx);
    // Separate smoothed segments between the points taken in pairs (an odd
    // last point is left out), drawn as one batch in their order: the same
    // pixels as one two-point strip each, without the state changes between.
    void DrawSegments(const POINT* ends, int count, const COpenGLColor& color, float widthPx);
    // An elliptic arc in whole-degree steps from start while below end (at
    // most 360 points; a full circle stops at 359 degrees, open). Angles
    // count clockwise from the x axis on the screen.
    void DrawArc(POINT centre, int xRadius, int yRadius, double startDeg, double endDeg, const COpenGLColor& color,
                 float widthPx);
    // The whole texture over the rectangle, blended by its alpha.
    void DrawTexturedRect(const CGLTexture& texture, const RECT& rect);
    // The 4 x 4 tiles of the picture over the rectangle, each through a
    // texture of its own: column i from the left, row j up from the bottom
    // edge, so a bottom above the top turns the picture upside down.
    void DrawTiledImage(const CTiledOglImage& image, int left, int bottom, int right, int top);
    // The whole texture between four corners, modulated by white.
    void DrawTextureQuad(const CGLTexture& texture, POINT topLeft, POINT topRight, POINT bottomLeft,
                         POINT bottomRight);
    // The texture at its own size centred on the point.
    void DrawTextureCentered(const CGLTexture& texture, POINT centre);
    void DrawIconCentered(int x, int y, CIconsGL& icon);
    // The point turned about the centre by the angle, counter-clockwise on
    // the screen; rounded to whole pixels.
    static POINT RotatePoint(POINT centre, POINT point, double angleDeg);
    // The texture at its own size centred on the point, turned clockwise on
    // the screen by the angle.
    void DrawTextureRotated(POINT centre, const CGLTexture& texture, double angleDeg);
    // The corners of a width x height quad centred on the point, turned
    // clockwise on the screen by the angle.
    static SQuad CentredQuad(POINT centre, int width, int height, double angleDeg);
    // The corners of a width x height quad from its top-left corner, turned
    // clockwise about that corner by the angle.
    static SQuad CornerQuad(POINT topLeft, int width, int height, double angleDeg);
    // Quads of one texture in one batch: the same pixels as DrawTextureQuad
    // of each, without the state changes between.
    void DrawTexturedQuads(const CGLTexture& texture, const SQuad* quads, int count);
    // Quads of slices of one 3-D texture in one batch, each at its slice's
    // third texture coordinate: the same pixels as DrawTextureQuad of each
    // slice as a 2-D texture of its own.
    void DrawStackedQuads(std::uint32_t texture, const SQuad* quads, const float* slices, int count);
    // As DrawTextureRotated, through a texture made for this one call.
    void DrawImageRotated(POINT centre, CGDImage& image, double angleDeg, double opacityPercent);
    // The texture at its own size from its top-left corner, turned clockwise
    // about that corner by the angle.
    void DrawTextureRotatedAtCorner(POINT topLeft, const CGLTexture& texture, double angleDeg);

    // The text (bold, through the text cache) from its top-left corner,
    // turned counter-clockwise on the screen about that corner by the angle;
    // background -1 for none.
    void DrawTextRotated(POINT topLeft, const std::string& text, double angleDeg, int fontSize, int color,
                         int background);

    // ---- Tile caches (callers hold the object's lock) ----
    // Each list takes over the tile and keeps it in its order.
    void AddBackgroundTile(CTextureTile* tile) { m_backgroundTiles.Add(tile); }
    void AddChartTile(CTextureTile* tile) { m_chartTiles.Add(tile); }
    void AddOverlayTile(CTextureTile* tile) { m_overlayTiles.Add(tile); }
    void AddTawsTile(CTextureTile* tile) { m_tawsTiles.Add(tile); }
    // On a build thread, once the tile is in its list: its texture made now
    // in the window's context, so that its decoded picture goes as the next
    // is read rather than the whole view's being held until the first
    // frame. Nothing when that context cannot be made current here (a frame
    // drawing elsewhere holds it, or none is made yet): the first frame that
    // draws the tile makes its texture then.
    void LoadTileTexture(CTextureTile& tile);
    // Once a build has added its tiles: the textures it made are complete
    // before another context of the program draws them.
    void FinishTileTextures();
    // The first tile with all those keys gets the in-use mark; false (the
    // chart tile found: null) when none.
    bool FindBackgroundTile(int level, int column, int row, int kind);
    CTextureTile* FindChartTile(int level, const void* source, int column, int row);
    bool FindOverlayTile(int level, int column, int row);
    bool FindTawsTile(int level, int column, int row);
    // Marks the background tiles of that level made for another kind.
    void MarkBackgroundTilesOfLevel(int level, int kind);
    // Unmarks every tile of another level or kind.
    void UnmarkBackgroundTilesExcept(int level, int kind);
    void UnmarkChartTilesExcept(int level, int kind);
    // Unmarks every tile of another level.
    void UnmarkOverlayTilesExcept(int level);
    void UnmarkTawsTilesExcept(int level);
    void UnmarkOverlayTiles();

    CTextureVectorTileList& GetBackgroundTiles() { return m_backgroundTiles; }
    CTextureTileList& GetChartTiles() { return m_chartTiles; }
    CTextureTileList& GetOverlayTiles() { return m_overlayTiles; }
    CTextureTileList& GetTawsTiles() { return m_tawsTiles; }
    CIconsGLList& GetIconList();
    COpenGLTextItemList& GetTextItems() { return *m_pTextItems; }

protected:
    // 2 / max(width, height) for both when square, else 2 / width and
    // 2 / height; 0 when either side is below 1.
    void ComputeScales(bool square);
    // CreateContext with a new drawing size and the square flag's scales, all
    // under the object's lock: the map compositor's form of it. A context
    // already made is kept; the next frame sizes its target.
    void CreateSizedContext(int width, int height, bool square);
    // Drops the context and makes a new one from the master context with a
    // target of the drawing size.
    void MakeContext();
    void DeleteTiles();
    // The current target read into reuse when it has the target's size, else
    // into a new picture; null when there is nothing to read.
    CGDImage* ReadBack(CGDImage* reuse) const;

    int m_viewportX = 0;
    int m_viewportY = 0;
    std::unique_ptr<CGLContext> m_pContext;
    int m_width = 0;
    int m_height = 0;
    double m_xScale = 0;
    double m_yScale = 0;

private:
    // The texture bound and blended, with the filters this driver does well.
    void BeginTexture(const CGLTexture& texture);
    // The same for a texture of that target (2-D or 3-D) and name.
    void BeginTexture(unsigned target, std::uint32_t name);
    void EndTexture();
    void EndTexture(unsigned target);
    void TexturedQuad(POINT topLeft, POINT topRight, POINT bottomLeft, POINT bottomRight);
    // The quad's texture coordinates and vertices, inside a GL_QUADS batch;
    // with a slice, the third coordinate of a 3-D texture.
    void QuadVertices(const SQuad& quad, const float* slice = nullptr);
    void Vertex(POINT point) const;
    // The line states of the colour and width, and their undoing.
    void BeginLines(const COpenGLColor& color, float widthPx);
    void EndLines(const COpenGLColor& color);

    CTextureVectorTileList m_backgroundTiles;
    CTextureTileList m_chartTiles;
    CTextureTileList m_overlayTiles;
    CTextureTileList m_tawsTiles;
    std::unique_ptr<CIconsGLList> m_pIcons;
    std::unique_ptr<COpenGLTextItemList> m_pTextItems;
    // LoadTileTexture has uploaded since the last FinishTileTextures.
    bool m_tileTexturesUnfinished = false;
    // DrawSegments' vertex array, kept between calls.
    std::vector<double> m_segmentVertices;
};
