#pragma once
// The pictures of retired map builds, kept for the next build of the same
// size: a window rebuilding its map refills the pictures it already has
// instead of mapping new ones. A kept picture gives its memory back until
// then (CGDImage::DiscardPixels), so a window between builds holds only the
// shown build's pictures. The pool holds one build's worth; a picture of a
// size no build asks for any more (the window was resized) leaves as newer
// ones come in. Builds run on their own threads, so every call takes the
// pool's lock.

#include "ImageGeometry.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class CGDImage;

class CBuildPicturePool {
public:
    // The pool the program's map builders share.
    static CBuildPicturePool& Shared();

    CBuildPicturePool();
    ~CBuildPicturePool();
    CBuildPicturePool(const CBuildPicturePool&) = delete;
    CBuildPicturePool& operator=(const CBuildPicturePool&) = delete;

    // A width x height picture filled with the colour, as a new one would
    // be, over a kept picture of that size when the pool has one.
    std::unique_ptr<CGDImage> Take(int width, int height, int color);
    // Keeps the picture for a later Take; the longest kept one goes when
    // the pool is full. Null is ignored.
    void Give(std::unique_ptr<CGDImage> picture);
    // Makes, and touches once, the pictures of the sizes (one entry each)
    // the pool does not hold yet, so that a build takes them ready: a
    // window's first build would otherwise wait on fresh memory. Slow:
    // meant for a thread of its own (BuildWarmUp.h), which sets stop to end
    // it before the next picture.
    void FillAhead(const std::vector<SImageSize>& sizes, const std::atomic<bool>& stop);
    // Every kept picture gives its memory back: a build calls it once it
    // holds its pictures, so that those made ahead for it and not taken
    // (another size, a fill that came late) hold nothing.
    void DiscardKept();
    int GetSize();

private:
    // Adds the picture as it is, the longest kept one going when full;
    // with takesSeen, only while no picture was taken since that count.
    bool Keep(std::unique_ptr<CGDImage> picture, const std::uint64_t* takesSeen);

    // A build's main, tip, overlay, composite and turned background
    // pictures.
    static constexpr std::size_t kMaxPictures = 5;

    std::mutex m_lock;
    std::deque<std::unique_ptr<CGDImage>> m_pictures;
    std::uint64_t m_takes = 0;
};
