// qztiles: writes tile files, for test fixtures and the sample data set, and
// lists what a tile file holds.
//
//   qztiles cut <picture.png> <tile-file> (--tile WIDTH HEIGHT | --level N [--origin X Y])
//           [--form FORM] [--fill RRGGBB]
//   qztiles list <tile-file> (--grid COLUMNS ROWS | --level N) [--header]
//
// cut makes a new tile file from a PNG picture: with --tile the grid just
// covers the picture; with --level it is that background zoom level's grid
// (512 x 512 tiles) and the picture lies at world pixel X, Y (0, 0 by
// default). Tiles the picture does not reach stay empty; the parts of a tile
// it does not cover take the fill colour (000000 by default). FORM is one of
// lossless (default), rle, mixed, photo, jpeg, png, compact, or a tile form
// number 1 to 17.
//
// Installed background files carry the data-file header; put it in front with
//   qzpack container BackTB4.raw BackTB4.DAT
// and list such a file with --header.
//
// list prints one line per cell that is not empty:
//   column row entry length type
// (type: the typed blob's form, 7 for none; a PNG or compact blob shows
// whatever its first bytes say).

#include "FileException.h"
#include "MapTiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: qztiles cut <picture.png> <tile-file> (--tile WIDTH HEIGHT | --level N [--origin X Y])\n"
               "                  [--form lossless|rle|mixed|photo|jpeg|png|compact|1-17] [--fill RRGGBB]\n"
               "       qztiles list <tile-file> (--grid COLUMNS ROWS | --level N) [--header]\n",
               stderr);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qztiles: %s\n", message.c_str());
    return 1;
}

bool ToInt(const std::string& text, int& value, int base = 10)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, base);
    if (text.empty() || *end != '\0' || parsed < -2147483647L || parsed > 2147483647L)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

struct SOptions {
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = -1;
    int rows = -1;
    int level = 0;
    int originX = 0;
    int originY = 0;
    int fill = 0;
    bool header = false;
    std::string form = "lossless";
};

// Reads the options after the fixed arguments; false on anything unknown.
bool ParseOptions(const std::vector<std::string>& args, std::size_t from, SOptions& options)
{
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& name = args[i];
        const std::size_t left = args.size() - i - 1;
        if (name == "--tile" && left >= 2) {
            if (!ToInt(args[i + 1], options.tileWidth) || !ToInt(args[i + 2], options.tileHeight))
                return false;
            i += 2;
        } else if (name == "--grid" && left >= 2) {
            if (!ToInt(args[i + 1], options.columns) || !ToInt(args[i + 2], options.rows))
                return false;
            i += 2;
        } else if (name == "--origin" && left >= 2) {
            if (!ToInt(args[i + 1], options.originX) || !ToInt(args[i + 2], options.originY))
                return false;
            i += 2;
        } else if (name == "--level" && left >= 1) {
            if (!ToInt(args[++i], options.level))
                return false;
        } else if (name == "--fill" && left >= 1) {
            if (!ToInt(args[++i], options.fill, 16) || options.fill < 0 || options.fill > 0xFFFFFF)
                return false;
        } else if (name == "--form" && left >= 1) {
            options.form = args[++i];
        } else if (name == "--header") {
            options.header = true;
        } else {
            return false;
        }
    }
    return true;
}

bool WriteTile(CMapTiles& file, int column, int row, const CGDImage& tile, const std::string& form)
{
    int type = 0;
    if (form == "lossless")
        return file.WriteTileLossless(column, row, tile);
    if (form == "rle")
        return file.WriteTileRle(column, row, tile);
    if (form == "mixed")
        return file.WriteTileMixed(column, row, tile);
    if (form == "photo")
        return file.WriteTilePhoto(column, row, tile);
    if (form == "jpeg")
        return file.WriteTileJpeg(column, row, tile);
    if (form == "png")
        return file.WritePngTile(column, row, tile);
    if (form == "compact")
        return file.WriteTileCompact(column, row, tile);
    return ToInt(form, type) && file.WriteTileImage(column, row, tile, type);
}

