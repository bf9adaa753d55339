/*
 * Tests the tile files: an 8-byte start, an index of one 4-byte entry per cell, then blobs that
 * each follow their 4-byte length. The tests write such a file through CFileTile or CMapTiles in
 * an inner block, because closing the object completes the index, and then reopen it to read. Some
 * change the bytes in between to imitate damage. The later tests cover the tile cache, the grids
 * of the zoom levels and CMapTilesList, which opens one CMapTiles per level and flushes the cache
 * of the level it leaves.
 */
#include "ImageFixtures.h"

#include "IDataFileFolders.h"
#include "MapTilesList.h"
#include "SecureFile.h"
#include "Token.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result, so a test that goes on to index the bytes
// relies on the file being there.
Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Needs four bytes from the given position and does not check for them. The top byte is shifted as
// unsigned so that it can fill the sign bit: FF FF FF FF gives -1.
std::int32_t Int32At(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24);
}

void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value)
{
    // Converting to unsigned first makes the shifts well defined for negative values: -5 is stored
    // as FB FF FF FF.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// The index entry of a cell lies at data position 8 + 4 x cell.
void PatchEntry(const std::string& path, int cell, std::int32_t value)
{
    // The position counts from the start of the file, so this fits files without a data-file
    // header. The whole file is read and rewritten, and blobs keep their places.
    Bytes bytes = ReadBytes(path);
    PutInt32(bytes, 8 + 4 * std::size_t(cell), value);
    WriteBytes(path, bytes);
}

// The caller owns the picture.
CGDImage* SolidImage(int width, int height, int color)
{
    auto* image = new CGDImage(width, height);
    image->FillAll(color);
    return image;
}

class TileFile : public ScratchFolderTest {
protected:
    // A finished file put behind a data-file header, as installed data is.
    void AddHeader(const std::string& from, const std::string& to)
    {
        const Bytes body = ReadBytes(from);
        CSecureFile file;
        // A failed ASSERT leaves this helper but not the test that called it; the test would go on
        // without a complete file.
        ASSERT_TRUE(file.Open(to, CFile::modeCreate | CFile::modeWrite));
        // The header goes first and the body follows unchanged. Index entries keep their old
        // values, so a reader has to count them from the end of the header.
        file.WriteHeader();
        file.Write(body.data(), static_cast<unsigned>(body.size()));
    }
};

TEST_F(TileFile, ACreatedFileHoldsItsEmptyIndex)
{
    {
        // The arguments are columns, rows and header mode, where 0 means a plain file. The inner
        // block destroys the object before the bytes are read.
        CFileTile created(At("grid.dat"), 3, 2, 0);
        EXPECT_TRUE(created.HasFile());
    }
    const Bytes bytes = ReadBytes(At("grid.dat"));
    // 8 bytes at the start plus 6 cells of 4 bytes.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Int32At(bytes, 0), 0);
    EXPECT_EQ(Int32At(bytes, 4), 3);
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(Int32At(bytes, 8 + 4 * cell), -1);

    // Destroyed without an append, the object leaves the index alone.
    {
        CFileTile created(At("kept.dat"), 3, 2, 0);
        // The object still has -1 in memory for this cell. If it wrote its index back on
        // destruction, the 1234 would be gone.
        PatchEntry(At("kept.dat"), 4, 1234);
    }
    EXPECT_EQ(Int32At(ReadBytes(At("kept.dat")), 8 + 16), 1234);
}

TEST_F(TileFile, AppendedBlobsComeBackAfterReopening)
{
    const Bytes first = {1, 2, 3};
    const Bytes second(100, 0xAB);
    {
        CFileTile file(At("tiles.dat"), 3, 2, 0);
        EXPECT_TRUE(file.WriteTileData(2, 1, first.data(), first.size()));
        EXPECT_TRUE(file.WriteTileData(0, 0, second.data(), second.size()));
        // Column 3 must be refused by itself: cell number 3 + 0 x 3 is inside the grid and would
        // land on the tile at column 0, row 1.
        EXPECT_FALSE(file.WriteTileData(3, 0, first.data(), first.size()));
        // An entry holds the position of the blob's length field. The first blob starts right
        // after the 32 bytes of start and index, the second after 4 length bytes and 3 data bytes.
        EXPECT_EQ(file.GetIndexEntry(2, 1), 32);
        EXPECT_EQ(file.GetIndexEntry(0, 0), 32 + 4 + 3);
    }
    // The refused write added nothing: 32 bytes, then 4 + 3 and 4 + 100.
    EXPECT_EQ(ReadBytes(At("tiles.dat")).size(), 32u + 7 + 104);
    AddHeader(At("tiles.dat"), At("installed.dat"));

    struct SCase {
        const char* name;
        int headerMode;
    };
    // The same tiles must read alike from the plain file and from the one behind a header, each
    // opened in its own header mode.
    for (const SCase c : {SCase{"tiles.dat", 0}, SCase{"installed.dat", 1}}) {
        CMapTiles tiles(At(c.name), 3, 2, 8, 8, 1, c.headerMode);
        ASSERT_TRUE(tiles.HasFile()) << c.name;
        Bytes blob;
        ASSERT_TRUE(tiles.ReadTileData(2, 1, blob));
        EXPECT_EQ(blob, first);
        ASSERT_TRUE(tiles.ReadTileData(0, 0, blob));
        EXPECT_EQ(blob, second);
        EXPECT_FALSE(tiles.ReadTileData(1, 0, blob));
        EXPECT_FALSE(tiles.ReadTileData(-1, 0, blob));
        // A failed read clears the buffer, so the 100 bytes of the previous tile cannot be taken
        // for this one's.
        EXPECT_TRUE(blob.empty());
    }

    // A plain file read as installed data (no header) reads as missing.
    CFileTile plain(At("tiles.dat"), 3, 2, 1);
    // The header mode is not detected from the content: the wrong mode makes a good file unusable,
    // and reads from it fail.
    EXPECT_FALSE(plain.HasFile());
    Bytes blob;
    EXPECT_FALSE(plain.ReadTileData(2, 1, blob));
    CFileTile missing(At("none.dat"), 3, 2, 1);
    EXPECT_FALSE(missing.HasFile());
}

TEST_F(TileFile, WriterPoliciesChooseTheTileForm)
{
    struct SCase {
        const char* policy;
        int colors;
        int type;
    };
    // Many pairs sit on both sides of a switch between forms: 126 colours under rle still give
    // type 9 and 127 give type 10, while photo keeps type 9 up to 127. A single colour becomes
    // type 3 even under jpeg.
    const SCase cases[] = {
        {"lossless", 1, 3},   {"lossless", 200, 5}, {"lossless", 256, 10}, {"lossless", 300, 10},
        {"rle", 2, 9},        {"rle", 126, 9},      {"rle", 127, 10},      {"rle", 300, 10},
        {"mixed", 126, 9},    {"mixed", 127, 5},    {"mixed", 254, 5},     {"mixed", 255, 6},
        {"photo", 127, 9},    {"photo", 128, 11},   {"photo", 255, 11},    {"photo", 256, 10},
        {"jpeg", 1, 3},       {"jpeg", 2, 2},
    };
    // One row with a column for each case, so the case number is the column.
    CFileTile file(At("policies.dat"), int(std::size(cases)), 1, 0);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const SCase& c = cases[i];
        // 400 pixels leave room for the largest case of 300 colours.
        CGDImage image(20, 20);
        FillWithColors(image, c.colors);
        const std::string policy = c.policy;
        const bool written = policy == "lossless" ? file.WriteTileLossless(i, 0, image)
                           : policy == "rle"      ? file.WriteTileRle(i, 0, image)
                           : policy == "mixed"    ? file.WriteTileMixed(i, 0, image)
                           : policy == "photo"    ? file.WriteTilePhoto(i, 0, image)
                                                  : file.WriteTileJpeg(i, 0, image);
        EXPECT_TRUE(written) << c.policy << " " << c.colors;
        std::int32_t value = 0;
        EXPECT_EQ(file.GetTileType(i, 0, value), c.type) << c.policy << " " << c.colors;
    }

    // One colour: type 3, blob length 8, the colour after the type.
    std::unique_ptr<CGDImage> solid(SolidImage(5, 5, 0x123456));
    CFileTile one(At("one.dat"), 1, 1, 0);
    ASSERT_TRUE(one.WriteTileMixed(0, 0, *solid));
    std::int32_t color = 0;
    EXPECT_EQ(one.GetTileType(0, 0, color), 3);
    EXPECT_EQ(color, 0x123456);
    Bytes blob;
    ASSERT_TRUE(one.ReadTileData(0, 0, blob));
    EXPECT_EQ(blob.size(), 8u);
    // Row 1 is outside this grid of one cell. Type 7 is the answer when there is no readable tile.
    EXPECT_EQ(one.GetTileType(0, 1, color), 7);

    // Neither type can be encoded: 7 is the answer for no tile, and 4 can be read but is not
    // produced here. An empty encoding makes the write fail too.
    EXPECT_TRUE(CFileTile::EncodeTileImage(*solid, 4).empty());
    EXPECT_TRUE(CFileTile::EncodeTileImage(*solid, 7).empty());
    EXPECT_FALSE(one.WriteTileImage(0, 0, *solid, 4));
}

