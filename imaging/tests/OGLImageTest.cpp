/*
 * Tests three layers of picture code with small pictures whose pixels can be worked out by hand.
 * The first tests convert a CGDImage into a COGLImage and change its alpha, rows and size. The
 * next two cut a source into a grid of four by four tiles and set the alpha of grey pixels by
 * altitude. The last ones write an image list to a scratch file, read its index back and then load
 * single pictures from the still open file, including files whose counts or lengths are damaged.
 */
#include "ImageFixtures.h"

#include "File.h"
#include "GDImageList.h"
#include "GDImageListOb.h"
#include "OGLImage.h"
#include "TiledOglSatVizImage.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

TEST(OGLImage, ConvertsBytesRowsAndAlpha)
{
    std::unique_ptr<CGDImage> source(MakeImage(2, 2, {0x112233, 0x445566, 0x778899, int(0x7FAABBCC)}));
    // Flipping puts the last row first, and conversion swaps the first and third colour bytes. The
    // source's own top byte is dropped: 0x7FAABBCC becomes 0xFFCCBBAA at 100 percent and
    // 0x00CCBBAA at 0 percent.
    COGLImage flipped(*source, true, 100);
    EXPECT_EQ(Pixels(flipped), (std::vector<int>{int(0xFF998877), int(0xFFCCBBAA), int(0xFF332211), int(0xFF665544)}));
    COGLImage kept(*source, false, 0);
    EXPECT_EQ(Pixels(kept), (std::vector<int>{0x332211, 0x665544, 0x998877, 0xCCBBAA}));

    // Alpha is percent x 255 / 100 rounded down: 66 gives 168.3, so 168, and 1 gives 2.55, so 2.
    // The value 356 must still come out opaque.
    const std::pair<int, unsigned> alphas[] = {{100, 255}, {66, 168}, {50, 127}, {1, 2}, {356, 255}};
    for (auto [percent, alpha] : alphas)
        EXPECT_EQ(unsigned(COGLImage(*source, false, percent).GetPixel(0, 0)) >> 24, alpha) << percent;

    COGLImage blank(3, 2);
    EXPECT_EQ(Pixels(blank), std::vector<int>(6, 0));
}

TEST(OGLImage, AlphaColourAndRowOperations)
{
    std::unique_ptr<CGDImage> source(MakeImage(3, 2, {1, 2, 3, 4, 2, 6}));
    COGLImage image(*source, false, 100);
    // In OpenGL byte order colour 2 (blue 2) is 0x020000.
    image.MakeColorTransparent(0x020000);
    // Both pixels of the matching colour lose their alpha but keep their colour bytes, so a later
    // alpha change can show them again.
    EXPECT_EQ(Pixels(image), (std::vector<int>{int(0xFF010000), 0x020000, int(0xFF030000), int(0xFF040000), 0x020000,
                                               int(0xFF060000)}));
    // Right and bottom are exclusive, so the rectangle covers columns 1 and 2 of row 1. Pixels
    // outside it drop to alpha 0, and the pixel made transparent before gets 0x80 like its
    // neighbour.
    image.SetAlphaInRect({1, 1, 3, 2}, 0x80);
    EXPECT_EQ(Pixels(image), (std::vector<int>{0x010000, 0x020000, 0x030000, 0x040000, int(0x80020000),
                                               int(0x80060000)}));
    // Inverting leaves the alpha byte alone: 0x40010000 becomes 0x40FEFFFF. The flip then moves
    // the row that began with 4 to the front, as 0x40FBFFFF.
    image.SetAlpha(0x40);
    image.InvertColors();
    image.FlipVertical();
    EXPECT_EQ(Pixels(image), (std::vector<int>{0x40FBFFFF, 0x40FDFFFF, 0x40F9FFFF, 0x40FEFFFF, 0x40FDFFFF,
                                               0x40FCFFFF}));

    // Last row first, each pixel's three bytes and an opaque alpha.
    std::vector<std::uint8_t> rgba(3 * 2 * 4);
    // Six pixels need 24 bytes; a buffer one byte short is refused rather than filled in part.
    EXPECT_FALSE(image.CopyToRGBA(rgba.data(), rgba.size() - 1));
    ASSERT_TRUE(image.CopyToRGBA(rgba.data(), rgba.size()));
    EXPECT_EQ(std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 8),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFE, 255, 0xFF, 0xFF, 0xFD, 255}));
}

