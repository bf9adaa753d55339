#include "ImageFixtures.h"

#include "BlockReader.h"
#include "File.h"
#include "FileException.h"
#include "ImageColorList.h"
#include "ImageColorTable.h"
#include "ResidentMemory.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The OpenGL form of an image: rows bottom row first, bytes red, green, blue, alpha.
class GLLayoutImage : public CGDImage {
public:
    GLLayoutImage(int width, int height) : CGDImage(width, height) { m_bBottomUp = true; }
};

std::vector<std::uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFileText(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(GDImage, CreatesAZeroedContiguousImage)
{
    CGDImage image(5, 3);
    ASSERT_TRUE(image.HasImage());
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_TRUE(image.OwnsBlock());
    EXPECT_TRUE(image.IsBlockIntact());
    EXPECT_EQ(Pixels(image), std::vector<int>(15, 0));
    EXPECT_EQ(image.GetTransparentColor(), -1);

    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 3}}) {
        CGDImage none(w, h);
        EXPECT_FALSE(none.HasImage());
        EXPECT_EQ(none.GetWidth(), 0);
        EXPECT_TRUE(none.EncodeCompact().empty());
    }
}

// A map build refills the pictures of the build before it: a refilled one
// must draw exactly as a new one, whatever the old one was left with. The
// large size takes the huge-page path.
TEST(GDImage, ReusedBlockDrawsAsANewImage)
{
    constexpr int kWidth = 1100;
    constexpr int kHeight = 1000;
    auto retired = std::make_unique<CGDImage>(kWidth, kHeight);
    retired->SetTransparentColor(7);
    retired->SetThickness(5);
    retired->DrawLine(0, 0, 500, 400, 0x00FF00);

    std::unique_ptr<CGDImage> reused = CGDImage::Reuse(std::move(retired), kWidth, kHeight, 0x123456);
    CGDImage fresh(kWidth, kHeight);
    fresh.FillAll(0x123456);
    EXPECT_TRUE(reused->Equals(fresh));
    EXPECT_EQ(reused->GetTransparentColor(), -1);
    EXPECT_TRUE(reused->IsBlockIntact());
    reused->DrawLine(10, 10, 900, 700, 0xFF0000);
    fresh.DrawLine(10, 10, 900, 700, 0xFF0000);
    EXPECT_TRUE(reused->Equals(fresh));

    // Another size, or nothing to reuse: a new image of the size asked for.
    for (const bool withOther : {true, false}) {
        auto other = withOther ? std::make_unique<CGDImage>(20, 10) : nullptr;
        std::unique_ptr<CGDImage> made = CGDImage::Reuse(std::move(other), 10, 20, 0);
        EXPECT_EQ(made->GetWidth(), 10);
        EXPECT_EQ(Pixels(*made), std::vector<int>(200, 0));
    }
}

// A picture kept for a later build holds no memory meanwhile, and refills
// as a new one would.
TEST(GDImage, DiscardedPixelsGiveTheirMemoryBack)
{
    constexpr int kWidth = 2000;
    constexpr int kHeight = 1500;   // 12 MB
    auto kept = std::make_unique<CGDImage>(kWidth, kHeight);
    kept->FillAll(0x345678);
    const long filled = ResidentKb();
    kept->DiscardPixels();
    EXPECT_LT(ResidentKb(), filled - 10000);
    EXPECT_EQ(kept->GetWidth(), kWidth);
    EXPECT_EQ(kept->GetPixel(1999, 1499), 0);

    std::unique_ptr<CGDImage> refilled = CGDImage::Reuse(std::move(kept), kWidth, kHeight, 0x0000FF);
    CGDImage fresh(kWidth, kHeight);
    fresh.FillAll(0x0000FF);
    EXPECT_TRUE(refilled->Equals(fresh));

    // A small picture keeps its pixels.
    CGDImage small(3, 2);
    small.FillAll(7);
    small.DiscardPixels();
    EXPECT_EQ(Pixels(small), std::vector<int>(6, 7));
}

TEST(GDImage, PixelAccessAndOpaqueColour)
{
    CGDImage image(3, 2);
    image.SetPixel(2, 1, 0x123456);
    image.SetPixelSafe(3, 0, 7);
    image.SetPixelSafe(-1, 0, 7);
    image.SetPixelSafe(0, 2, 7);
    image.SetPixelSafe(1, 0, 0x123456);
    EXPECT_EQ(Pixels(image), (std::vector<int>{0, 0x123456, 0, 0, 0, 0x123456}));
    image.MakeColorOpaque(0x123456);
    EXPECT_EQ(image.GetPixel(1, 0), int(0xFF123456));
    EXPECT_EQ(image.GetPixel(0, 0), 0);
}