TEST_F(TileFile, TypedTilesDecodeByTheirForm)
{
    CGDImage image(16, 8);
    FillWithColors(image, 100);
    // The last value has bits above the low byte. It is stored whole and must decode as type 5.
    const int types[] = {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0x305};
    const int count = int(std::size(types));
    {
        // The extra column is for type 4, which is encoded by hand below because EncodeTileImage
        // does not offer it.
        CMapTiles file(At("typed.dat"), count + 1, 1, 16, 8, 0, 0);
        for (int i = 0; i < count; ++i) {
            ImageBytes data = CFileTile::EncodeTileImage(image, types[i] & 0xFF);
            ASSERT_TRUE(file.WriteTypedBlob(i, 0, data.data(), data.size(), types[i])) << types[i];
        }
        const ImageBytes sorted = image.EncodeSortedPaletteZ();
        file.WriteTypedBlob(count, 0, sorted.data(), sorted.size(), 4);
    }
    CMapTiles tiles(At("typed.dat"), count + 1, 1, 16, 8, 1, 0);
    for (int i = 0; i <= count; ++i) {
        const int type = i < count ? types[i] & 0xFF : 4;
        // With false as the last argument the tile bypasses the cache and belongs to the caller.
        std::unique_ptr<CGDImage> tile(tiles.GetTileImage(i, 0, false));
        ASSERT_NE(tile, nullptr) << type;
        ASSERT_EQ(tile->GetWidth(), 16);
        ASSERT_EQ(tile->GetHeight(), 8);
        if (type == 2) {
            continue;  // lossy: the size is what can be checked
        } else if (type == 3) {
            // This form stores a single colour, so a picture of many colours comes back filled
            // with its first pixel.
            EXPECT_EQ(Pixels(*tile), std::vector<int>(16 * 8, image.GetPixel(0, 0)));
        } else if (type >= 14 && type <= 17) {
            EXPECT_EQ(Pixels(*tile), std::vector<int>(16 * 8, 0xFFFFFF)) << type;  // written, not read here
        } else {
            // The picture has 100 colours in 128 pixels, few enough for the palette forms to keep
            // them exactly.
            EXPECT_EQ(Colors(*tile), Colors(image)) << type;
        }
    }
}

