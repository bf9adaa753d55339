#include "Icon.h"

#include "ByteOrder.h"
#include "File.h"
#include "FileNumbers.h"
#include "GDImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Kinds of picture data; any other kind is an 8-bit palette picture.
constexpr std::int32_t kKindRawPixels = 1;
constexpr std::int32_t kKindPalette7Rle = 3;
constexpr std::int32_t kKindPaletteRle = 4;
// The 8-bit palette pictures unpack into a buffer of this size at first.
constexpr std::size_t kPalette8BufferSize = 500000;

bool ReadBytes(CFile& file, std::vector<std::uint8_t>& bytes, std::int64_t count)
{
    if (count < 0 || static_cast<std::uint64_t>(count) > RemainingFileBytes(file))
        return false;
    bytes.resize(static_cast<std::size_t>(count));
    return file.Read(bytes.data(), static_cast<unsigned>(count)) == count;
}

bool ReadInt32(CFile& file, std::int32_t& value)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(file, bytes, 4))
        return false;
    value = GetInt32(bytes.data());
    return true;
}

bool Decode(CGDImage& image, std::int32_t kind, const std::vector<std::uint8_t>& data)
{
    switch (kind) {
    case kKindRawPixels:
        return image.DecodeRawPixels(data.data(), data.size());
    case kKindPalette7Rle:
        return image.DecodePalette7Rle(data.data(), data.size());
    case kKindPaletteRle:
        return image.DecodePaletteRle(data.data(), data.size());
    default:
        return image.DecodePalette8(data.data(), data.size(), kPalette8BufferSize);
    }
}

} // namespace

CIcon::CIcon() = default;

CIcon::~CIcon() = default;

bool CIcon::ReadFromFile(CFile& file)
{
    std::int32_t nameLength = 0;
    std::vector<std::uint8_t> bytes;
    if (!ReadInt32(file, nameLength) || !ReadBytes(file, bytes, std::int64_t(nameLength) + 1))
        return false;
    // The name ends at its first zero byte.
    m_strName.assign(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));

    std::int32_t kind = 0;
    std::int32_t dataLength = 0;
    if (!ReadInt32(file, kind) || !ReadInt32(file, dataLength) || !ReadBytes(file, bytes, dataLength))
        return false;
    auto image = std::make_unique<CGDImage>();
    if (Decode(*image, kind, bytes) && image->HasImage())
        m_pImage = std::move(image);
    else
        m_pImage.reset();
    return true;
}
