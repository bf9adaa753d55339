#pragma once
// An OpenGL rendering context with an offscreen render target, in place of the
// window system's context calls. Contexts offer OpenGL 1.1 fixed-function
// drawing (a compatibility profile) and GLU. Drawing code includes only the
// plain GL and GLU headers and this one.
//
// A context is current on at most one thread at a time; every GL call expects
// the caller to have made it current on the calling thread.

#include <cstdint>
#include <memory>
#include <vector>

class CGLContext {
public:
    virtual ~CGLContext() = default;
    CGLContext(const CGLContext&) = delete;
    CGLContext& operator=(const CGLContext&) = delete;

    // The depth buffer a context's render targets hold beside their colours:
    // a full one for drawings whose surfaces hide one another (the 3-D
    // views); for flat drawings (maps, keys, pictures), which never test
    // depth, the shallowest the driver offers, half the size a pixel. Not
    // none: a software driver draws into a target without any depth buffer
    // along another path, whose smoothed edges come out a shade apart.
    // Kinds that cannot choose give a full one either way.
    enum class ETargetDepth { kFull, kShallow };

    // A new context of the same kind whose textures and display lists are
    // shared with this one, not current anywhere; null when none can be made.
    virtual std::unique_ptr<CGLContext> CreateShared(ETargetDepth depth) const = 0;
    std::unique_ptr<CGLContext> CreateShared() const { return CreateShared(ETargetDepth::kFull); }

    // Makes the context and its render target current on the calling thread.
    // False when it is current on another thread or the driver refuses.
    virtual bool MakeCurrent() = 0;
    // Releases the context from the calling thread; nothing when it is not
    // current here.
    virtual void DoneCurrent() = 0;
    virtual bool IsCurrent() const = 0;

    // Gives the context an offscreen render target of that size in pixels and
    // leaves the context current on the calling thread with the target bound.
    // On failure (an empty size, one the driver cannot make, the context
    // current elsewhere) the old target stays and the result is false.
    virtual bool SetRenderTarget(int width, int height) = 0;
    // Gives back the render target, whose pixels are no longer needed: a
    // target of one pixel takes its place (the driver frees the buffers a
    // context drew into last only once it has drawn into others), and the
    // context is left not current on the calling thread; its textures and
    // display lists stay. False, with the old target kept, when no new
    // one can be had (the context current elsewhere, the driver refusing);
    // the context is let go of on the calling thread all the same.
    bool ShrinkRenderTarget();
    int GetTargetWidth() const { return m_targetWidth; }
    int GetTargetHeight() const { return m_targetHeight; }

    // Copies the render target into rgba: 4 bytes a pixel (red, green, blue,
    // alpha), rows from the top down. False, with rgba emptied, when the
    // context is not current on the calling thread or has no target.
    bool ReadPixels(std::vector<std::uint8_t>& rgba) const;
    // As ReadPixels, into the target's width x height x 4 bytes at bgra, in
    // the order a software target keeps its pixels (blue, green, red, alpha;
    // rows from the bottom up), which the driver copies without converting
    // each pixel. False, with the bytes undefined, when the read fails.
    bool ReadPixelsBottomUpBgra(std::uint8_t* bgra) const;

protected:
    CGLContext() = default;
    void SetTargetSize(int width, int height);

private:
    // The whole target in that pixel format, 4 bytes a pixel, rows bottom-up.
    bool ReadTarget(std::uint8_t* pixels, unsigned format) const;

    int m_targetWidth = 0;
    int m_targetHeight = 0;
};