TEST_F(TileFile, IndexEntriesWithoutBlobs)
{
    {
        // Creating and closing the file leaves four entries of -1, three of which are then
        // patched.
        CMapTiles file(At("entries.dat"), 4, 1, 2, 2, 0, 0);
    }
    PatchEntry(At("entries.dat"), 1, 0);
    // An entry below -1 is a tile of one colour, stored negated without a blob. An entry of 0 is
    // likewise a black tile, not a position.
    PatchEntry(At("entries.dat"), 2, -0x123456);
    // The negative of INT32_MIN does not fit into 32 bits, so this entry tests the one value that
    // plain negation cannot handle. Its low 24 bits are 0, and the tile must be black.
    PatchEntry(At("entries.dat"), 3, INT32_MIN);
    CMapTiles tiles(At("entries.dat"), 4, 1, 2, 2, 1, 0);

    // An empty cell has no tile, whichever reader asks: it is not painted in
    // the colour its -1 would give.
    EXPECT_EQ(tiles.GetTileImage(0, 0, true), nullptr);
    // Asking for an empty cell with caching on leaves no trace in the cache, unlike the cell
    // outside the grid further down.
    EXPECT_FALSE(tiles.IsCached(0, 0));
    EXPECT_EQ(tiles.LoadTileImage(0, 0), nullptr);
    EXPECT_EQ(tiles.ReadTileImage(0, 0), nullptr);

    // With true the cache owns the tile, so the pointer must not be deleted and lasts no longer
    // than the cached tile.
    const CGDImage* black = tiles.GetTileImage(1, 0, true);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(Pixels(*black), std::vector<int>(4, 0));
    std::unique_ptr<CGDImage> colored(tiles.GetTileImage(2, 0, false));
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(Pixels(*colored), std::vector<int>(4, 0x123456));
    std::unique_ptr<CGDImage> odd(tiles.GetTileImage(3, 0, false));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetPixel(0, 0), 0);
    // The other readers take only -1 as empty and find no blob here.
    EXPECT_EQ(tiles.ReadTileImage(1, 0), nullptr);
    EXPECT_EQ(tiles.LoadTileImage(2, 0), nullptr);

    // Outside the grid: null, and remembered as such.
    EXPECT_EQ(tiles.GetTileImage(4, 0, true), nullptr);
    EXPECT_TRUE(tiles.IsCached(4, 0));
    EXPECT_EQ(tiles.GetTileImage(0, -1, false), nullptr);
}