bool IsKnownForm(const std::string& form)
{
    int type = 0;
    for (const char* name : {"lossless", "rle", "mixed", "photo", "jpeg", "png", "compact"})
        if (form == name)
            return true;
    return ToInt(form, type) && !CFileTile::EncodeTileImage(CGDImage(1, 1), type).empty();
}

int Cut(const std::vector<std::string>& args)
{
    SOptions options;
    if (!ParseOptions(args, 2, options) || !IsKnownForm(options.form) || (options.level == 0) == (options.tileWidth == 0))
        return Usage();
    std::ifstream in(args[0], std::ios::binary);
    const ImageBytes bytes{std::istreambuf_iterator<char>(in), {}};
    CGDImage picture;
    if (!picture.DecodePng(bytes.data(), bytes.size()))
        return Fail(args[0] + ": not a PNG picture");

    std::unique_ptr<CMapTiles> file;
    if (options.level != 0) {
        file = std::make_unique<CMapTiles>(args[1], options.level, 0, 0);
        if (file->GetColumns() == 0)
            return Fail("no background zoom level " + std::to_string(options.level));
    } else {
        if (options.tileWidth < 1 || options.tileHeight < 1)
            return Usage();
        const int columns = (picture.GetWidth() + options.tileWidth - 1) / options.tileWidth;
        const int rows = (picture.GetHeight() + options.tileHeight - 1) / options.tileHeight;
        file = std::make_unique<CMapTiles>(args[1], columns, rows, options.tileWidth, options.tileHeight, 0, 0);
    }
    if (!file->HasFile())
        return Fail(args[1] + ": cannot be created");

    const int tileWidth = file->GetTileWidth();
    const int tileHeight = file->GetTileHeight();
    const int x0 = options.originX;
    const int y0 = options.originY;
    int written = 0;
    for (int row = 0; row < file->GetRows(); ++row) {
        for (int column = 0; column < file->GetColumns(); ++column) {
            const int left = column * tileWidth;
            const int top = row * tileHeight;
            if (left >= x0 + picture.GetWidth() || top >= y0 + picture.GetHeight() || left + tileWidth <= x0
                || top + tileHeight <= y0)
                continue;
            CGDImage tile(tileWidth, tileHeight);
            tile.FillAll(options.fill);
            tile.PasteImage(picture, std::max(x0 - left, 0), std::max(y0 - top, 0), std::max(left - x0, 0),
                            std::max(top - y0, 0));
            if (!WriteTile(*file, column, row, tile, options.form))
                return Fail("tile " + std::to_string(column) + ", " + std::to_string(row) + " does not fit form "
                            + options.form);
            ++written;
        }
    }
    std::printf("%d x %d grid, %d tiles written\n", file->GetColumns(), file->GetRows(), written);
    return 0;
}

int List(const std::vector<std::string>& args)
{
    SOptions options;
    if (!ParseOptions(args, 1, options) || (options.level == 0) == (options.columns < 0))
        return Usage();
    const int headerMode = options.header ? 1 : 0;
    const std::unique_ptr<CMapTiles> file =
        options.level != 0 ? std::make_unique<CMapTiles>(args[0], options.level, 1, headerMode)
                           : std::make_unique<CMapTiles>(args[0], options.columns, options.rows, 0, 0, 1, headerMode);
    if (!file->HasFile())
        return Fail(args[0] + ": not a readable tile file");
    for (int row = 0; row < file->GetRows(); ++row) {
        for (int column = 0; column < file->GetColumns(); ++column) {
            const std::int32_t entry = file->GetIndexEntry(column, row);
            if (entry == -1)
                continue;
            ImageBytes blob;
            file->ReadTileData(column, row, blob);
            std::int32_t value = 0;
            std::printf("%d %d %d %zu %d\n", column, row, entry, blob.size(), file->GetTileType(column, row, value));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "cut" && args.size() >= 2)
            return Cut(args);
        if (command == "list")
            return List(args);
    } catch (const CFileException& e) {
        return Fail(e.what());
    }
    return Usage();
}