TEST(GDImage, CopyFromTakesTransparentColourOnlyWhenSet)
{
    std::unique_ptr<CGDImage> source(MakeImage(2, 1, {1, 2}));
    CGDImage copy(7, 7);
    copy.SetTransparentColor(9);
    copy.CopyFrom(*source);
    EXPECT_TRUE(copy.Equals(*source));
    EXPECT_EQ(copy.GetTransparentColor(), 9);

    source->SetTransparentColor(2);
    copy.CopyFrom(*source);
    EXPECT_EQ(copy.GetTransparentColor(), 2);

    CGDImage same(2, 1);
    same.CopySameSize(*source);
    EXPECT_EQ(Pixels(same), (std::vector<int>{1, 2}));
    CGDImage other(3, 1);
    other.CopySameSize(*source);
    EXPECT_EQ(Pixels(other), std::vector<int>(3, 0));
}

TEST(GDImage, EqualsNeedsSameSizeAndPixels)
{
    CGDImage a(10, 10), b(10, 10), c(10, 11);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    b.SetPixel(9, 9, 1);
    EXPECT_FALSE(a.Equals(b));
}

TEST(GDImage, CountsColoursOnTheirLow24Bits)
{
    std::unique_ptr<CGDImage> image(MakeImage(4, 1, {0x0000FF, int(0xFF0000FF), 0x00FF00, 0x0000FF}));
    EXPECT_EQ(image->CountColors(), 2);
    EXPECT_FALSE(image->IsSingleColor());
    EXPECT_TRUE(image->HasMoreColorsThan(1));
    EXPECT_FALSE(image->HasMoreColorsThan(2));

    CGDImage many(16, 16);
    FillWithColors(many, 251);
    EXPECT_TRUE(many.HasManyColors());
    EXPECT_TRUE(many.HasMoreThan127Colors());
}

