#include "ScrambledBlockRead.h"

#include "File.h"
#include "NavDataScramble.h"

#include <algorithm>
#include <memory>

static_assert(kScrambledPieceBytes % 256 == 0);

bool ReadScrambledBlock(CFile& file, unsigned char* to, std::size_t count)
{
    if (count == 0)
        return true;
    const std::size_t pieceBytes = std::min(count, kScrambledPieceBytes);
    const std::unique_ptr<unsigned char[]> piece(new unsigned char[pieceBytes]);
    for (std::size_t done = 0; done < count;) {
        const auto bytes = static_cast<unsigned>(std::min(count - done, pieceBytes));
        if (file.Read(piece.get(), bytes) != bytes)
            return false;
        ScrambleNavBlock(piece.get(), to + done, bytes);
        done += bytes;
    }
    return true;
}
