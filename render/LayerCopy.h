#pragma once
// A copy of the lower-left part of the current target in a texture, drawn
// back texel on pixel. The copy goes into a texture (textures, unlike
// framebuffers, outlive a new context of the window and are shared by every
// context of the program) and back, pixel for pixel, each way by a
// framebuffer blit: in the target's own pixel format and row order the
// software driver copies the bytes as they lie, where a textured quad or a
// copy of another format or order runs compiled code over every pixel, and
// compiles it first in each context. The drawing state that the passes
// before the copy left behind is kept with it and set again when it is
// drawn back, so the passes after draw exactly as over the drawn passes.
//
// Every call expects a context of the program current on the calling thread.

#include "DrawState.h"

class CLayerCopy {
public:
    CLayerCopy() = default;
    CLayerCopy(const CLayerCopy&) = delete;
    CLayerCopy& operator=(const CLayerCopy&) = delete;

    // The target's lower-left width x height pixels and the drawing state
    // into the copy; false when the driver takes no texture of its size or
    // has no framebuffer blits.
    bool Take(int width, int height);
    // The copy's part whose lower-left texel is (left, bottom) over the
    // whole width x height target, texel on pixel, and the kept drawing
    // state set again.
    void DrawBack(int width, int height, int left = 0, int bottom = 0) const;
    // Frees the texture.
    void Release();
    // The bytes of texels the copy holds in the driver.
    long long HeldBytes() const { return 4LL * m_textureWidth * m_textureHeight; }

private:
    unsigned m_texture = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    // Whether the texture's rows hold the target's from the top down.
    bool m_rowsTopDown = false;
    // What the layer's passes leave set, and what the copy itself changes.
    SDrawState m_state;
};