TEST_F(TileFile, CacheEvictsTheLeastRecentlyUsedTile)
{
    {
        CMapTiles file(At("cache.dat"), 6, 6, 4, 4, 0, 0);
        for (int cell = 0; cell < 36; ++cell) {
            // Colours start at 1 so that no tile looks like black, and each tile names its own
            // cell.
            std::unique_ptr<CGDImage> image(SolidImage(4, 4, cell + 1));
            file.WriteTileImage(cell % 6, cell / 6, *image, 3);
        }
    }
    for (bool touchFirst : {false, true}) {
        CMapTiles tiles(At("cache.dat"), 6, 6, 4, 4, 1, 0);
        // One less than the 36 cells, so reading them all forces exactly one tile out.
        EXPECT_EQ(tiles.GetCacheCapacity(), 35);
        for (int cell = 0; cell < 35; ++cell)
            ASSERT_EQ(tiles.GetTileImage(cell % 6, cell / 6, true)->GetPixel(0, 0), cell + 1);
        // In the second round this makes the oldest tile the newest, leaving column 1, row 0 as
        // the next to go.
        const CGDImage* first = touchFirst ? tiles.GetTileImage(0, 0, true) : nullptr;
        ASSERT_EQ(tiles.GetCacheCount(), 35);
        tiles.GetTileImage(5, 5, true);  // the 36th
        EXPECT_EQ(tiles.GetCacheCount(), 35);
        // Reading 0, 0 again moved it to the end: the second tile goes instead.
        EXPECT_EQ(tiles.IsCached(0, 0), touchFirst);
        EXPECT_EQ(tiles.IsCached(1, 0), !touchFirst);
        EXPECT_TRUE(tiles.IsCached(5, 5));
        if (first) {
            // The same pointer proves that the tile stayed in the cache and was not read again.
            // The call also marks it as the latest used, which decides what the smaller bound
            // below keeps.
            EXPECT_EQ(tiles.GetTileImage(0, 0, true), first);
        }
        // A smaller bound lets the least recently used go at once.
        tiles.SetCacheCapacity(2);
        // Untouched, the survivors are the last two read, columns 4 and 5 of row 5. In the other
        // round they are column 5, row 5 and column 0, row 0.
        EXPECT_EQ(tiles.GetCacheCount(), 2);
        EXPECT_TRUE(tiles.IsCached(5, 5));
        EXPECT_EQ(tiles.IsCached(0, 0), touchFirst);
        tiles.GetTileImage(1, 1, true);
        EXPECT_EQ(tiles.GetCacheCount(), 2);
        // A tile missing from the cache is read from the file again: cell 2 + 2 x 6 = 14 has
        // colour 15.
        EXPECT_EQ(tiles.GetTileImage(2, 2, true)->GetPixel(0, 0), 15);
        tiles.FlushCache();
        EXPECT_EQ(tiles.GetCacheCount(), 0);
    }
}

