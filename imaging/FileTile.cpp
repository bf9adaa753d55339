#include "FileTile.h"

#include "BlockReader.h"
#include "BlockWriter.h"
#include "DataFileLog.h"
#include "FileNumbers.h"
#include "OGLImage.h"
#include "Path.h"
#include "SecureFile.h"

#include <climits>
#include <filesystem>

namespace {

constexpr std::int32_t kVersion = 3;
constexpr std::int64_t kIndexStart = 8;
constexpr int kJpegQuality = 60;
constexpr int kNoBlobType = 7;

} // namespace

CFileTile::CFileTile() = default;

CFileTile::CFileTile(const std::string& path, int columns, int rows, int openMode)
{
    SetGrid(path, columns, rows);
    Open(openMode, 1);
}

CFileTile::~CFileTile()
{
    if (m_pFile && m_bIndexChanged) {
        try {
            WriteIndex();
        } catch (const CFileException&) {
            // The file stays as it was before the appends: the new blobs are
            // unreachable, the old ones intact.
        }
    }
}

void CFileTile::SetGrid(const std::string& path, int columns, int rows)
{
    m_strPath = path;
    const std::int64_t cells = std::int64_t(columns) * rows;
    const bool addressable = columns >= 0 && rows >= 0 && kIndexStart + cells * 4 <= INT32_MAX;
    m_nColumns = addressable ? columns : 0;
    m_nRows = addressable ? rows : 0;
}

bool CFileTile::IsInGrid(int column, int row) const
{
    return column >= 0 && row >= 0 && column < m_nColumns && row < m_nRows;
}

std::int32_t CFileTile::GetIndexEntry(int column, int row) const
{
    return IsInGrid(column, row) ? m_index.Get(CellOf(column, row)) : CTileIndex::kEmpty;
}

void CFileTile::Open(int openMode, int headerMode)
{
    m_pFile.reset();
    m_index.Reset(std::int64_t(m_nColumns) * m_nRows);
    m_bIndexChanged = false;
    m_bCutShortLogged = false;
    auto file = std::make_unique<CSecureFile>();
    try {
        if (openMode == 1) {
            file->OpenDataFile(m_strPath, headerMode, CFile::modeRead);
            m_pFile = std::move(file);
            ReadIndex();
        } else {
            // A new file is all data: no header, positions from its first byte.
            file->OpenDataFile(m_strPath, 0, CFile::modeCreate | CFile::modeReadWrite);
            m_pFile = std::move(file);
            WriteIndex();
        }
    } catch (const CFileException&) {
        // A file that cannot be read has no tiles; one that cannot be made
        // takes none. A missing file is normal, one that is there is worth a line.
        std::error_code error;
        if (openMode == 1 && std::filesystem::is_regular_file(NativePath(m_strPath), error))
            LogBadDataFile(m_strPath, "not readable as a tile file");
        m_pFile.reset();
        m_index.Reset(std::int64_t(m_nColumns) * m_nRows);
    }
}

void CFileTile::ReadIndex()
{
    if (!m_pFile)
        return;
    m_pFile->SeekData(4);
    std::int32_t version = 0;
    if (!ReadFileInt32(*m_pFile, version) || !m_index.Read(*m_pFile))
        LogCutShort();
}

void CFileTile::LogCutShort()
{
    if (m_bCutShortLogged)
        return;
    m_bCutShortLogged = true;
    LogBadDataFile(m_strPath, "cut short: tiles past its end read as missing");
}

void CFileTile::WriteIndex()
{
    if (!m_pFile)
        return;
    m_pFile->Seek(4, CFile::begin);
    WriteFileInt32(*m_pFile, kVersion);
    m_index.Write(*m_pFile);
}

bool CFileTile::BeginBlob(int column, int row)
{
    if (!m_pFile || !IsInGrid(column, row))
        return false;
    const std::uint64_t position = m_pFile->GetLength();
    if (position > std::uint64_t(INT32_MAX))
        return false;
    m_index.Set(CellOf(column, row), static_cast<std::int32_t>(position));
    m_pFile->Seek(0, CFile::end);
    m_bIndexChanged = true;
    m_nBlobStart = position;
    WriteFileInt32(*m_pFile, 0);
    return true;
}

void CFileTile::EndBlob()
{
    if (!m_pFile || m_nBlobStart == 0)
        return;
    const std::uint64_t end = m_pFile->GetPosition();
    m_pFile->Seek(static_cast<std::int64_t>(m_nBlobStart), CFile::begin);
    WriteFileInt32(*m_pFile, static_cast<std::int32_t>(end - (m_nBlobStart + 4)));
    m_nBlobStart = 0;
}

bool CFileTile::AppendBlob(int column, int row, const std::uint8_t* head, std::size_t headLength,
                           const std::uint8_t* data, std::size_t length)
{
    if (headLength + length > std::size_t(kMaxBlobLength) || !BeginBlob(column, row))
        return false;
    if (headLength > 0)
        m_pFile->Write(head, static_cast<unsigned>(headLength));
    if (length > 0)
        m_pFile->Write(data, static_cast<unsigned>(length));
    EndBlob();
    return true;
}

bool CFileTile::WriteTileData(int column, int row, const std::uint8_t* data, std::size_t length)
{
    return AppendBlob(column, row, nullptr, 0, data, length);
}

bool CFileTile::WriteTypedBlob(int column, int row, const std::uint8_t* data, std::size_t length, int type)
{
    CBlockWriter head;
    head.WriteInt32(type);
    return AppendBlob(column, row, head.GetBytes().data(), head.GetLength(), data, length);
}

