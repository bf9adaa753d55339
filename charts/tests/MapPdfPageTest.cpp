// The map's PDF page: the title, the picture fitted into the page's box and
// framed, or the title alone.

#include "MapPdfPage.h"

#include "GDImage.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using MapPdfPage = ScratchFolderTest;

// Decodes the JPEG between "stream" and "endstream" of the page's picture.
void ReadPlacedPicture(const std::string& pdf, CGDImage& picture)
{
    const std::size_t start = pdf.find("stream", pdf.find("/Subtype /Image"));
    const std::size_t end = pdf.find("endstream", start);
    ASSERT_NE(end, std::string::npos);
    const std::size_t data = pdf.find('\n', start) + 1;
    ASSERT_TRUE(picture.DecodeJpeg(reinterpret_cast<const std::uint8_t*>(pdf.data() + data), end - data));
}

TEST_F(MapPdfPage, PictureFillsTheWidthOrTheHeightOfItsBox)
{
    const struct {
        int width, height;
        int placedWidth, placedHeight;
    } cases[] = {
        {400, 200, 1000, 500},
        {200, 400, 550, 1100},   // too high at full width
        {1000, 1100, 1000, 1100},
        {3000, 1, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        CGDImage snapshot(c.width, c.height);
        snapshot.FillAll(0xFFFFFF);
        WriteMapPdfPage(At("chart.pdf"), &snapshot);
        const std::string pdf = ReadWholeFile(At("chart.pdf"));
        EXPECT_NE(pdf.find("(Chart) Tj"), std::string::npos);
        EXPECT_NE(pdf.find("/Width " + std::to_string(c.placedWidth) + "\r\n"), std::string::npos);
        EXPECT_NE(pdf.find("/Height " + std::to_string(c.placedHeight) + "\r\n"), std::string::npos);
    }
}

TEST_F(MapPdfPage, PictureIsFramedInBlackAndWithoutOneThePageHasOnlyTheTitle)
{
    CGDImage snapshot(400, 200);
    snapshot.FillAll(0xFFFFFF);
    WriteMapPdfPage(At("chart.pdf"), &snapshot);
    CGDImage placed;
    ReadPlacedPicture(ReadWholeFile(At("chart.pdf")), placed);
    ASSERT_EQ(placed.GetWidth(), 1000);
    // JPEG blurs the frame's inner edge a little.
    for (const auto& [x, y] : {std::pair{2, 250}, {997, 250}, {500, 2}, {500, 497}})
        EXPECT_LT(placed.GetPixel(x, y) & 0xFF, 0x30) << x << ", " << y;
    EXPECT_GT(placed.GetPixel(500, 250) & 0xFF, 0xD0);

    WriteMapPdfPage(At("empty.pdf"), nullptr);
    const std::string empty = ReadWholeFile(At("empty.pdf"));
    EXPECT_NE(empty.find("(Chart) Tj"), std::string::npos);
    EXPECT_EQ(empty.find("/Subtype /Image"), std::string::npos);
}

} // namespace