TEST_F(TileFile, DamagedLengthsAndPositionsReadAsMissing)
{
    // Cells: 0 a good blob, 1 negative length, 2 length past the end,
    // 3 points past the end, 4 a blob of 2 bytes, 5 a palette form whose data
    // is not bzip2, 6 a huge length.
    {
        CMapTiles file(At("bad.dat"), 7, 1, 2, 2, 0, 0);
        std::unique_ptr<CGDImage> image(SolidImage(2, 2, 0x445566));
        file.WriteTileImage(0, 0, *image, 3);
        const Bytes junk = {9, 9, 9, 9, 9, 9, 9, 9};
        file.WriteTileData(1, 0, junk.data(), junk.size());
        file.WriteTileData(2, 0, junk.data(), junk.size());
        // Two bytes cannot hold the 4-byte type that opens a typed blob.
        file.WriteTileData(4, 0, junk.data(), 2);
        file.WriteTypedBlob(5, 0, junk.data(), junk.size(), 5);
        file.WriteTileData(6, 0, junk.data(), junk.size());
    }
    Bytes bytes = ReadBytes(At("bad.dat"));
    // The inner call looks up where the blob of cell 1 begins, and the new value replaces the
    // length stored there. Cells 2 and 6 are damaged the same way, whereas for cell 3 the index
    // entry itself is changed.
    PutInt32(bytes, std::size_t(Int32At(bytes, 8 + 4)), -5);
    PutInt32(bytes, std::size_t(Int32At(bytes, 8 + 8)), 100000);
    PutInt32(bytes, 8 + 12, std::int32_t(bytes.size()) + 100);
    PutInt32(bytes, std::size_t(Int32At(bytes, 8 + 24)), CFileTile::kMaxBlobLength + 1);
    WriteBytes(At("bad.dat"), bytes);

    CMapTiles tiles(At("bad.dat"), 7, 1, 2, 2, 1, 0);
    // Cell 6 is left out on purpose: reading it ends the use of the file, and the checks on the
    // other cells would then prove nothing.
    for (int cell = 1; cell <= 5; ++cell) {
        EXPECT_EQ(tiles.GetTileImage(cell, 0, true), nullptr) << cell;
        EXPECT_FALSE(tiles.IsCached(cell, 0)) << cell;
        std::int32_t value = 0;
        // Cell 5 has a readable type, and its damage shows only when the data is unpacked. The
        // others cannot give even a type.
        EXPECT_EQ(tiles.GetTileType(cell, 0, value), cell == 5 ? 5 : 7) << cell;
    }
    // Damage in the neighbouring cells must not cost the good tile.
    EXPECT_NE(std::unique_ptr<CGDImage>(tiles.GetTileImage(0, 0, false)), nullptr);
    // A length beyond any tile: the file is not read again.
    EXPECT_EQ(tiles.GetTileImage(6, 0, false), nullptr);
    EXPECT_FALSE(tiles.HasFile());
    // The same tile was read just above; now it is gone because the file has been given up.
    EXPECT_EQ(tiles.GetTileImage(0, 0, false), nullptr);

    // An index cut short: the cells it does not reach are empty.
    Bytes cut = ReadBytes(At("bad.dat"));
    // 14 bytes hold the whole entry of cell 0 but half of the entry of cell 1, which must read as
    // -1 rather than as a mix of bytes.
    cut.resize(8 + 4 + 2);
    WriteBytes(At("cut.dat"), cut);
    CMapTiles shortIndex(At("cut.dat"), 7, 1, 2, 2, 1, 0);
    EXPECT_TRUE(shortIndex.HasFile());
    EXPECT_EQ(shortIndex.GetIndexEntry(1, 0), -1);
    EXPECT_EQ(shortIndex.GetTileImage(0, 0, false), nullptr);  // its blob is gone too
}

