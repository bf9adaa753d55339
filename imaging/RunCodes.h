#pragma once
// The run codes of the palette forms: each run of equal indexes, cut at the
// form's longest run, is written in one of three layouts.

#include "BlockReader.h"
#include "BlockWriter.h"

#include <cstdint>
#include <vector>

class CPixelCursor;
struct SPaletteHeader;

struct SRunCodes {
    enum class ELayout {
        countThenIndex,  // every run: count + countBias, then the index in indexBytes bytes
        markedCount,     // a lone pixel: its index byte; a longer run: 0x80 + count, then the index byte
        markedIndex,     // a lone pixel: its index byte; a longer run: 0x80 + index, then the count byte
    };

    ELayout layout;
    int maxRun;
    int countBias = 0;
    int indexBytes = 1;  // 1 or 2; the marked layouts take 1

    void Write(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes) const;
    // Puts runs until the image is full or the codes end; a run cut short by
    // the end of the codes is left out. Never finds the codes bad.
    bool Read(CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) const;
    // The most pixels a byte of codes can stand for: the longest run over
    // the bytes it takes.
    int PixelsPerByte() const;
};
