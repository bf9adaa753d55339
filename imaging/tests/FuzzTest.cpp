// Mutated blocks for every image decoder: none may crash or read outside its
// block, and an image a decoder accepts has a sound size. Seeds are fixed so
// a failure repeats.

#include "ImageFixtures.h"

#include "File.h"
#include "GDImageList.h"
#include "GDImageListOb.h"
#include "MapTiles.h"
#include "MutationRounds.h"
#include "PaletteBlock.h"

#include <gd.h>

#include <cstdarg>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>

namespace {

constexpr int kRounds = MutationRounds(3000);

void Mutate(ImageBytes& input, std::mt19937& random)
{
    const std::uint8_t favourites[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFE, 12, 13};
    auto byte = [&] {
        return random() % 2 ? favourites[random() % sizeof favourites] : static_cast<std::uint8_t>(random());
    };
    const std::size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 4) {
    case 0: if (!input.empty()) input[at] = byte(); break;
    case 1: input.insert(input.begin() + static_cast<long>(at), byte()); break;
    case 2: if (!input.empty()) input.erase(input.begin() + static_cast<long>(at)); break;
    default: input.resize(at); break;
    }
}

void Quiet(int, const char*, va_list) {}

TEST(Fuzz, ImageDecoders)
{
    gdSetErrorMethod(Quiet);  // libpng and libjpeg complain about every bad block
    CGDImage image(9, 7);
    FillWithColors(image, 12);
    using Decode = std::function<bool(CGDImage&, const ImageBytes&)>;
    const std::pair<ImageBytes, Decode> forms[] = {
        {image.EncodePng(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePng(b.data(), b.size()); }},
        {image.EncodeJpeg(60), [](CGDImage& i, const ImageBytes& b) { return i.DecodeJpeg(b.data(), b.size()); }},
        {image.EncodeSortedPaletteZ(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeSortedPaletteZ(b.data(), b.size()); }},
        {image.EncodePalette8(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette8(b.data(), b.size(), 100); }},
        {image.EncodeRawPixels(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeRawPixels(b.data(), b.size()); }},
        {image.EncodeRawUncompressed(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeRawUncompressed(b.data(), b.size()); }},
        {image.EncodePalette7Rle(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette7Rle(b.data(), b.size()); }},
        {image.EncodePaletteRle(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePaletteRle(b.data(), b.size()); }},
        {image.EncodePalette8Rle(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette8Rle(b.data(), b.size()); }},
        {image.EncodeNibbles(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeNibbles(b.data(), b.size()); }},
        {image.EncodeNibblesWide(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeNibblesWide(b.data(), b.size(), 1000); }},
        {image.EncodePalette7RleBz(), [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette7RleBz(b.data(), b.size()); }},
        {image.EncodeListRle7(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }},
        {image.EncodeListPairRuns(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }},
        {image.EncodeListNibbles(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }},
        {image.EncodeListRle8(), [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }},
    };
    std::mt19937 random(20240611);
    for (const auto& [seed, decode] : forms) {
        ASSERT_FALSE(seed.empty());
        for (int round = 0; round < kRounds; ++round) {
            ImageBytes input = seed;
            for (int edits = 1 + random() % 3; edits > 0; --edits)
                Mutate(input, random);
            CGDImage decoded;
            if (decode(decoded, input)) {
                ASSERT_TRUE(IsDecodableSize(decoded.GetWidth(), decoded.GetHeight()));
                decoded.CountColors();
            } else {
                ASSERT_FALSE(decoded.HasImage());
            }
        }
    }
    gdClearErrorMethod();
}

ImageBytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const ImageBytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

using FuzzFiles = ScratchFolderTest;

// Damaged tile files and image-list sections: every reader of every cell
// gives a tile, nothing or an empty image, and never reads out of bounds.
TEST_F(FuzzFiles, TileFilesAndImageLists)
{
    gdSetErrorMethod(Quiet);
    CGDImage image(6, 5);
    FillWithColors(image, 12);
    {
        CMapTiles file(At("seed.dat"), 4, 3, 6, 5, 0, 0);
        int cell = 0;
        for (int type : {1, 3, 5, 6, 9, 10, 12, 13, 16}) {
            file.WriteTileImage(cell % 4, cell / 4, image, type);
            ++cell;
        }
        file.WriteTileCompact(1, 2, image);
        file.WritePngTile(2, 2, image);
    }
    CGDImageList list;
    for (int colors : {1, 12, 200}) {
        auto* listed = new CGDImage(6, 5);
        FillWithColors(*listed, colors);
        list.AddIfAbsent(listed);
    }
    {
        CFile section(At("list.dat"), CFile::modeCreate | CFile::modeWrite);
        list.WriteList(section);
    }
    list.DeleteAll();
    const ImageBytes tileSeed = ReadAll(At("seed.dat"));
    const ImageBytes listSeed = ReadAll(At("list.dat"));

    std::mt19937 random(20261212);
    for (int round = 0; round < MutationRounds(250); ++round) {
        ImageBytes tiles = tileSeed;
        ImageBytes section = listSeed;
        for (int edits = 1 + random() % 4; edits > 0; --edits) {
            Mutate(tiles, random);
            Mutate(section, random);
        }
        WriteAll(At("tiles.dat"), tiles);
        WriteAll(At("list.dat"), section);

        CMapTiles file(At("tiles.dat"), 4, 3, 6, 5, 1, 0);
        for (int row = -1; row <= 3; ++row) {
            for (int column = -1; column <= 4; ++column) {
                std::unique_ptr<CGDImage> plain(file.GetTileImage(column, row, false));
                const CGDImage* cached = file.GetTileImage(column, row, true);
                for (const CGDImage* tile : {static_cast<const CGDImage*>(plain.get()), cached}) {
                    if (tile && tile->HasImage()) {
                        ASSERT_TRUE(IsDecodableSize(tile->GetWidth(), tile->GetHeight()));
                    }
                }
                std::unique_ptr<COGLImage> compact(file.LoadTileImage(column, row));
                std::unique_ptr<CGDImage> png(file.ReadTileImage(column, row));
                std::int32_t value = 0;
                file.GetTileType(column, row, value);
            }
        }
        CFileTile copy(At("copy.dat"), 4, 3, 0);
        copy.CopyTilesFrom(file);

        CFile input(At("list.dat"), CFile::modeRead);
        CGDImageList read;
        if (read.ReadIndex(input)) {
            for (int i = 0; i < read.GetSize(); ++i)
                delete static_cast<CGDImageListOb*>(read.GetAt(i))->LoadImage(input);
        }
        read.DeleteAll();
    }
    gdClearErrorMethod();
}

} // namespace
