#include "RunCodes.h"

#include "PaletteBlock.h"

namespace {

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

void SRunCodes::Write(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes) const
{
    ForEachRun(indexes, maxRun, [&](std::uint16_t index, int count) {
        if (layout == ELayout::countThenIndex) {
            writer.WriteByte(Byte(countBias + count));
            if (indexBytes == 2)
                writer.WriteUInt16(index);
            else
                writer.WriteByte(Byte(index));
        } else if (count == 1) {
            writer.WriteByte(Byte(index));
        } else if (layout == ELayout::markedIndex) {
            writer.WriteByte(Byte(0x80 + index));
            writer.WriteByte(Byte(count));
        } else {
            writer.WriteByte(Byte(0x80 + count));
            writer.WriteByte(Byte(index));
        }
    });
}

bool SRunCodes::Read(CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) const
{
    if (layout == ELayout::countThenIndex) {
        while (!cursor.IsFull() && reader.GetRemaining() >= std::size_t(1 + indexBytes)) {
            const int count = reader.ReadByte() - countBias;
            const unsigned index = indexBytes == 2 ? reader.ReadUInt16() : reader.ReadByte();
            cursor.Put(header.ColorOf(index), count);
        }
        return true;
    }
    while (!cursor.IsFull() && reader.GetRemaining() > 0) {
        const std::uint8_t marker = reader.ReadByte();
        if (marker < 0x80) {
            cursor.Put(header.ColorOf(marker));
            continue;
        }
        const std::uint8_t second = reader.ReadByte();
        if (reader.Failed())
            break;
        const unsigned first = marker - 0x80u;
        if (layout == ELayout::markedIndex)
            cursor.Put(header.ColorOf(first), second);
        else
            cursor.Put(header.ColorOf(second), first);
    }
    return true;
}

int SRunCodes::PixelsPerByte() const
{
    const int runBytes = layout == ELayout::countThenIndex ? 1 + indexBytes : 2;
    return (maxRun + runBytes - 1) / runBytes;
}
