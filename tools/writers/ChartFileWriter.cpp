#include "ChartFileWriter.h"

#include "DataFileWriter.h"
#include "FileTile.h"
#include "GDImage.h"
#include "Path.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

void AppendFixedText(Bytes& out, const std::string& text, std::size_t size)
{
    std::vector<char> field(size, 0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), size - 1));
    AppendBytes(out, field.data(), size);
}

Bytes PlateRecordBytes(const SPlateRecord& record, std::int32_t pageOffset)
{
    Bytes out;
    AppendFixedText(out, record.city, 30);
    AppendFixedText(out, record.airportName, 50);
    AppendFixedText(out, record.title, 50);
    AppendFixedText(out, record.ident, 10);
    AppendInt32(out, record.geoReferenced ? 1 : 0);
    for (std::int32_t value : {record.planLeft, record.planTop, record.planRight, record.planBottom, 0})
        AppendInt32(out, value);
    AppendDouble(out, record.referenceLatitude);
    AppendDouble(out, record.referenceLongitude);
    AppendInt32(out, record.referenceX);
    AppendInt32(out, record.referenceY);
    AppendDouble(out, record.scale);
    AppendInt32(out, record.rotation);
    AppendInt32(out, pageOffset);
    AppendInt32(out, static_cast<std::int32_t>(record.text.size()));
    AppendBytes(out, record.text.data(), record.text.size());
    return out;
}

void AppendRegistrations(Bytes& out, const std::vector<SRegistrationPoint>& points)
{
    AppendInt32(out, static_cast<std::int32_t>(points.size()));
    for (const SRegistrationPoint& point : points) {
        AppendInt32(out, point.x);
        AppendInt32(out, point.y);
        AppendDouble(out, point.latitude);
        AppendDouble(out, point.longitude);
    }
}

int TilesOver(int length, int tileSize)
{
    return (length + tileSize - 1) / tileSize;
}

// A tile file of the picture, with the data-file header put in front.
void WriteTileFile(const std::string& path, const CGDImage& picture, int tileSize)
{
    const std::string raw = ToNativeSeparators(path) + ".raw";
    MakeParentFolder(raw);
    const int columns = TilesOver(picture.GetWidth(), tileSize);
    const int rows = TilesOver(picture.GetHeight(), tileSize);
    {
        CFileTile tiles(raw, columns, rows, 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                CGDImage tile;
                tile.Create(tileSize, tileSize);
                tile.FillAll(0xFFFFFF);
                tile.PasteImage(picture, 0, 0, column * tileSize, row * tileSize);
                tiles.WriteTileCompact(column, row, tile);
            }
    }
    std::ifstream in(raw, std::ios::binary);
    const Bytes content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(raw);
    WriteDataFile(path, content);
}

} // namespace

Bytes ImageBlock(const CGDImage& image)
{
    const ImageBytes compact = image.EncodeCompactReduced();
    Bytes out;
    AppendInt32(out, static_cast<std::int32_t>(compact.size()));
    AppendBytes(out, compact.data(), compact.size());
    return out;
}

void WritePlateBook(const std::string& folder, const std::string& name, int version, const std::string& validTo,
                    const std::vector<SPlatePage>& pages, const std::vector<const CGDImage*>& strips)
{
    Bytes index;
    Bytes pageFile;
    AppendInt32(index, version);
    AppendInt32(index, 1);   // the data cycle
    AppendInt32(index, static_cast<std::int32_t>(pages.size()));
    for (const SPlatePage& page : pages) {
        AppendBytes(index, PlateRecordBytes(page.record, static_cast<std::int32_t>(pageFile.size())));
        if (version >= 6) {
            AppendInt32(pageFile, page.leftStrip);
            AppendInt32(pageFile, page.rightStrip);
        }
        AppendBytes(pageFile, ImageBlock(*page.image));
    }
    if (version >= 6) {
        AppendInt32(index, static_cast<std::int32_t>(strips.size()));
        for (const CGDImage* strip : strips)
            AppendBytes(index, ImageBlock(*strip));
    }
    SContainerHeader header;
    header.name = validTo;
    WriteDataFile(folder + name + ".HDR", index, header);
    WriteDataFile(folder + name + ".DAT", pageFile);
}

