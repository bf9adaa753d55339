#pragma once
// A tile file: a fixed grid of columns x rows image tiles, an index of where
// each tile's blob lies and the blobs appended one after another.
//
// Layout (little-endian; positions count from the data start, the first
// byte of the file or the first byte after the data-file header):
//   0   4 bytes, zero in files made here
//   4   int32 format version, 3
//   8   columns x rows int32 entries, row by row: cell (c, r) is c + r x columns.
//       -1: no tile; above 0: the position of the cell's blob; 0 and below:
//       a tile of one colour, the negated entry (read only by CMapTiles).
//   then the blobs: int32 length L and L bytes.
// A blob holds one of three contents and the reader must match the writer:
// a typed blob (int32 type, then the image in that tile form, see
// GDImageCodecs.cpp; type 3 is one int32 colour), a compact block
// (CGDImage::EncodeCompact) or a PNG file.
//
// A file is either read (open mode 1) or made anew and appended to (any
// other open mode). Blob positions are file positions, so appending is for
// files without the data-file header; a finished file gets its header put in
// front of it, which keeps every position right for a reader that counts
// from the data start. The index goes back to the file when the object is
// destroyed after an append.
//
// Every length and position read from the file is checked: a cell whose
// blob is missing, cut short or impossible reads as a cell without a tile.

#include "CoreThreadObject.h"
#include "GDImage.h"
#include "TileIndex.h"

#include <cstdint>
#include <memory>
#include <string>

class CSecureFile;

class CFileTile : public CCoreThreadObject {
public:
    CFileTile();
    // Keeps the path and grid and opens the file (header mode 1).
    CFileTile(const std::string& path, int columns, int rows, int openMode);
    ~CFileTile() override;

    // Open mode 1 reads an existing file: header mode 1 needs the data-file
    // header, any other mode takes the whole file as data. Any other open
    // mode creates the file with every cell empty. A file that cannot be
    // opened leaves the object without a file: every read gives nothing and
    // every write does nothing.
    void Open(int openMode, int headerMode);
    void ReadIndex();
    // Writes the version and the whole index. File errors are thrown.
    void WriteIndex();

    // Appending, for files made by Open. Each answers false, writing nothing,
    // when there is no file, the cell lies outside the grid or the file has
    // grown past what an index entry can point to. File errors are thrown.
    bool WriteTileData(int column, int row, const std::uint8_t* data, std::size_t length);
    bool BeginBlob(int column, int row);
    void EndBlob();
    bool WritePngTile(int column, int row, const CGDImage& image);
    bool WriteTypedBlob(int column, int row, const std::uint8_t* data, std::size_t length, int type);
    bool WriteJpegBlob(int column, int row, const ImageBytes& jpeg);
    // The image in the tile form (1, 2, 3, 5, 6 and 8 to 17); empty for a
    // form that is not written or an image that form cannot hold.
    static ImageBytes EncodeTileImage(const CGDImage& image, int type);
    // Type 3 keeps the colour of pixel (0, 0); the others EncodeTileImage.
    bool WriteTileImage(int column, int row, const CGDImage& image, int type);
    // Tile forms chosen by the image's number of colours n (one colour is
    // always type 3):
    //   lossless  2-256 palette (5; 256 colours take 10), 257-65533 runs (10), more raw (6)
    //   runs      2-126 7-bit runs (9), 127-65533 (10), more PNG (1)
    //   mixed     2-126 (9), 127-254 palette (5), more raw (6)
    //   photo     2-127 (9), 128-255 8-bit runs (11), 256-65533 (10), more JPEG (2)
    //   JPEG      JPEG (2)
    bool WriteTileLossless(int column, int row, const CGDImage& image);
    bool WriteTileRle(int column, int row, const CGDImage& image);
    bool WriteTileMixed(int column, int row, const CGDImage& image);
    bool WriteTilePhoto(int column, int row, const CGDImage& image);
    bool WriteTileJpeg(int column, int row, const CGDImage& image);
    // The image in OpenGL form (rows flipped, opaque) as a compact block; an
    // image of more colours than the block takes is reduced to 255 first.
    bool WriteTileCompact(int column, int row, const CGDImage& image);
    // Copies every blob of the other file's cells within this grid unchanged.
    void CopyTilesFrom(CFileTile& other);

    // Reading. The blob of the cell, false when it has none (or a bad one).
    bool ReadTileData(int column, int row, ImageBytes& blob);
    // The low byte of a typed blob's type, and the int32 after it in value
    // (a type 3 blob's colour); 7 when the cell has no blob.
    int GetTileType(int column, int row, std::int32_t& value);
    // A PNG blob decoded into a new image owned by the caller; null when the
    // cell has no blob or it is not a PNG.
    virtual CGDImage* ReadTileImage(int column, int row);

    bool HasFile() const { return m_pFile != nullptr; }
    const std::string& GetPath() const { return m_strPath; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    bool IsInGrid(int column, int row) const;
    // The index entry of the cell; -1 outside the grid.
    std::int32_t GetIndexEntry(int column, int row) const;
    const CTileIndex& GetIndex() const { return m_index; }

    // Blobs longer than this are taken as damage.
    static constexpr std::int32_t kMaxBlobLength = 10000000;

protected:
    // Keeps the path and grid; a grid whose index could not be addressed by
    // the file's int32 positions becomes 0 x 0.
    void SetGrid(const std::string& path, int columns, int rows);

private:
    // Positions the file at the cell's blob data; false when there is none.
    bool SeekBlob(int column, int row, std::int32_t& length);
    // One line in the log for a file that ends before its index or a tile it
    // points to, however many reads find it so.
    void LogCutShort();
    std::int64_t CellOf(int column, int row) const { return column + std::int64_t(row) * m_nColumns; }
    bool AppendBlob(int column, int row, const std::uint8_t* head, std::size_t headLength,
                    const std::uint8_t* data, std::size_t length);

    std::unique_ptr<CSecureFile> m_pFile;
    std::string m_strPath;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::uint64_t m_nBlobStart = 0;
    CTileIndex m_index;
    bool m_bIndexChanged = false;
    bool m_bCutShortLogged = false;
};
