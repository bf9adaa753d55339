#pragma once
// Small textures that a frame draws by the hundred (navigation icons, text
// labels) kept as the slices of a few 3-D textures, one stack for each size,
// so that a frame draws a run of them in one batch instead of binding a
// texture for each: the software rasterizer stores its whole shader state
// again at every texture change. A slice is sampled with the same texture
// coordinates, and so gives the same pixels, as a 2-D texture of its own;
// only the third coordinate picks the slice, at the slice's centre.
//
// Calls need one of the program's contexts current; the owner clears the
// stacks while one is, since that frees the textures.

#include "GLTexture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// Where a piece lies: its 3-D texture and the third texture coordinate of
// its slice.
struct SStackedPiece {
    std::uint32_t texture = 0;
    float slice = 0;
};

class CTextureStacks {
public:
    // The most texels and slices a stack's texture holds; each has a power
    // of two of slices, at least one, and no more than the driver takes.
    static constexpr int kTexelsPerTexture = 1 << 18;
    static constexpr int kMostSlices = 256;
    // Pieces larger than this keep textures of their own.
    static constexpr int kLargestPiece = 1 << 14;

    CTextureStacks();
    ~CTextureStacks();
    CTextureStacks(const CTextureStacks&) = delete;
    CTextureStacks& operator=(const CTextureStacks&) = delete;

    // The piece of an object's picture in one variant (a colour), stacked on
    // the first call with the texels make gives; null when they are none,
    // larger than kLargestPiece, or have a side longer than the driver's 3-D
    // textures take (0 without any), which is remembered too.
    template <class MakeTexels>
    const SStackedPiece* Get(const void* object, int variant, MakeTexels&& make)
    {
        const auto [at, added] = m_pieces.try_emplace({object, variant});
        if (added)
            at->second = Stack(make());
        return at->second.texture ? &at->second : nullptr;
    }
    // Frees the textures and forgets the pieces.
    void Clear();
    int GetTextureCount() const;

private:
    // The textures of one piece size; pieces fill the last one's slices.
    struct SStack {
        std::vector<std::uint32_t> textures;
        int slices = 0;
        int used = 0;
    };
    struct SKeyHash {
        std::size_t operator()(const std::pair<const void*, int>& key) const
        {
            return std::hash<const void*>()(key.first) ^ (std::hash<int>()(key.second) * 0x9E3779B97F4A7C15ull);
        }
    };

    SStackedPiece Stack(const STextureTexels& texels);

    // The longest side of the driver's 3-D textures, asked once; 0 without any.
    int m_largest3DSide = -1;
    std::map<std::pair<int, int>, SStack> m_stacks;
    std::unordered_map<std::pair<const void*, int>, SStackedPiece, SKeyHash> m_pieces;
};
