// Mutated blocks for every image decoder: none may crash or read outside its
// block, and an image a decoder accepts has a sound size. Seeds are fixed so
// a failure repeats.

#include "ImageFixtures.h"

#include "PaletteBlock.h"

#include <gd.h>

#include <cstdarg>
#include <functional>
#include <random>

namespace {

constexpr int kRounds = 3000;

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

} // namespace
