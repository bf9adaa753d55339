#include "DC.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QScreen>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

    // A pixel of the transparent colour made opaque is drawn like any other.
    image.SetPixel(0, 1, 0x00FF00);
    image.MakeColorOpaque(0x00FF00);
    image.SetPixel(1, 0, 0x00FF00);
    SDevice opaque(2, 2);
    image.Draw(opaque.dc, 0, 0);
    EXPECT_EQ(opaque.At(0, 1), 0x00FF00u);
    EXPECT_EQ(opaque.At(1, 0), kGrey & 0xFFFFFF);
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

// What a window showed of the picture before: the whole picture converted
// pixel by pixel, drawn at once.
QImage ShownPicture(const CGDImage& image, int transparent)
{
    QImage shown(image.GetWidth(), image.GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int pixel = image.GetPixel(x, y);
            shown.setPixel(x, y, transparent != -1 && pixel == transparent ? 0 : 0xFF000000u | (pixel & 0xFFFFFF));
        }
    return shown;
}

// A grey device of the format with the painter's transform set.
QImage Device(QImage::Format format, const QTransform& transform, const std::function<void(QPainter&)>& paint)
{
    QImage device(64, 64, format);
    device.fill(kGrey);
    QPainter painter(&device);
    painter.setTransform(transform);
    paint(painter);
    return device;
}

// The first pixel whose 32 bits differ, or "" when none does.
std::string FirstDifference(const QImage& painted, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb got = reinterpret_cast<const QRgb*>(painted.constScanLine(y))[x];
            const QRgb want = reinterpret_cast<const QRgb*>(expected.constScanLine(y))[x];
            if (got != want)
                return std::to_string(x) + "," + std::to_string(y) + ": " + QString::number(got, 16).toStdString()
                       + " instead of " + QString::number(want, 16).toStdString();
        }
    return "";
}

constexpr int kClearColour = 0x00FF00;

// Pixels of each top byte, of the clear colour, and of it made opaque.
void FillWithEveryKindOfPixel(CGDImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            static constexpr int kTopBytes[] = {0x00, 0x7F, 0x12, 0xFF};
            image.SetPixel(x, y, kTopBytes[(x + y) % 4] << 24 | (x * 37 + y) % 256 << 16 | y % 256 << 8 | x % 256);
        }
    for (int y = 0; y < image.GetHeight(); y += 3)
        image.SetPixel(y % image.GetWidth(), y, kClearColour);
    image.SetPixel(image.GetWidth() / 2, image.GetHeight() / 2, static_cast<int>(0xFF000000u | kClearColour));
}

// Painted in bands of rows, the picture lands on the device exactly as the
// whole converted picture did, every byte of the device's pixels included: the
// top byte of libgd's pixels is never taken for the device's alpha.
TEST(GDImageDC, DrawBlendedPaintsThePixelsTheWholePictureDid)
{
    // 300 wide: the picture spans several bands.
    CGDImage image(300, 250);
    FillWithEveryKindOfPixel(image);

    const QTransform placed = QTransform::fromTranslate(-20, 3);
    for (const int percent : {0, 50, 100})
        for (const int transparent : {-1, kClearColour})
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
                for (const QTransform& transform : {QTransform(), placed, QTransform::fromTranslate(0.5, -0.25),
                                                    QTransform::fromScale(0.2, 0.3), QTransform().rotate(30)}) {
                    SCOPED_TRACE(std::to_string(percent) + "% clear " + std::to_string(transparent) + " format "
                                 + std::to_string(format) + " transform " + std::to_string(transform.type()));
                    image.SetTransparentColor(transparent);
                    const QImage painted = Device(format, transform, [&](QPainter& painter) {
                        CDC dc(painter);
                        image.DrawBlended(dc, 5, -190, percent);
                    });
                    const QImage expected = Device(format, transform, [&](QPainter& painter) {
                        painter.setOpacity(percent / 100.0);
                        painter.drawImage(5, -190, ShownPicture(image, transparent));
                    });
                    EXPECT_EQ(FirstDifference(painted, expected), "");
                }
}

// A one-pixel picture, and the last row of a picture one pixel wide, reach
// the device as the whole picture did, also with smooth pictures asked for:
// drawn out of a larger band, Qt rounds such a pixel's colour otherwise.
TEST(GDImageDC, PicturesOneOrFewPixelsAcrossPaintThePixelsTheWholePictureDid)
{
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 32 * 1024 + 1}}) {
        CGDImage image(width, height);
        image.FillAll(0x2080C0);
        for (const int percent : {1, 37, 99})
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(percent)
                             + "% format " + std::to_string(format));
                const QPoint at(3, 40 - height);
                const QImage painted = Device(format, QTransform(), [&](QPainter& painter) {
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    CDC dc(painter);
                    image.DrawBlended(dc, at.x(), at.y(), percent);
                });
                const QImage expected = Device(format, QTransform(), [&](QPainter& painter) {
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.setOpacity(percent / 100.0);
                    painter.drawImage(at, ShownPicture(image, -1));
                });
                EXPECT_EQ(FirstDifference(painted, expected), "");
            }
    }
}