bool CFileTile::WritePngTile(int column, int row, const CGDImage& image)
{
    const ImageBytes png = image.EncodePng();
    return !png.empty() && WriteTileData(column, row, png.data(), png.size());
}

bool CFileTile::WriteJpegBlob(int column, int row, const ImageBytes& jpeg)
{
    return WriteTypedBlob(column, row, jpeg.data(), jpeg.size(), 2);
}

ImageBytes CFileTile::EncodeTileImage(const CGDImage& image, int type)
{
    switch (type) {
    case 1: return image.EncodePng();
    case 2: return image.EncodeJpeg(kJpegQuality);
    case 3: {
        if (!image.HasImage())
            return {};
        CBlockWriter color;
        color.WriteInt32(image.GetPixel(0, 0));
        return std::move(color.GetBytes());
    }
    case 5: return image.EncodePalette8();
    case 6: return image.EncodeRawPixels();
    case 8: return image.EncodeRawUncompressed();
    case 9: return image.EncodePalette7Rle();
    case 10: return image.EncodePaletteRle();
    case 11: return image.EncodePalette8Rle();
    case 12: return image.EncodeNibbles();
    case 13: return image.EncodeNibblesWide();
    case 14: return image.EncodeNibbleRuns();
    case 15: return image.EncodeNibbleDigits();
    case 16: return image.EncodePalette7RleBz();
    case 17: return image.EncodePalette8Z();
    default: return {};
    }
}

bool CFileTile::WriteTileImage(int column, int row, const CGDImage& image, int type)
{
    const ImageBytes data = EncodeTileImage(image, type);
    return !data.empty() && WriteTypedBlob(column, row, data.data(), data.size(), type);
}

bool CFileTile::WriteTileLossless(int column, int row, const CGDImage& image)
{
    const int n = image.CountColors();
    const int type = n == 1 ? 3 : n <= 255 ? 5 : n <= 65533 ? 10 : 6;
    return WriteTileImage(column, row, image, type);
}

bool CFileTile::WriteTileRle(int column, int row, const CGDImage& image)
{
    const int n = image.CountColors();
    const int type = n == 1 ? 3 : n <= 126 ? 9 : n <= 65533 ? 10 : 1;
    return WriteTileImage(column, row, image, type);
}

bool CFileTile::WriteTileMixed(int column, int row, const CGDImage& image)
{
    const int n = image.CountColors();
    const int type = n == 1 ? 3 : n <= 126 ? 9 : n <= 254 ? 5 : 6;
    return WriteTileImage(column, row, image, type);
}

bool CFileTile::WriteTilePhoto(int column, int row, const CGDImage& image)
{
    const int n = image.CountColors();
    const int type = n == 1 ? 3 : n <= 127 ? 9 : n <= 255 ? 11 : n <= 65533 ? 10 : 2;
    return WriteTileImage(column, row, image, type);
}

bool CFileTile::WriteTileJpeg(int column, int row, const CGDImage& image)
{
    return WriteTileImage(column, row, image, image.CountColors() == 1 ? 3 : 2);
}

bool CFileTile::WriteTileCompact(int column, int row, const CGDImage& image)
{
    const ImageBytes block = COGLImage(image, true, 100).EncodeCompactReduced();
    return !block.empty() && WriteTileData(column, row, block.data(), block.size());
}

void CFileTile::CopyTilesFrom(CFileTile& other)
{
    ImageBytes blob;
    for (int column = 0; column < m_nColumns; ++column)
        for (int row = 0; row < m_nRows; ++row)
            if (other.ReadTileData(column, row, blob))
                WriteTileData(column, row, blob.data(), blob.size());
}

bool CFileTile::SeekBlob(int column, int row, std::int32_t& length)
{
    length = 0;
    if (!m_pFile || !IsInGrid(column, row))
        return false;
    const std::int32_t entry = m_index.Get(CellOf(column, row));
    if (entry <= 0)
        return false;
    m_pFile->SeekData(entry);
    if (!ReadFileInt32(*m_pFile, length)) {
        LogCutShort();
        return false;
    }
    if (length > kMaxBlobLength) {
        // A file this damaged is not read again.
        m_pFile.reset();
        m_bIndexChanged = false;
        return false;
    }
    if (length < 0)
        return false;
    if (std::uint64_t(length) > RemainingFileBytes(*m_pFile)) {
        LogCutShort();
        return false;
    }
    return true;
}

bool CFileTile::ReadTileData(int column, int row, ImageBytes& blob)
{
    blob.clear();
    try {
        std::int32_t length = 0;
        if (!SeekBlob(column, row, length))
            return false;
        blob.resize(static_cast<std::size_t>(length));
        if (m_pFile->Read(blob.data(), static_cast<unsigned>(length)) == unsigned(length))
            return true;
    } catch (const CFileException&) {
    }
    blob.clear();
    return false;
}

int CFileTile::GetTileType(int column, int row, std::int32_t& value)
{
    value = 0;
    ImageBytes blob;
    if (!ReadTileData(column, row, blob))
        return kNoBlobType;
    CBlockReader reader(blob.data(), blob.size());
    const std::int32_t type = reader.ReadInt32();
    if (reader.Failed())
        return kNoBlobType;
    value = reader.ReadInt32();
    return type & 0xFF;
}

CGDImage* CFileTile::ReadTileImage(int column, int row)
{
    ImageBytes blob;
    if (!ReadTileData(column, row, blob))
        return nullptr;
    auto image = std::make_unique<CGDImage>();
    return image->DecodePng(blob.data(), blob.size()) ? image.release() : nullptr;
}