TEST(ImageColorTable, CountsOrdersAndLooksUp)
{
    CGDImage single(3, 3);
    single.FillAll(0x445566);
    CImageColorTable one(single, true);
    EXPECT_EQ(one.GetCount(), 1);
    EXPECT_EQ(one.ColorAt(5), 0x445566);
    EXPECT_EQ(one.IndexOf(0x999999), 0);

    // Counts 5, 9 and 9 in walk order (blue first): the second, the third, the first.
    CGDImage image(23, 1);
    for (int x = 0; x < 23; ++x)
        image.SetPixel(x, 0, x < 5 ? 0x000001 : x < 14 ? 0x000002 : 0x000003);
    CImageColorTable walk(image, false);
    EXPECT_EQ((std::vector<int>{walk.ColorAt(0), walk.ColorAt(1), walk.ColorAt(2)}),
              (std::vector<int>{1, 2, 3}));
    CImageColorTable ordered(image, true);
    EXPECT_EQ((std::vector<int>{ordered.ColorAt(0), ordered.ColorAt(1), ordered.ColorAt(2)}),
              (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(ordered.IndexOf(int(0xFF000001)), 2);
}

TEST(ImageColorTable, EstimatesNibbleBytesByPosition)
{
    // One colour of 100 pixels and 64 of one pixel each: positions 0 to 7
    // weigh half a byte, 8 to 63 one byte, 64 one and a half.
    CGDImage image(164, 1);
    for (int x = 0; x < 164; ++x)
        image.SetPixel(x, 0, x < 100 ? 0xABCDEF : x - 99);
    EXPECT_EQ(CImageColorTable(image, true).EstimateNibbleBytes(), 111);  // 50 + 3.5 + 56 + 1.5
    std::unique_ptr<CGDImage> three(MakeImage(3, 1, {1, 2, 3}));
    EXPECT_EQ(CImageColorTable(*three, true).EstimateNibbleBytes(), 1);  // 1.5 truncated
}

TEST(ImageColorList, KeepsAscendingColoursWithCounts)
{
    CImageColorList list;
    for (int color : {5, 3, 5, int(0xFF000000), 5, 9})
        list.AddColor(color);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list.ItemAt(0)->m_nColor, 3);
    EXPECT_EQ(list.ItemAt(3)->m_nColor, int(0xFF000000));  // compared unsigned
    EXPECT_EQ(list.Find(5)->m_nCount, 3);
    EXPECT_EQ(list.IndexOf(9), 2);
    EXPECT_EQ(list.IndexOf(4) & 0xFFFF, 0xFFFF);
    EXPECT_EQ(list.Find(4), nullptr);
    list.DeleteAll();
    EXPECT_EQ(list.IndexOf(4), 0xFFFF);
}

TEST(GDImage, GLBufferIsBottomUpRGBAAndCachedOnRequest)
{
    std::unique_ptr<CGDImage> image(MakeImage(2, 2, {0x112233, 0x445566, 0x778899, 0x0A0B0C}));
    image->SetTransparentColor(0x445566);
    auto buffer = image->GetGLBuffer(255, true);
    const std::vector<std::uint8_t> expected = {
        0x77, 0x88, 0x99, 255, 0x0A, 0x0B, 0x0C, 255,  // bottom row first
        0x11, 0x22, 0x33, 255, 0x44, 0x55, 0x66, 0,
    };
    EXPECT_EQ(*buffer, expected);

    image->SetPixel(0, 0, 0);
    EXPECT_EQ(image->GetGLBuffer(255, true), buffer);  // unchanged until FreeImage
    EXPECT_EQ(*image->GetGLBuffer(255, false), expected);

    const std::vector<std::uint8_t> topDown = {0, 0, 0, 9, 0x44, 0x55, 0x66, 0,
                                               0x77, 0x88, 0x99, 9, 0x0A, 0x0B, 0x0C, 9};
    EXPECT_EQ(image->GetRGBA(9), topDown);
    std::unique_ptr<CGDImage> back = CGDImage::FromRGBA(topDown.data(), 2, 2);
    EXPECT_EQ(Pixels(*back), (std::vector<int>{0, 0x445566, 0x778899, 0x0A0B0C}));
    const std::vector<std::uint8_t> bottomUpBgra = {0x99, 0x88, 0x77, 9, 0x0C, 0x0B, 0x0A, 9,
                                                    0, 0, 0, 9, 0x66, 0x55, 0x44, 0};
    EXPECT_EQ(Pixels(*CGDImage::FromBottomUpBgra(bottomUpBgra.data(), 2, 2)), Pixels(*back));
    // Read in place, over an odd number of rows too (the middle one stays).
    for (const int rows : {2, 3}) {
        std::vector<std::uint8_t> bytes(bottomUpBgra);
        if (rows == 3)
            bytes.insert(bytes.begin() + 8, {1, 2, 3, 9, 4, 5, 6, 9});
        CGDImage refilled(2, rows);
        refilled.FillAll(0x123456);
        EXPECT_TRUE(refilled.ReadBottomUpBgra([&](std::uint8_t* pixels) {
            std::copy(bytes.begin(), bytes.end(), pixels);
            return true;
        }));
        EXPECT_EQ(Pixels(refilled), Pixels(*CGDImage::FromBottomUpBgra(bytes.data(), 2, rows)));
    }
    // Rows of whole runs of four pixels and a few over, as a window's are.
    for (const auto& [width, rows] : {std::pair{8, 4}, std::pair{11, 5}}) {
        std::vector<std::uint8_t> bytes(std::size_t(width) * rows * 4);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
        CGDImage refilled(width, rows);
        EXPECT_TRUE(refilled.ReadBottomUpBgra([&](std::uint8_t* pixels) {
            std::copy(bytes.begin(), bytes.end(), pixels);
            return true;
        }));
        EXPECT_EQ(Pixels(refilled), Pixels(*CGDImage::FromBottomUpBgra(bytes.data(), width, rows))) << width;
    }
    CGDImage empty;
    EXPECT_FALSE(empty.ReadBottomUpBgra([](std::uint8_t*) {
        ADD_FAILURE() << "read without pixels to read into";
        return true;
    }));

    image->FreeImage();
    image->Create(1, 1);
    EXPECT_EQ(image->GetGLBuffer(255, true)->size(), 4u);
    EXPECT_EQ(expected.size(), buffer->size());  // a holder keeps its copy
}

TEST(GDImage, GLAlphaMaskTakesAlphaFromTheLowByte)
{
    std::unique_ptr<CGDImage> image(MakeImage(2, 1, {0x000080, 0x0000FF}));
    image->SetTransparentColor(0x0000FF);
    EXPECT_EQ(image->GetGLAlphaMask(0x102030),
              (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 0x80, 0x10, 0x20, 0x30, 0}));
}

