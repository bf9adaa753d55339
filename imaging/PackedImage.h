#pragma once
// A picture kept deflated while nothing draws it: each row as the byte
// differences of each pixel from the one on its left (a map's flat areas
// and gentle shading become runs of small values), deflated at zlib's
// fastest level. Lossless: unpacked, the picture has the same pixels and
// transparent colour. Only the bytes in use are stored: the colour bytes,
// and the top byte only when some pixel sets it.

#include "GDImage.h"

#include <cstddef>
#include <memory>

class CPackedImage {
public:
    CPackedImage() = default;
    // Empty for an empty image, or when it cannot be packed.
    static CPackedImage Pack(const CGDImage& image);

    bool IsEmpty() const { return m_bytes.empty(); }
    // What the packed picture holds, in bytes.
    std::size_t GetByteCount() const { return m_bytes.size(); }
    // The picture as it was packed, in a pixel block of its own; null when
    // nothing is packed or the block cannot be allocated.
    std::unique_ptr<CGDImage> Unpack() const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerPixel = 0;
    int m_transparentColor = -1;
    ImageBytes m_bytes;
};
