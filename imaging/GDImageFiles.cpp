// Files of CGDImage: PNG and JPEG pictures and 8-bit run-length bitmaps.

#include "GDImage.h"

#include "AtomicFile.h"
#include "BlockReader.h"
#include "BlockWriter.h"
#include "File.h"
#include "ImageColorList.h"
#include "Path.h"

#include <gd.h>

#include <cstring>

namespace {

constexpr std::uint32_t kRle8Compression = 1;
constexpr int kRle8MaxRun = 250;
constexpr std::size_t kMaxStreamBytes = std::size_t(1) << 28;

// The whole file; throws CFileException when it cannot be opened or read.
ImageBytes ReadWholeFile(const std::string& path)
{
    CFile file(path, CFile::modeRead);
    const std::uint64_t length = file.GetLength();
    if (length > kMaxStreamBytes)
        return {};
    ImageBytes bytes(length);
    bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(length)));
    return bytes;
}

void WriteWholeFile(const std::string& path, const ImageBytes& bytes)
{
    CAtomicFile::WriteWhole(path, bytes.data(), bytes.size());
}

} // namespace

void CGDImage::LoadFile(const std::string& path)
{
    ImageBytes bytes = ReadWholeFile(path);
    const bool png = bytes.size() > 4 && std::memcmp(bytes.data() + 1, "PNG", 3) == 0;
    if (png && DecodePng(bytes.data(), bytes.size()))
        return;
    // Anything else, a damaged PNG included, loads as a small blank image.
    FreeImage();
    Create(10, 10);
}

void CGDImage::SavePng(const std::string& path)
{
    WriteWholeFile(path, EncodePng());
}

bool CGDImage::LoadJpeg(const std::string& path)
{
    std::FILE* stream = std::fopen(NativePath(path).c_str(), "rb");
    if (!stream)
        throw CFileException(CFileException::genericException, path, 1);
    const bool loaded = LoadJpegFromStream(stream);
    std::fclose(stream);
    return loaded;
}

void CGDImage::SaveJpeg(const std::string& path, int quality)
{
    if (!m_pImage)
        return;
    int size = 0;
    void* bytes = gdImageJpegPtr(m_pImage, &size, quality);
    if (!bytes)
        return;
    try {
        CAtomicFile::WriteWhole(path, bytes, static_cast<std::size_t>(size));
    } catch (const CFileException&) {
        // nothing written: the old picture, if any, stays
    }
    gdFree(bytes);
}

bool CGDImage::LoadJpegFromStream(std::FILE* stream)
{
    FreeImage();
    // The whole stream first, so that the picture's size can be checked
    // before any pixels are allocated.
    ImageBytes bytes;
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        if (bytes.size() + got > kMaxStreamBytes)
            return false;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return DecodeJpeg(bytes.data(), bytes.size());
}

void CGDImage::SaveJpegToStream(std::FILE* stream, int quality)
{
    if (m_pImage)
        gdImageJpeg(m_pImage, stream, quality);
}

bool CGDImage::WriteRle8Dib(const std::string& path)
{
    if (!m_pImage)
        return false;
    CImageColorList colors;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
            colors.AddColor(GetPixel(x, y) & 0xFFFFFF);
    if (colors.GetSize() > 256) {
        colors.DeleteAll();
        return false;
    }

    CBlockWriter codes;
    for (int y = 0; y < GetHeight(); ++y) {
        int current = colors.IndexOf(GetPixel(0, y) & 0xFFFFFF);
        int count = 1;
        for (int x = 1; x < GetWidth(); ++x) {
            const int index = colors.IndexOf(GetPixel(x, y) & 0xFFFFFF);
            if (index == current && count < kRle8MaxRun) {
                ++count;
                continue;
            }
            codes.WriteByte(static_cast<std::uint8_t>(count));
            codes.WriteByte(static_cast<std::uint8_t>(current));
            current = index;
            count = 1;
        }
        codes.WriteByte(static_cast<std::uint8_t>(count));
        codes.WriteByte(static_cast<std::uint8_t>(current));
        codes.WriteByte(0);  // end of row
        codes.WriteByte(0);
    }
    codes.WriteByte(0);      // end of bitmap
    codes.WriteByte(1);

    CBlockWriter file;
    file.WriteInt32(40);
    file.WriteInt32(GetWidth());
    file.WriteInt32(GetHeight());
    file.WriteUInt16(1);
    file.WriteUInt16(8);
    file.WriteInt32(kRle8Compression);
    file.WriteInt32(static_cast<std::int32_t>(codes.GetLength()));
    for (int i = 0; i < 4; ++i)
        file.WriteInt32(0);
    for (int i = 0; i < 256; ++i)
        file.WriteInt32(i < colors.GetSize() ? colors.ItemAt(i)->m_nColor : 0);
    colors.DeleteAll();
    file.WriteBytes(codes.GetBytes());
    WriteWholeFile(path, file.GetBytes());
    return true;
}

bool CGDImage::ReadRle8Dib(const std::string& path)
{
    m_dibHeader.clear();
    m_dibBits.clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    ImageBytes header(kDibHeaderLength);
    if (file.Read(header.data(), static_cast<unsigned>(header.size())) != header.size())
        return false;
    CBlockReader reader(header.data() + 20, 4);
    const std::int32_t bitsLength = reader.ReadInt32();
    if (bitsLength < 0 || std::uint64_t(bitsLength) > file.GetLength() - kDibHeaderLength)
        return false;
    ImageBytes bits(bitsLength);
    if (file.Read(bits.data(), static_cast<unsigned>(bits.size())) != bits.size())
        return false;
    m_dibHeader = std::move(header);
    m_dibBits = std::move(bits);
    return true;
}

void CGDImage::SetDibPaletteAlpha(int color)
{
    if (m_dibHeader.size() != kDibHeaderLength)
        return;
    for (std::size_t at = 40; at < kDibHeaderLength; at += 4) {
        CBlockReader reader(&m_dibHeader[at], 4);
        if (reader.ReadInt32() == color)
            m_dibHeader[at + 3] = 0xFF;
    }
}