// The first page of a PDF with the picture painted on it, as a viewer shows it.
QImage PdfPage(const std::filesystem::path& file, const std::function<void(QPainter&)>& paint)
{
    {
        QPdfWriter writer(QString::fromStdString(file.string()));
        QPainter painter(&writer);
        paint(painter);
    }
    QPdfDocument document;
    document.load(QString::fromStdString(file.string()));
    return document.render(0, QSize(595, 842));
}

// On a printed or PDF page the picture is one picture, as it was: bands there
// would each be resampled apart, their edges showing across the page.
TEST(GDImageDC, APdfPageShowsThePictureTheWholePictureDid)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-pdf-picture");
    CGDImage image(1280, 920);
    FillWithEveryKindOfPixel(image);
    image.SetTransparentColor(kClearColour);
    for (const int percent : {50, 100}) {
        SCOPED_TRACE(std::to_string(percent) + "%");
        const QImage painted = PdfPage(folder / "painted.pdf", [&](QPainter& painter) {
            CDC dc(painter);
            image.DrawBlended(dc, 0, 0, percent);
        });
        const QImage expected = PdfPage(folder / "expected.pdf", [&](QPainter& painter) {
            painter.setOpacity(percent / 100.0);
            painter.drawImage(0, 0, ShownPicture(image, kClearColour));
        });
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(FirstDifference(painted, expected), "");
    }
    RemoveScratchFolder(folder);
}

// A device that keeps the size of each picture handed to it.
class CPictureSizes : public QPaintDevice, QPaintEngine {
public:
    CPictureSizes() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<QSize> sizes;

    QPaintEngine* paintEngine() const override { return const_cast<CPictureSizes*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override { sizes.push_back(pixmap.size()); }
    void drawImage(const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        sizes.push_back(image.size());
    }
    // The engine of windows and pictures in memory, which bands are painted on.
    Type type() const override { return QPaintEngine::Raster; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }
};

// A window's picture is painted at each paint: it reaches the window a band
// at a time, never as a copy of the whole picture.
TEST(GDImageDC, APaintMakesNoCopyOfTheWholePicture)
{
    CGDImage image(1280, 920);
    image.FillAll(0x336699);
    CPictureSizes device;
    {
        QPainter painter(&device);
        CDC dc(painter);
        image.Draw(dc, 0, 0);
    }
    ASSERT_FALSE(device.sizes.empty());
    for (const QSize& size : device.sizes)
        EXPECT_LT(size.width() * size.height(), 1280 * 920 / 8) << size.width() << "x" << size.height();
}

TEST(GDImageDC, DrawingOnTheImagesContextChangesTheImage)
{
    CGDImage image;
    MakeQuarters(image);
    image.SetTransparentColor(0xFFFFFF);
    CDC* dc = image.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(image.GetDC(), dc);   // the open context, still good for drawing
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

// A bitmap file of the given size, a four-colour palette (black, red,
// green, blue) and the code bytes.
void WriteDib(const std::string& path, std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& codes)
{
    std::vector<std::uint8_t> block(1064, 0);
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(0, 40);
    put(4, static_cast<std::uint32_t>(width));
    put(8, static_cast<std::uint32_t>(height));
    put(20, static_cast<std::uint32_t>(codes.size()));
    for (const auto& [entry, color] : {std::pair{1, 0xFF0000u}, {2, 0x00FF00u}, {3, 0x0000FFu}})
        put(40 + 4 * entry, color);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    file.write(reinterpret_cast<const char*>(codes.data()), static_cast<std::streamsize>(codes.size()));
}

TEST(GDImageDC, Rle8DibKeepsDamagedCodesInsideTheBitmap)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-dib-codes");
    const std::string path = (folder / "b.dib").string();
    // A run past the row's end; a literal stretch of odd length and its pad;
    // a move down a row; a literal stretch cut short by the end of the data.
    WriteDib(path, 4, 3, {10, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 2, 0, 1, 1, 3, 0, 5, 1, 1});
    CGDImage snapshot;
    ASSERT_TRUE(snapshot.ReadRle8Dib(path));
    SDevice device(5, 4);
    ASSERT_TRUE(snapshot.DrawRle8Dib(device.dc));
    const QRgb grey = kGrey & 0xFFFFFF;
    const QRgb expected[4][5] = {{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, grey},
                                 {0x00FF00, 0x0000FF, 0x00FF00, 0, grey},
                                 {0, 0, 0, 0x0000FF, grey},
                                 {grey, grey, grey, grey, grey}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(device.At(x, y), expected[y][x]) << x << "," << y;

    // Sizes no bitmap has draw nothing.
    for (const auto& [width, height] : {std::pair{0, 3}, {4, -3}, {1 << 20, 1 << 20}}) {
        WriteDib(path, width, height, {1, 1, 0, 1});
        ASSERT_TRUE(snapshot.ReadRle8Dib(path));
        EXPECT_FALSE(snapshot.DrawRle8Dib(device.dc)) << width << "x" << height;
    }
    RemoveScratchFolder(folder);
}

TEST(GDImageDC, ScreenColourDepthOfTheScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(CGDImage::GetScreenColorDepth(), QGuiApplication::primaryScreen()->depth());
    EXPECT_GT(CGDImage::GetScreenColorDepth(), 0);
}

} // namespace