TEST(OGLImage, GrowsToPowersOfTwo)
{
    // A side that is already a power of two stays as it is, and 0 stays 0 instead of becoming 1.
    const std::pair<int, int> sides[] = {{512, 512}, {513, 1024}, {700, 1024}, {0, 0}, {1, 1}, {3, 4}, {300, 512}};
    for (auto [side, power] : sides)
        EXPECT_EQ(COGLImage::PowerOfTwo(side), power) << side;

    CGDImage source(300, 200);
    source.FillAll(0x0000FF);
    COGLImage padded(source, false, 100);
    // Set before the resize so that the check for -1 below shows that padding resets it.
    padded.SetTransparentColor(int(0xFFFF0000));
    padded.ResizeToPowerOfTwo(true);
    EXPECT_EQ(padded.GetWidth(), 512);
    EXPECT_EQ(padded.GetHeight(), 256);
    EXPECT_EQ(padded.GetTransparentColor(), -1);
    // Padding keeps the picture at the top left: (299, 199) is its last pixel, while column 300
    // and row 200 are the first ones added and hold 0.
    EXPECT_EQ(padded.GetPixel(299, 199), int(0xFFFF0000));
    EXPECT_EQ(padded.GetPixel(300, 0), 0);
    EXPECT_EQ(padded.GetPixel(0, 200), 0);

    COGLImage resampled(source, false, 100);
    resampled.ResizeToPowerOfTwo(false);
    EXPECT_EQ(resampled.GetWidth(), 512);
    EXPECT_EQ(resampled.GetHeight(), 256);
    // Without padding the picture is stretched over the new size, so even the far corner has the
    // fill colour.
    EXPECT_EQ(resampled.GetPixel(511, 255), int(0xFFFF0000));

    CGDImage square(256, 256);
    COGLImage fits(square, false, 100);
    fits.SetTransparentColor(5);
    // Both sides are already powers of two, so nothing is resized and the transparent colour
    // survives, unlike in the padded case.
    fits.ResizeToPowerOfTwo(true);
    EXPECT_EQ(fits.GetWidth(), 256);
    EXPECT_EQ(fits.GetTransparentColor(), 5);
}

TEST(TiledOglImage, CutsSixteenTilesColumnByColumn)
{
    // 1026 / 4 rounds down to tiles of 256, so the last two columns and rows belong to no tile.
    // Each pixel holds its own position, x in the low 11 bits and y above them; 1025 fits in 11
    // bits, so the two never mix.
    CGDImage source(1026, 1026);
    for (int y = 0; y < 1026; ++y)
        for (int x = 0; x < 1026; ++x)
            source.SetPixel(x, y, x | y << 11);
    CTiledOglImage tiled(source);
    EXPECT_EQ(tiled.GetTileWidth(), 256);
    EXPECT_EQ(tiled.GetTileHeight(), 256);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const COGLImage* tile = tiled.GetTile(i, j);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->GetWidth(), 256);
            // The first index is the column and the second the row: tile (1, 2) must start with
            // 256 | 512 << 11. Comparing whole values also shows that the tiles are neither
            // flipped nor byte-swapped.
            EXPECT_EQ(tile->GetPixel(0, 0), (i * 256) | (j * 256) << 11);
            EXPECT_EQ(tile->GetPixel(255, 255), (i * 256 + 255) | (j * 256 + 255) << 11);
        }
    }
    EXPECT_EQ(tiled.GetTile(4, 0), nullptr);
    EXPECT_EQ(tiled.GetTile(0, -1), nullptr);
}