TEST_F(TileFile, AFileThatIsThereButCutShortIsLoggedOnce)
{
    {
        CMapTiles file(At("good.dat"), 3, 1, 2, 2, 0, 0);
        std::unique_ptr<CGDImage> image(SolidImage(2, 2, 0x445566));
        file.WriteTileImage(0, 0, *image, 3);
        file.WriteTileImage(1, 0, *image, 3);
    }
    const Bytes good = ReadBytes(At("good.dat"));
    // Keeps the first bytes of the good file, so the length must not exceed the good file's size.
    const auto cutAt = [&](const char* name, std::size_t length) {
        WriteBytes(At(name), Bytes(good.begin(), good.begin() + std::ptrdiff_t(length)));
    };
    cutAt("cut.dat", 8 + 6);            // inside the index
    cutAt("tiles-gone.dat", 8 + 3 * 4);  // the whole index, no tile
    // One byte less damages just the last blob, the one of column 1; column 0 stays readable.
    cutAt("last-cut.dat", good.size() - 1);
    WriteBytes(At("empty.dat"), {});
    AddHeader(At("good.dat"), At("headed.dat"));

    // A whole file and a missing one write no line. A damaged file writes one, however many of its
    // tiles fail.
    struct Case {
        const char* name;
        int headerMode;
        std::size_t lines;
    } cases[] = {
        {"good.dat", 0, 0}, {"headed.dat", 1, 0}, {"missing.dat", 1, 0},
        {"cut.dat", 0, 1},  {"tiles-gone.dat", 0, 1}, {"last-cut.dat", 0, 1},
        {"empty.dat", 0, 1}, {"empty.dat", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " header mode " + std::to_string(c.headerMode));
        // The mode is part of the name because empty.dat runs twice, and a shared log would add up
        // the lines of both runs.
        const std::string log = At(std::string(c.name) + std::to_string(c.headerMode) + ".log");
        // Set before the file is opened, since a short index can already be noticed by the
        // constructor.
        SetDebugLogPath(log);
        CMapTiles tiles(At(c.name), 3, 1, 2, 2, 1, c.headerMode);
        // Asking for each column gives a damaged file several chances to log, which is what the
        // single expected line is about. Column 2 was never written and is a normal empty cell.
        for (int column = 0; column < 3; ++column)
            std::unique_ptr<CGDImage>(tiles.GetTileImage(column, 0, false));
        SetDebugLogPath("");
        EXPECT_EQ(ReadFileLines(log).size(), c.lines);
    }
}

