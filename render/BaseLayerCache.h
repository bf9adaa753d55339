#pragma once
// A copy of the bottom of a compositor frame (the passes under the symbols),
// for the frames that show the same map again: a window repaints many
// times over a still view (hover tips, the route, the instruments), and on
// the software renderer the outlines of a wide view take far longer to draw
// than to copy. The caller names what the layer shows with a key; a frame
// with the key kept copies the layer back instead of drawing it.
//
// The layer is kept when the frame before drew the same key, so a panned or
// zoomed map, whose every frame differs, pays for no copy. The copy is a
// CLayerCopy: pixel for pixel, the drawing state set again with it.
//
// Every call expects the compositor's context current on the calling thread.

#include "LayerCopy.h"

#include <cstdint>
#include <vector>

class CBaseLayerCache {
public:
    // Words that tell one layer's content from another's.
    using Key = std::vector<std::uint64_t>;

    CBaseLayerCache() = default;
    CBaseLayerCache(const CBaseLayerCache&) = delete;
    CBaseLayerCache& operator=(const CBaseLayerCache&) = delete;

    // With the layer of this key kept for a target of this size: the layer
    // copied into the whole target and its drawing state set again; true.
    // Otherwise nothing is drawn and false.
    bool Restore(const Key& key, int width, int height);
    // Just after the layer of this key was drawn into the target: kept when
    // the frame before drew the same key, or at once when the caller knows
    // the next frame shows it again.
    void Offer(const Key& key, int width, int height, bool shownAgain = false);
    // Whether Restore would copy the layer of this key for a target of
    // this size.
    bool Keeps(const Key& key, int width, int height) const
    {
        return m_kept && width == m_keptWidth && height == m_keptHeight && key == m_keptKey;
    }
    // Forgets the layer and frees its texture (context current).
    void Release();

private:
    CLayerCopy m_copy;
    bool m_kept = false;
    int m_keptWidth = 0;
    int m_keptHeight = 0;
    Key m_keptKey;
    // The key of the layer the last frame drew.
    Key m_lastDrawn;
};