TEST(TiledOglSatVizImage, ShowsTheGreysAboveTheAltitudesThreshold)
{
    // The pairs sit on both sides of the steps, and a step includes its upper end: 35000 still
    // gives 240, 35001 gives 255. Above 40000 the threshold falls to 0.
    const std::pair<int, int> thresholds[] = {{40001, 0},   {40000, 255}, {35001, 255}, {35000, 240}, {15000, 176},
                                              {10001, 176}, {10000, 160}, {1, 160},     {0, 144},     {-50, 144}};
    for (auto [altitude, threshold] : thresholds)
        EXPECT_EQ(CTiledOglSatVizImage::Threshold(altitude, 8), threshold) << altitude;
    // The second argument counts as well: at 12000 a value of 8 gives 176, while 0 gives 0 and 1
    // gives 255.
    EXPECT_EQ(CTiledOglSatVizImage::Threshold(12000, 0), 0);
    EXPECT_EQ(CTiledOglSatVizImage::Threshold(12000, 1), 255);

    // A 4 x 4 source gives tiles of one pixel: greys 175 and 176, a colour.
    CGDImage source(4, 4);
    source.FillAll(0xB0B0B0);
    source.SetPixel(1, 0, 0xAFAFAF);
    source.SetPixel(2, 0, 0xB0B0B1);
    CTiledOglSatVizImage sat(source);
    EXPECT_EQ(sat.GetAltitude(), -1);
    // The threshold here is 176, which is 0xB0. A grey equal to it turns opaque, and 0xAF, one
    // below, keeps alpha 0.
    sat.SetAltitude(12000, 8);
    EXPECT_EQ(sat.GetTile(0, 0)->GetPixel(0, 0), int(0xFFB0B0B0));
    EXPECT_EQ(sat.GetTile(1, 0)->GetPixel(0, 0), 0xAFAFAF);
    EXPECT_EQ(sat.GetTile(2, 0)->GetPixel(0, 0), 0xB0B0B1);  // not a grey
    // A marker that is not in the source: it would be lost if either later altitude call cut the
    // tile from the source again.
    sat.GetTile(1, 0)->SetPixel(0, 0, 0x123456);
    sat.SetAltitude(12000, 8);
    EXPECT_EQ(sat.GetTile(1, 0)->GetPixel(0, 0), 0x123456);
    sat.SetAltitude(41000, 8);
    EXPECT_EQ(sat.GetTile(1, 0)->GetPixel(0, 0), 0x123456);
    EXPECT_EQ(sat.GetTile(3, 3)->GetPixel(0, 0), int(0xFFB0B0B0));
}

