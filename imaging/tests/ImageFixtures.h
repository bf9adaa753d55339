#pragma once
// Small literal images for the image tests, which take their scratch folder
// from ScratchFolder.h.

#include "GDImage.h"
#include "ScratchFolder.h"

#include <initializer_list>
#include <vector>

// A width x height image whose pixels, rows from the top, are the values.
inline CGDImage* MakeImage(int width, int height, std::initializer_list<int> pixels)
{
    auto* image = new CGDImage(width, height);
    auto value = pixels.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && value != pixels.end(); ++x)
            image->SetPixel(x, y, *value++);
    return image;
}

inline std::vector<int> Pixels(const CGDImage& image)
{
    std::vector<int> out;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            out.push_back(image.GetPixel(x, y));
    return out;
}

// The pixels with their top byte cleared.
inline std::vector<int> Colors(const CGDImage& image)
{
    std::vector<int> out = Pixels(image);
    for (int& v : out)
        v &= 0xFFFFFF;
    return out;
}

// Distinct 24-bit colours for k below 2^24 (an odd multiplier is one to one).
inline int ColorNumber(int k)
{
    return static_cast<int>((static_cast<unsigned>(k) * 2654435761u) & 0xFFFFFF);
}

// Paints exactly n colours (for an image of at least n pixels): pixel i takes
// colour i for i below n, the rest runs of five pixels through the colours.
inline void FillWithColors(CGDImage& image, int n)
{
    int i = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x, ++i)
            image.SetPixel(x, y, ColorNumber(i < n ? i : (i / 5) % n));
}