TEST(GDImage, ConvertFromGLLayoutOnlyForTheGLForm)
{
    std::unique_ptr<CGDImage> plain(MakeImage(1, 2, {int(0xFF112233), 0x445566}));
    plain->ConvertFromGLLayout();
    EXPECT_EQ(Pixels(*plain), (std::vector<int>{int(0xFF112233), 0x445566}));

    GLLayoutImage gl(1, 2);
    gl.SetPixel(0, 0, int(0xFF112233));
    gl.SetPixel(0, 1, int(0x80445566));
    gl.SetTransparentColor(5);
    gl.ConvertFromGLLayout();
    EXPECT_EQ(Pixels(gl), (std::vector<int>{0x665544, 0x332211}));
    EXPECT_EQ(gl.GetTransparentColor(), 5);
    EXPECT_TRUE(gl.OwnsBlock());
}

using GDImageFiles = ScratchFolderTest;

TEST_F(GDImageFiles, PngRoundTripIsExact)
{
    CGDImage image(7, 5);
    FillWithColors(image, 20);
    image.SavePng(At("a.png"));
    CGDImage loaded;
    loaded.LoadFile(At("a.png"));
    EXPECT_TRUE(loaded.Equals(image));
}

TEST_F(GDImageFiles, NonPngFilesLoadAsBlankTenByTen)
{
    const std::string png = [&] {
        CGDImage image(2, 2);
        ImageBytes bytes = image.EncodePng();
        return std::string(bytes.begin(), bytes.end());
    }();
    const std::pair<const char*, std::string> cases[] = {
        {"four bytes", "xPNG"},
        {"not png", "GIF89a-and-more"},
        {"damaged png", png.substr(0, 30)},
    };
    for (const auto& [name, bytes] : cases) {
        WriteFileText(At("f"), bytes);
        CGDImage image(3, 3);
        image.FillAll(1);
        image.LoadFile(At("f"));
        EXPECT_EQ(image.GetWidth(), 10) << name;
        EXPECT_EQ(Pixels(image), std::vector<int>(100, 0)) << name;
    }
    CGDImage missing;
    EXPECT_THROW(missing.LoadFile(At("missing.png")), CFileException);
}

TEST_F(GDImageFiles, JpegRoundTripIsClose)
{
    CGDImage image(16, 8);
    image.FillAll(0x3366CC);
    image.DrawRectangle({8, 0, 16, 8}, 0xE0E0E0, true);
    image.SaveJpeg(At("a.jpg"), 90);
    CGDImage loaded;
    ASSERT_TRUE(loaded.LoadJpeg(At("a.jpg")));
    ASSERT_EQ(loaded.GetWidth(), 16);
    for (auto [x, y] : {std::pair{2, 2}, {12, 5}}) {
        const int want = image.GetPixel(x, y);
        const int got = loaded.GetPixel(x, y);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR((got >> shift) & 0xFF, (want >> shift) & 0xFF, 24);
    }

    WriteFileText(At("bad.jpg"), "not a jpeg at all");
    EXPECT_FALSE(loaded.LoadJpeg(At("bad.jpg")));
    EXPECT_FALSE(loaded.HasImage());
    try {
        loaded.LoadJpeg(At("missing.jpg"));
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_lOsError, 1);
        EXPECT_EQ(e.m_strFileName, At("missing.jpg"));
    }
    image.SaveJpeg(At("no-such-folder/a.jpg"), 90);  // nothing written, no failure
}

