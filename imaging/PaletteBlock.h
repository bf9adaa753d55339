#pragma once
// Pieces shared by the palette encodings of CGDImage: the frequency-ordered
// palette with one index per pixel on the writing side, and on the reading
// side the checked header, the palette lookup and a pixel cursor that never
// runs past the last pixel.

#include "BlockReader.h"
#include "BlockWriter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CGDImage;

// Decoded images are limited to this many pixels (and 65,535 a side), so a
// small block cannot make the program allocate without bound.
constexpr std::int64_t kMaxDecodedPixels = std::int64_t(1) << 26;
bool IsDecodableSize(std::int32_t width, std::int32_t height);

struct SPaletteIndexes {
    std::vector<int> palette;            // colours, most frequent first
    std::vector<std::uint16_t> indexes;  // one per pixel, rows from the top
};

// False when the image has no pixels or more than maxColors colours.
bool BuildPaletteIndexes(const CGDImage& image, int maxColors, SPaletteIndexes& out);
// n, width, height and the palette, each colour with topByte set above it.
void WritePaletteHeader(CBlockWriter& writer, const CGDImage& image, const SPaletteIndexes& data,
                        std::uint32_t topByte = 0);

// Writes the pixel codes of a palette block, after its header.
using IndexCodeWriter = std::function<void(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes)>;
// Builds the palette, writes its header (colours with topByte set above
// them) and then the codes; false, with nothing written, when the image has
// no pixels or more than maxColors colours.
bool WritePaletteBlock(CBlockWriter& writer, const CGDImage& image, int maxColors, std::uint32_t topByte,
                       const IndexCodeWriter& writeCodes);

// One nibble code per index: the short form (index below 8 as one nibble,
// else 8 + the high three bits and the low four) or the wide form (below 8
// one nibble; 8 to 71 two nibbles 10xx xxxx; 72 to 1,095 three nibbles
// 11xx xxxx xxxx). A final half byte is padded with 0.
void WriteIndexNibbles(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes, bool wide);
// WriteIndexNibbles in that form, as the code writer of a palette block.
IndexCodeWriter IndexNibbleWriter(bool wide);

struct SPaletteHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<int> palette;

    // The colour of an index; entry 0 for an index outside the palette (0
    // for an empty palette). Stored blocks use 255 for "entry 0".
    int ColorOf(unsigned index) const
    {
        return index < palette.size() ? palette[index] : palette.empty() ? 0 : palette[0];
    }
};

// Reads n, width, height and n colours; false when they do not fit the
// block or the size is not decodable.
bool ReadPaletteHeader(CBlockReader& reader, SPaletteHeader& header);

// Writes pixels in order into a block of count pixels.
class CPixelCursor {
public:
    CPixelCursor(int* block, std::int64_t count) : m_next(block), m_end(block + count) {}

    // Writes the colour count times, cut short at the last pixel.
    void Put(int color, std::int64_t count = 1);
    bool IsFull() const { return m_next == m_end; }

private:
    int* m_next;
    int* m_end;
};

// Calls take(value, count) for each run of equal values, in order. A run that
// reaches limit is taken at limit and the run goes on from 1.
template <class Value, class Emit>
void ForEachRun(const std::vector<Value>& values, int limit, Emit take)
{
    if (values.empty())
        return;
    Value current = values[0];
    int count = 1;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] != current) {
            take(current, count);
            current = values[i];
            count = 1;
        } else if (count == limit) {
            take(current, count);
            count = 1;
        } else {
            ++count;
        }
    }
    take(current, count);
}
