#pragma once
// What the terrain and background tests share: the sample data set's
// catalogue folders and a pixel count.

#include "GDImage.h"
#include "IDataFileFolders.h"

#include <string>

// The sample data set's catalogue puts the terrain and background files under "US\".
class DataSetFolders : public IDataFileFolders {
public:
    std::string GetDataFileFolder(int) const override { return "US\\"; }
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
