#include "DC.h"
#include "GDImage.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace {

constexpr QRgb kGrey = 0xFF404040;

// A device: an offscreen picture painted grey, its painter and context.
struct SDevice {
    QImage picture;
    QPainter painter;
    CDC dc;

    SDevice(int width, int height) : picture(width, height, QImage::Format_RGB32), painter(Fill(picture)), dc(painter) {}
    QRgb At(int x, int y)
    {
        painter.end();
        const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
        painter.begin(&picture);
        return pixel;
    }
    static QImage* Fill(QImage& picture)
    {
        picture.fill(kGrey);
        return &picture;
    }
};

// Two by two: red, green / blue, white.
void MakeQuarters(CGDImage& image)
{
    image.Create(2, 2);
    image.SetPixel(0, 0, 0xFF0000);
    image.SetPixel(1, 0, 0x00FF00);
    image.SetPixel(0, 1, 0x0000FF);
    image.SetPixel(1, 1, 0xFFFFFF);
}

bool Near(QRgb pixel, QRgb expected, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

TEST(GDImageDC, DrawPutsThePixelsAtThePlaceAndSkipsTheTransparentColour)
{
    CGDImage image;
    MakeQuarters(image);
    image.SetPixel(1, 1, 0x7F123456);   // libgd's alpha byte is no part of the colour
    SDevice device(6, 6);
    image.Draw(device.dc, 3, 2);
    EXPECT_EQ(device.At(3, 2), 0xFF0000u);
    EXPECT_EQ(device.At(4, 2), 0x00FF00u);
    EXPECT_EQ(device.At(3, 3), 0x0000FFu);
    EXPECT_EQ(device.At(4, 3), 0x123456u);
    EXPECT_EQ(device.At(2, 2), kGrey & 0xFFFFFF);
    EXPECT_EQ(device.At(5, 4), kGrey & 0xFFFFFF);

    image.SetTransparentColor(0x00FF00);
    SDevice masked(2, 2);
    image.Draw(masked.dc, 0, 0);
    EXPECT_EQ(masked.At(1, 0), kGrey & 0xFFFFFF);
    EXPECT_EQ(masked.At(0, 0), 0xFF0000u);

    CGDImage empty;
    empty.Draw(masked.dc, 0, 0);   // nothing to draw, nothing changes
    EXPECT_EQ(masked.At(0, 0), 0xFF0000u);
}

TEST(GDImageDC, DrawBlendedMergesAtThePercentage)
{
    CGDImage image(2, 1);
    image.FillAll(0xFFFFFF);
    image.SetPixel(1, 0, 0x00FF00);
    image.SetTransparentColor(0x00FF00);
    for (const auto& [percent, expected] : {std::pair{25, 0x707070u}, {100, 0xFFFFFFu}, {0, 0x404040u}}) {
        SDevice device(2, 1);
        image.DrawBlended(device.dc, 0, 0, percent);
        EXPECT_TRUE(Near(device.At(0, 0), expected, 2)) << percent << " " << std::hex << device.At(0, 0);
        EXPECT_EQ(device.At(1, 0), kGrey & 0xFFFFFF) << percent;
    }
    // Without a transparent colour the whole picture merges.
    image.SetTransparentColor(-1);
    SDevice device(2, 1);
    image.DrawBlended(device.dc, 0, 0, 50);
    EXPECT_TRUE(Near(device.At(1, 0), 0x20A020, 2)) << std::hex << device.At(1, 0);
}

TEST(GDImageDC, DrawingOnTheImagesContextChangesTheImage)
{
    CGDImage image;
    MakeQuarters(image);
    image.SetTransparentColor(0xFFFFFF);
    CDC* dc = image.GetDC();
    ASSERT_NE(dc, nullptr);
    dc->GetPainter().fillRect(QRect(1, 0, 1, 2), QColor(0x12, 0x34, 0x56));
    image.ReleaseDC();
    EXPECT_EQ(image.GetPixel(0, 0) & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(image.GetPixel(0, 1) & 0xFFFFFF, 0x0000FF);
    EXPECT_EQ(image.GetPixel(1, 0) & 0xFFFFFF, 0x123456);
    EXPECT_EQ(image.GetPixel(1, 1) & 0xFFFFFF, 0x123456);
    EXPECT_EQ(image.GetTransparentColor(), 0xFFFFFF);
    EXPECT_TRUE(image.OwnsBlock());

    image.ReleaseDC();   // a second release changes nothing
    EXPECT_EQ(image.GetPixel(1, 0) & 0xFFFFFF, 0x123456);
    CGDImage empty;
    EXPECT_EQ(empty.GetDC(), nullptr);
}

TEST(GDImageDC, Rle8PreviewAtTwiceTheSize)
{
    // The left column gives the palette; the right one's near-red takes red.
    CGDImage image(2, 2);
    image.SetPixel(0, 0, 0xFF0000);
    image.SetPixel(0, 1, 0x0000FF);
    image.SetPixel(1, 0, 0xFA0505);
    image.SetPixel(1, 1, 0x0000FF);
    SDevice device(6, 6);
    ASSERT_TRUE(image.DrawRle8Preview(device.dc));
    EXPECT_EQ(device.At(0, 0), 0xFF0000u);
    EXPECT_EQ(device.At(3, 0), 0xFF0000u);
    EXPECT_EQ(device.At(0, 3), 0x0000FFu);
    EXPECT_EQ(device.At(3, 3), 0x0000FFu);
    EXPECT_EQ(device.At(4, 4), kGrey & 0xFFFFFF);
    CGDImage empty;
    EXPECT_FALSE(empty.DrawRle8Preview(device.dc));
}

TEST(GDImageDC, Rle8DibDrawsTheFilesBitmapFirstRowOnTop)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-dib");
    CGDImage image(300, 2);
    image.FillAll(0x0000FF);
    for (int x = 0; x < 3; ++x)
        image.SetPixel(x, 0, 0xFF0000);
    const std::string path = (folder / "a.dib").string();
    ASSERT_TRUE(image.WriteRle8Dib(path));
    CGDImage snapshot;
    SDevice device(301, 3);
    EXPECT_FALSE(snapshot.DrawRle8Dib(device.dc));   // nothing read yet
    ASSERT_TRUE(snapshot.ReadRle8Dib(path));
    ASSERT_TRUE(snapshot.DrawRle8Dib(device.dc));
    for (const auto& [x, y, expected] : {std::tuple{0, 0, 0xFF0000u}, {2, 0, 0xFF0000u}, {3, 0, 0x0000FFu},
                                         {299, 0, 0x0000FFu}, {0, 1, 0x0000FFu}, {299, 1, 0x0000FFu},
                                         {300, 0, kGrey & 0xFFFFFF}, {0, 2, kGrey & 0xFFFFFF}})
        EXPECT_EQ(device.At(x, y), expected) << x << "," << y;
    RemoveScratchFolder(folder);
}

TEST(GDImageDC, ScreenColourDepthOfTheScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(CGDImage::GetScreenColorDepth(), QGuiApplication::primaryScreen()->depth());
    EXPECT_GT(CGDImage::GetScreenColorDepth(), 0);
}

} // namespace