TEST_F(GDImageFiles, Rle8DibHeaderPaletteAndRuns)
{
    // Two rows: 3 x red then blue; then 300 x blue over two rows of 152.
    CGDImage image(152, 2);
    image.FillAll(0x0000FF);
    for (int x = 0; x < 3; ++x)
        image.SetPixel(x, 0, 0xFF0000);
    ASSERT_TRUE(image.WriteRle8Dib(At("a.dib")));
    const std::vector<std::uint8_t> file = ReadFileBytes(At("a.dib"));
    ASSERT_GE(file.size(), CGDImage::kDibHeaderLength);
    CBlockReader header(file.data(), file.size());
    EXPECT_EQ(header.ReadInt32(), 40);
    EXPECT_EQ(header.ReadInt32(), 152);
    EXPECT_EQ(header.ReadInt32(), 2);
    EXPECT_EQ(header.ReadUInt16(), 1);
    EXPECT_EQ(header.ReadUInt16(), 8);
    EXPECT_EQ(header.ReadInt32(), 1);
    const std::vector<std::uint8_t> codes = {3, 1, 149, 0, 0, 0, 152, 0, 0, 0, 0, 1};
    EXPECT_EQ(header.ReadInt32(), int(codes.size()));
    CBlockReader palette(file.data() + 40, 12);
    EXPECT_EQ(palette.ReadInt32(), 0x0000FF);  // ascending value
    EXPECT_EQ(palette.ReadInt32(), 0xFF0000);
    EXPECT_EQ(palette.ReadInt32(), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + CGDImage::kDibHeaderLength, file.end()), codes);

    CGDImage snapshot;
    ASSERT_TRUE(snapshot.ReadRle8Dib(At("a.dib")));
    EXPECT_EQ(snapshot.GetDibBits(), codes);
    snapshot.SetDibPaletteAlpha(0xFF0000);
    EXPECT_EQ(snapshot.GetDibHeader()[40 + 7], 0xFF);
    EXPECT_EQ(snapshot.GetDibHeader()[40 + 3], 0);

    WriteFileText(At("short.dib"), std::string(file.begin(), file.end() - 1));
    EXPECT_FALSE(snapshot.ReadRle8Dib(At("short.dib")));
    EXPECT_TRUE(snapshot.GetDibBits().empty());
    EXPECT_FALSE(snapshot.ReadRle8Dib(At("missing.dib")));
}

TEST_F(GDImageFiles, Rle8DibSplitsRunsAt250AndRefusesManyColours)
{
    CGDImage image(260, 1);
    image.FillAll(0x000010);
    ASSERT_TRUE(image.WriteRle8Dib(At("a.dib")));
    const std::vector<std::uint8_t> file = ReadFileBytes(At("a.dib"));
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + CGDImage::kDibHeaderLength, file.end()),
              (std::vector<std::uint8_t>{250, 0, 10, 0, 0, 0, 0, 1}));

    CGDImage many(20, 20);
    FillWithColors(many, 257);
    EXPECT_FALSE(many.WriteRle8Dib(At("b.dib")));
    EXPECT_FALSE(std::filesystem::exists(At("b.dib")));
}

} // namespace

namespace {

using ImageColorFile = ScratchFolderTest;

TEST_F(ImageColorFile, ListSortsNumbersWritesAndTraces)
{
    CImageColorList list;
    for (int color : {0x30, 0x10, 0x20, 0x20, 0x30, 0x30, 0x102030})
        list.AddColor(color);
    EXPECT_EQ(list.ItemAt(0)->m_nIndex, -1);
    EXPECT_EQ(CImageColorList::CompareByCount(*list.ItemAt(0), *list.ItemAt(2)), 3);
    EXPECT_EQ(CImageColorList::CompareByCount(*list.ItemAt(2), *list.ItemAt(1)), 1);
    EXPECT_EQ(CImageColorList::CompareByCount(*list.ItemAt(0), *list.ItemAt(3)), 2);

    // Counts 1, 2, 3, 1 in value order: the exchange sort gives 3, 2, then
    // the two single colours in the order it leaves them.
    list.SortByCount();
    list.NumberItems();
    std::vector<int> colors;
    for (int i = 0; i < list.GetSize(); ++i) {
        colors.push_back(list.ItemAt(i)->m_nColor);
        EXPECT_EQ(list.ItemAt(i)->m_nIndex, i);
    }
    EXPECT_EQ(colors, (std::vector<int>{0x30, 0x20, 0x10, 0x102030}));
    EXPECT_EQ(list.Trace().substr(0, 54), "Color: 00:  [000030]  -  3\nColor: 01:  [000020]  -  2\n");

    {
        CFile file(At("colors.bin"), CFile::modeCreate | CFile::modeWrite);
        list.Write(file);
    }
    const std::vector<std::uint8_t> bytes = ReadFileBytes(At("colors.bin"));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{4, 0, 0, 0, 0x30, 0, 0, 0, 0x20, 0, 0, 0, 0x10, 0, 0, 0,
                                                0x30, 0x20, 0x10, 0}));
    list.DeleteAll();
}

} // namespace
