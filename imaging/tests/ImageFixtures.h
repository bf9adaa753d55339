#pragma once
// Small literal images and a scratch folder for the image tests.

#include "GDImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>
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

// A folder of its own for one test, removed afterwards.
class ImageTempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
              / ("qzimage-" + std::to_string(::getpid()) + "-"
                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};
