#pragma once
// The map layers of a map being dragged, drawn once with a margin around the
// window: while the pilot's hand moves the map, each frame copies the
// window's part of that picture at its offset instead of drawing every
// outline again, which on the software renderer takes far longer than the
// copy. When the window moves past the margin the picture is drawn again
// around its new place.
//
// The picture is drawn into the target of a second context, the window's
// size and the margin on every side, that shares the window's textures and
// display lists. Its viewport is a few times the window's (twice for an
// even side) under a projection as many times smaller, moved to the
// margin: every scale stays the window's and every vertex lands on the
// window's pixel plus the margin, so the window's part
// of it is the window's frame but for edge effects of anti-aliasing and
// stippling (a frame drawn whole a few pixels away differs from its
// neighbour as much). Frames of a still map never come from here.
//
// Every call expects the window's context current on the calling thread and
// leaves it current.

#include "LayerCopy.h"
#include "PixelTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CGLContext;

class CDraggedLayerCache {
public:
    // Words that tell one picture's content from another's; the window's
    // place on the map is not among them.
    using Key = std::vector<std::uint64_t>;
    // The window's square viewport: its lower-left corner and side.
    struct SViewport {
        int x = 0;
        int y = 0;
        int side = 0;
    };

    // How far past each side of the window the picture reaches. A wider one
    // is drawn again less often but costs more each time and more memory;
    // a 1280 x 1024 window's picture fills the same 2048 x 2048 texture with
    // this margin as with 256 pixels, and is drawn again a third less often.
    static constexpr int kMarginPx = 384;

    CDraggedLayerCache() = default;
    ~CDraggedLayerCache();
    CDraggedLayerCache(const CDraggedLayerCache&) = delete;
    CDraggedLayerCache& operator=(const CDraggedLayerCache&) = delete;

    // With the picture of this key kept for a width x height window and
    // reaching over the whole window whose top-left is at origin (picture
    // pixels of the map): the window's part copied into the whole target
    // and the drawing state of the picture's passes set again; true.
    // Otherwise nothing is drawn and false.
    bool Restore(const Key& key, int width, int height, POINT origin);
    // Draws the picture of this key around the window at origin: drawLayers
    // runs the passes, as for the window, in the second context. False,
    // with nothing kept, when no such target, viewport or texture can be had.
    bool KeepAround(const Key& key, int width, int height, POINT origin, const SViewport& viewport,
                    CGLContext& window, const std::function<void()>& drawLayers);
    // Forgets the picture and frees its texture and the second context.
    void Release();

private:
    // How many times the window's square viewport the picture's is: the
    // least that reaches over the margin on every side from a corner on a
    // whole pixel, within the driver's largest viewport; 0 for none.
    static int ViewportSpread(int side);
    // The second context with a target of that size, current; false when
    // none can be had (the window's context is then current again).
    bool MakeWideCurrent(CGLContext& window, int width, int height);

    CLayerCopy m_copy;
    std::unique_ptr<CGLContext> m_wide;
    bool m_kept = false;
    Key m_keptKey;
    int m_keptWidth = 0;
    int m_keptHeight = 0;
    POINT m_keptOrigin{0, 0};
};