void WriteDiagrams(const std::string& folder, const std::vector<SNamedImage>& diagrams)
{
    Bytes index;
    Bytes images;
    AppendInt32(index, 1);
    AppendInt32(index, 2);
    AppendInt32(index, static_cast<std::int32_t>(diagrams.size()));
    for (const SNamedImage& diagram : diagrams) {
        AppendInt32(index, 1);
        AppendFileString(index, diagram.name);
        AppendInt32(index, static_cast<std::int32_t>(images.size()));
        AppendBytes(images, ImageBlock(*diagram.image));
    }
    WriteDataFile(folder + "Diagrams\\Diagrams.SEI", index);
    WriteDataFile(folder + "Diagrams\\Diagrams.SED", images);
}

void WriteDirectoryBook(const std::string& folder, const std::string& name, bool newIndex, int version,
                        const std::vector<SDirectoryAirport>& airports, const std::vector<const CGDImage*>& pages)
{
    Bytes pageFile;
    std::vector<std::int32_t> offsets;
    for (const CGDImage* page : pages) {
        offsets.push_back(static_cast<std::int32_t>(pageFile.size()));
        AppendBytes(pageFile, ImageBlock(*page));
    }
    Bytes index;
    AppendInt32(index, version);
    AppendInt32(index, static_cast<std::int32_t>(airports.size()));
    for (const SDirectoryAirport& airport : airports) {
        if (newIndex)
            AppendInt32(index, 1);
        AppendFixedText(index, airport.ident, 8);
        AppendInt32(index, offsets.at(static_cast<std::size_t>(airport.page)));
        if (newIndex)
            AppendFileString(index, airport.name);
    }
    if (version >= 2) {
        AppendInt32(index, static_cast<std::int32_t>(offsets.size()));
        for (std::int32_t offset : offsets) {
            AppendInt32(index, 1);
            AppendInt32(index, offset);
        }
    }
    WriteDataFile(folder + name + (newIndex ? ".HDR2" : ".HDR"), index);
    WriteDataFile(folder + name + ".DAT", pageFile);
}

Bytes RasterIndexContent(const SRasterIndex& index)
{
    Bytes out;
    AppendInt32(out, index.version);
    for (int zoom = 0; zoom < 5; ++zoom)
        AppendInt32(out, TilesOver(index.widths[zoom], index.tileSize));
    for (int zoom = 0; zoom < 5; ++zoom)
        AppendInt32(out, TilesOver(index.heights[zoom], index.tileSize));
    for (std::int32_t width : index.widths)
        AppendInt32(out, width);
    for (std::int32_t height : index.heights)
        AppendInt32(out, height);
    if (index.version > 2)
        AppendInt32(out, index.tileSize);
    if (index.version > 1)
        AppendFileString(out, index.name);
    for (std::int32_t value : {2026, 1, 22, 0})   // the chart's date, a reserved word
        AppendInt32(out, value);
    AppendRegistrations(out, index.grid);
    AppendRegistrations(out, index.outline);
    return out;
}

void WriteRasterChart(const std::string& folder, const std::string& name, const SRasterIndex& index,
                      const std::vector<const CGDImage*>& levels)
{
    WriteDataFile(folder + "\\" + name + ".SEI2", RasterIndexContent(index));
    static const char* const kSuffixes[] = {".SED", "2.SED", "3.SED", "4.SED", "5.SED"};
    for (std::size_t zoom = 0; zoom < levels.size() && zoom < 5; ++zoom)
        WriteTileFile(folder + "\\" + name + kSuffixes[zoom], *levels[zoom], index.tileSize);
}
