// Image bytes from tile files, image lists and downloads. The first byte
// picks a decoder, or the tile-file, image-list and JPEG-file readers over
// the rest written as a file.

#include "File.h"
#include "FileException.h"
#include "FuzzFolder.h"
#include "GDImage.h"
#include "GDImageList.h"
#include "GDImageListOb.h"
#include "MapTiles.h"
#include "OGLImage.h"

#include <gd.h>

#include <cstdarg>
#include <memory>

namespace {

using Decoder = bool (*)(CGDImage&, const std::uint8_t*, std::size_t);

// An entry's position is its selector, so adding or moving one changes which decoder a saved input
// reaches. The lambdas capture nothing and so convert to plain function pointers.
const Decoder kDecoders[] = {
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePng(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeJpeg(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeSortedPaletteZ(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePalette8(d, n, 4096); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeRawPixels(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeRawUncompressed(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePalette7Rle(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePaletteRle(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePalette8Rle(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeNibbles(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeNibblesWide(d, n, 4096); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodePalette7RleBz(d, n); },
    [](CGDImage& i, const std::uint8_t* d, std::size_t n) { return i.DecodeCompact(d, n); },
};

void Quiet(int, const char*, va_list) {}

// Columns run from -1 to 4 and rows from -1 to 3, so cells just outside a grid of 4 by 3 are asked
// for too, through each of the four calls.
void ReadTileFile(const std::string& path)
{
    CMapTiles file(path, 4, 3, 6, 5, 1, 0);
    for (int row = -1; row <= 3; ++row) {
        for (int column = -1; column <= 4; ++column) {
            std::unique_ptr<CGDImage> plain(file.GetTileImage(column, row, false));
            file.GetTileImage(column, row, true);
            std::unique_ptr<COGLImage> compact(file.LoadTileImage(column, row));
            std::unique_ptr<CGDImage> png(file.ReadTileImage(column, row));
        }
    }
}

// The index is read first and the images are then loaded through the same open file, so input must
// outlive the loop.
void ReadImageList(const std::string& path)
{
    CFile input(path, CFile::modeRead);
    CGDImageList list;
    if (list.ReadIndex(input)) {
        // Each loaded image belongs to this loop and is freed at once; deleting null does nothing.
        for (int i = 0; i < list.GetSize(); ++i)
            delete static_cast<CGDImageListOb*>(list.GetAt(i))->LoadImage(input);
    }
    // Outside the if, so it also runs when the index read fails.
    list.DeleteAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    gdSetErrorMethod(Quiet);  // libpng and libjpeg complain about every bad block
    // An empty input has no selector byte to read.
    if (size == 0)
        return 0;
    // With 13 decoders the remainder is by 16: 0 to 12 pick a decoder, 13 the tile file, 14 the
    // image list and 15 the JPEG file. A first byte of 45 gives 13.
    const std::size_t pick = data[0] % (std::size(kDecoders) + 3);
    if (pick < std::size(kDecoders)) {
        CGDImage image;
        if (kDecoders[pick](image, data + 1, size - 1))
            image.CountColors();
        return 0;
    }
    // Written before any reader opens it, and without the selector byte, so the file starts at
    // data[1].
    WriteFuzzFile("image.dat", data + 1, size - 1);
    try {
        if (pick == std::size(kDecoders))
            ReadTileFile(folder + "/image.dat");
        else if (pick == std::size(kDecoders) + 1)
            ReadImageList(folder + "/image.dat");
        else if (CGDImage photo; photo.LoadJpeg(folder + "/image.dat"))
            photo.CountColors();
    } catch (const CFileException&) {
        // Files that cannot be opened are the caller's to report.
    }
    return 0;
}
