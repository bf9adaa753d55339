#include "CursorFileWriter.h"

#include "ByteOrder.h"

namespace {

// The low bytes (2 or 4) of value.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    std::uint8_t field[4];
    PutUInt32(value, field);
    out.insert(out.end(), field, field + bytes);
}

} // namespace

std::vector<std::uint8_t> CursorFileBytes(int size, int hotX, int hotY, const std::vector<std::uint32_t>& argb)
{
    // The header (0, type 2, one picture), the picture's entry with the hot
    // spot, then the bitmap: its header (twice the height, for the mask), the
    // rows bottom-up and the mask, which the alpha channel leaves all clear.
    const int maskRowBytes = (size + 31) / 32 * 4;
    const std::uint32_t pictureBytes = 40 + size * size * 4 + maskRowBytes * size;
    std::vector<std::uint8_t> out;
    Put(out, 0, 2);
    Put(out, 2, 2);
    Put(out, 1, 2);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    Put(out, 0, 2);
    Put(out, hotX, 2);
    Put(out, hotY, 2);
    Put(out, pictureBytes, 4);
    Put(out, 6 + 16, 4);
    Put(out, 40, 4);
    Put(out, size, 4);
    Put(out, 2 * size, 4);
    Put(out, 1, 2);
    Put(out, 32, 2);
    for (int i = 0; i < 6; ++i)
        Put(out, 0, 4);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put(out, argb[static_cast<std::size_t>(y * size + x)], 4);
    out.insert(out.end(), static_cast<std::size_t>(maskRowBytes * size), 0);
    return out;
}