TEST_F(TileFile, CompactTilesAndCopies)
{
    CGDImage picture(6, 4);
    FillWithColors(picture, 20);
    CGDImage many(20, 20);
    FillWithColors(many, 300);
    {
        CMapTiles file(At("compact.dat"), 2, 2, 6, 4, 0, 0);
        EXPECT_TRUE(file.WriteTileCompact(0, 0, picture));
        EXPECT_TRUE(file.WriteTileCompact(1, 1, many));
        std::unique_ptr<CGDImage> solid(SolidImage(6, 4, 0x0A0B0C));
        EXPECT_TRUE(file.WriteTileCompact(1, 0, *solid));
    }
    CMapTiles tiles(At("compact.dat"), 2, 2, 6, 4, 1, 0);
    std::unique_ptr<COGLImage> loaded(tiles.LoadTileImage(0, 0));
    ASSERT_NE(loaded, nullptr);
    // Compact tiles load ready for drawing: rows flipped, colour bytes swapped and fully opaque,
    // the same as converting the source picture directly.
    EXPECT_EQ(Pixels(*loaded), Pixels(COGLImage(picture, true, 100)));
    std::unique_ptr<COGLImage> solid(tiles.LoadTileImage(1, 0));
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetPixel(5, 3), int(0xFF0C0B0A));
    std::unique_ptr<COGLImage> reduced(tiles.LoadTileImage(1, 1));
    ASSERT_NE(reduced, nullptr);
    EXPECT_LE(reduced->CountColors(), 255);
    // Pixel (7, 7) lies outside the 6 x 4 tile size given for the file, so the loaded picture has
    // the size of its blob, not that of the grid's tiles.
    EXPECT_EQ(static_cast<unsigned>(reduced->GetPixel(7, 7)) >> 24, 0xFFu);
    EXPECT_EQ(tiles.LoadTileImage(0, 1), nullptr);
    EXPECT_EQ(tiles.LoadTileImage(2, 0), nullptr);

    // Blobs go over unchanged; cells beyond the smaller grid are left out.
    {
        // A grid of one column takes over column 0 alone. Row 1 of that column was empty in the
        // source and stays -1.
        CFileTile copy(At("copy.dat"), 1, 2, 0);
        copy.CopyTilesFrom(tiles);
        EXPECT_NE(copy.GetIndexEntry(0, 0), -1);
        EXPECT_EQ(copy.GetIndexEntry(0, 1), -1);
    }
    CMapTiles copied(At("copy.dat"), 1, 2, 6, 4, 1, 0);
    std::unique_ptr<COGLImage> again(copied.LoadTileImage(0, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Equals(*loaded));
}

TEST_F(TileFile, ZoomLevelGridsAndACompactIndex)
{
    CMapTiles level1(At("back1.dat"), 1, 0, 0);
    // The grid follows from the level: 2700 / 512 + 1 = 6 columns and 2025 / 512 + 1 = 4 rows. The
    // size doubles with each level, so level 12 has 2700 x 2048 / 512 + 1 = 10801 columns.
    EXPECT_EQ(level1.GetColumns(), 2700 / 512 + 1);
    EXPECT_EQ(level1.GetRows(), 2025 / 512 + 1);
    EXPECT_EQ(level1.GetTileWidth(), 512);
    EXPECT_EQ(level1.GetCacheCapacity(), 30);
    EXPECT_EQ(level1.GetZoomLevel(), 1);

    // Opened for writing like level 1, but there is no grid for this level, so no file may be
    // created.
    CMapTiles level13(At("back13.dat"), 13, 0, 0);
    EXPECT_FALSE(level13.HasFile());
    EXPECT_FALSE(std::filesystem::exists(At("back13.dat")));

    // The finest level has 10,801 x 8,101 cells, 350 MB of index entries;
    // held in memory are only the pages that hold tiles.
    Bytes head(8 + 4 * 4000, 0xFF);
    PutInt32(head, 0, 0);
    PutInt32(head, 4, 3);
    // The last entry in the file, a tile of one colour stored without a blob. Cell 3999 is still
    // in row 0, which has 10801 columns.
    PutInt32(head, 8 + 4 * 3999, -0x00FF00);
    WriteBytes(At("back12.dat"), head);
    CMapTiles level12(At("back12.dat"), 12, 1, 0);
    EXPECT_EQ(level12.GetColumns(), 10801);
    EXPECT_EQ(level12.GetRows(), 8101);
    EXPECT_LT(level12.GetIndex().GetHeldBytes(), 1u << 20);
    std::unique_ptr<CGDImage> tile(level12.GetTileImage(3999 % 10801, 0, false));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetPixel(511, 511), 0x00FF00);
    EXPECT_EQ(level12.GetTileImage(10800, 8100, false), nullptr);

    CTileIndex index;
    index.Reset(std::int64_t(10801) * 8101);
    const std::size_t empty = index.GetHeldBytes();
    for (int cell = 5'000'000; cell < 5'000'100; ++cell)
        index.Set(cell, cell);
    EXPECT_EQ(index.Get(5'000'050), 5'000'050);
    EXPECT_EQ(index.Get(4'999'999), -1);
    EXPECT_EQ(index.Get(-1), -1);
    EXPECT_EQ(index.Get(std::int64_t(10801) * 8101), -1);
    // 100 neighbouring entries take 400 bytes and can cross one page border at most, so two pages
    // of 4096 bytes are the limit.
    EXPECT_LE(index.GetHeldBytes() - empty, 2 * 4096u);
    EXPECT_LT(empty, 1u << 20);
}