class ImageListFile : public ScratchFolderTest {
protected:
    void WriteFile(const std::vector<std::uint8_t>& bytes)
    {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before a test opens it.
        std::ofstream(At("list.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_F(ImageListFile, WritesReadsAndLoadsEntriesLazily)
{
    CGDImageList list;
    std::unique_ptr<CGDImage> one(MakeImage(2, 1, {7, 7}));
    EXPECT_EQ(list.AddIfAbsent(MakeImage(2, 1, {7, 7})), 0);
    EXPECT_EQ(list.AddIfAbsent(MakeImage(2, 1, {7, 8})), 1);
    EXPECT_EQ(list.AddIfAbsent(MakeImage(1, 2, {7, 7})), 2);   // another size
    EXPECT_EQ(list.AddIfAbsent(MakeImage(2, 1, {7, 8})), 1);   // equal: deleted
    CGDImage many(20, 20);
    FillWithColors(many, 300);  // more colours than the compact forms hold
    // The list takes over the pictures it is given and deletes duplicates, so it must get a heap
    // copy, not the local picture.
    auto* kept = new CGDImage;
    kept->CopyFrom(many);
    EXPECT_EQ(list.AddIfAbsent(kept), 3);
    ASSERT_EQ(list.GetSize(), 4);
    {
        CFile file(At("list.bin"), CFile::modeCreate | CFile::modeReadWrite);
        // The four bytes before and after the list show that reading works from the current
        // position and stops exactly at the list's end.
        file.Write("head", 4);
        list.WriteList(file);
        file.Write("tail", 4);
    }
    list.DeleteAll();

    CFile file(At("list.bin"), CFile::modeRead);
    file.Seek(4, CFile::begin);
    CGDImageList read;
    ASSERT_TRUE(read.ReadIndex(file));
    ASSERT_EQ(read.GetSize(), 4);
    char tail[4];
    ASSERT_EQ(file.Read(tail, 4), 4u);  // positioned after the last blob
    EXPECT_EQ(std::string(tail, 4), "tail");

    // Loading reads the blob from the file at the time of the call, so the file must stay open.
    // The caller owns the result, and entries can be loaded out of order or twice.
    auto load = [&](int i) { return std::unique_ptr<CGDImage>(static_cast<CGDImageListOb*>(read.GetAt(i))->LoadImage(file)); };
    EXPECT_EQ(Pixels(*load(2)), (std::vector<int>{7, 7}));
    EXPECT_EQ(load(2)->GetHeight(), 2);
    EXPECT_EQ(Colors(*load(1)), (std::vector<int>{7, 8}));
    std::unique_ptr<CGDImage> reduced = load(3);
    EXPECT_EQ(reduced->GetWidth(), 20);
    // The 300 colours had to be reduced to fit; the lower bound makes sure that the picture was
    // not flattened to a few.
    EXPECT_LE(reduced->CountColors(), 255);
    EXPECT_GT(reduced->CountColors(), 100);
    // An entry that never got a blob still returns an image object, just one without a picture.
    EXPECT_EQ(std::unique_ptr<CGDImage>(CGDImageListOb().LoadImage(file))->HasImage(), false);
    read.DeleteAll();
}

TEST_F(ImageListFile, EmptyAndDamagedSections)
{
    struct SCase {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool ok;
        std::uint64_t position;
    };
    // The layout is a 4-byte count, low byte first, then a 4-byte length before each blob. In the
    // blob case the length claims 9 bytes where 2 follow; 0xFFFFFFFE is a length of -2.
    const SCase cases[] = {
        {"no images", {0, 0, 0, 0, 9}, true, 4},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, false, 0},
        {"count past the end", {3, 0, 0, 0, 0, 0, 0, 0}, false, 0},
        {"blob past the end", {1, 0, 0, 0, 9, 0, 0, 0, 1, 2}, false, 0},
        {"negative length", {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}, false, 0},
        {"no count", {1, 0}, false, 0},
    };
    for (const SCase& c : cases) {
        WriteFile(c.bytes);
        CFile file(At("list.bin"), CFile::modeRead);
        CGDImageList list;
        EXPECT_EQ(list.ReadIndex(file), c.ok) << c.name;
        EXPECT_EQ(list.GetSize(), 0) << c.name;
        // The position is compared after success alone; these cases set no rule for where a failed
        // read leaves the file.
        if (c.ok) {
            EXPECT_EQ(file.GetPosition(), c.position) << c.name;
        }
    }

    // A blob that is no compact block loads as an empty image.
    WriteFile({1, 0, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0});
    CFile file(At("list.bin"), CFile::modeRead);
    CGDImageList list;
    // The index checks that the 4-byte blob fits into the file, not what it holds, so the bad
    // content shows up at loading.
    ASSERT_TRUE(list.ReadIndex(file));
    std::unique_ptr<CGDImage> image(static_cast<CGDImageListOb*>(list.GetAt(0))->LoadImage(file));
    EXPECT_FALSE(image->HasImage());
    list.DeleteAll();
}

} // namespace
