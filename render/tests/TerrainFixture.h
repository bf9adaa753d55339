#pragma once
// What the terrain and background tests share: the sample data set's
// catalogue folders and a pixel count.

#include "GDImage.h"
#include "IDataFileFolders.h"
#include "MapTilesList.h"
#include "QzPaths.h"
#include "SecureFile.h"
#include "TerrainTilesList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The sample data set's catalogue puts the terrain and background files under "US\".
class DataSetFolders : public IDataFileFolders {
public:
    std::string GetDataFileFolder(int) const override { return "US\\"; }
};

// The sample region's terrain and background files, as a map window's
// builds read them.
struct SSampleMapFiles {
    DataSetFolders folders;
    CTerrainTilesList terrain{qz::TerrainDataDir(), folders};
    CMapTilesList store{"TB", qz::TerrainDataDir(), folders};
};

// How many pixels of the image the predicate holds for.
template <class Predicate>
int CountPixels(const CGDImage& image, Predicate predicate)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += predicate(image.GetPixel(x, y)) ? 1 : 0;
    return count;
}

// Puts the data-file header in front of a written tile file, as installed
// data has it, and removes the headerless one.
inline void InstallDataFile(const std::filesystem::path& raw, const std::filesystem::path& installed)
{
    std::vector<char> body;
    {
        std::ifstream in(raw, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    CSecureFile out;
    ASSERT_TRUE(out.Open(installed.string(), CFile::modeCreate | CFile::modeWrite));
    out.WriteHeader();
    out.Write(body.data(), static_cast<unsigned>(body.size()));
    out.Close();
    std::filesystem::remove(raw);
}