class FakeFolders : public IDataFileFolders {
public:
    std::string GetDataFileFolder(int fileId) const override
    {
        ++m_nCalls;
        // Other file ids get no folder, so a lookup with the wrong id would show up as a wrong
        // path.
        return fileId == CMapTilesList::kBackgroundFileId ? m_strFolder : std::string();
    }
    std::string m_strFolder = "Data\\";
    mutable int m_nCalls = 0;
};

TEST_F(TileFile, TheListOpensEachLevelOnceAndFlushesTheLevelLeft)
{
    std::filesystem::create_directories(root / "Data" / "US" / "Background");
    for (int level : {4, 5}) {
        // The tiles are first written to a plain file and then copied behind a header under the
        // name the list looks for.
        const std::string path = (root / "Data" / "US" / "Background").string() + "/plainTB" + std::to_string(level);
        {
            CMapTiles file(path, level, 0, 0);
            // The colour is the level number, so a tile shows which file it came from.
            std::unique_ptr<CGDImage> image(SolidImage(512, 512, level));
            file.WriteTileImage(0, 0, *image, 3);
        }
        AddHeader(path, (root / "Data" / "US" / "Background").string() + "/BackTB" + std::to_string(level) + ".DAT");
    }
    FakeFolders folders;
    CMapTilesList list("TB", root.string() + "/", folders);
    EXPECT_EQ(list.GetTilesPath(4), root.string() + "/Data/US/Background/BackTB4.DAT");
    // The root may be given with or without its final slash, and the backslash in the folder name
    // comes out as a forward slash.
    EXPECT_EQ(CMapTilesList("TB", root.string(), folders).GetTilesPath(4), list.GetTilesPath(4));

    CMapTiles* four = list.GetTiles(4);
    ASSERT_NE(four, nullptr);
    ASSERT_TRUE(four->HasFile());
    EXPECT_EQ(four->GetTileImage(0, 0, true)->GetPixel(0, 0), 4);
    EXPECT_EQ(list.GetTiles(4), four);
    EXPECT_EQ(four->GetCacheCount(), 1);

    CMapTiles* five = list.GetTiles(5);
    ASSERT_NE(five, four);
    // Changing the level empties the cache of the old one but keeps its object, so the earlier
    // pointer still works and is returned again below.
    EXPECT_EQ(four->GetCacheCount(), 0);
    EXPECT_EQ(five->GetTileImage(0, 0, true)->GetPixel(0, 0), 5);
    EXPECT_EQ(list.GetTiles(4), four);
    EXPECT_EQ(five->GetCacheCount(), 0);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetCurrentLevel(), 4);

    // A level without a file reads as having no tiles.
    CMapTiles* six = list.GetTiles(6);
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->HasFile());
    EXPECT_EQ(six->GetTileImage(0, 0, true), nullptr);
    list.DeleteAll();

    // A catalogue folder that would lead out of the data root is not followed.
    for (const char* folder : {"..\\", "a\\b\\", "\\", "C:\\", "Data"}) {
        // The folder accepted above is one plain name ending in a backslash. Parent steps, nested
        // folders, a bare backslash, a drive and a name without the ending each give an empty
        // path.
        folders.m_strFolder = folder;
        EXPECT_EQ(list.GetTilesPath(4), "") << folder;
    }
    folders.m_strFolder = "";
    EXPECT_EQ(list.GetTilesPath(7), root.string() + "/US/Background/BackTB7.DAT");
}

} // namespace
