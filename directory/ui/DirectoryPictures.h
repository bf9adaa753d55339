#pragma once
// The pictures the directory's pages write for their airport: scaled copies
// for the page and full-size copies for the print preview.

#include <array>
#include <string>

class CGDImage;

struct SPictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const SPictureSize&) const = default;
};

// The pictures of one window's pages (its airport and airspace pages and
// their print preview). Their files carry the set's own prefix, so two
// windows never show or print each other's pictures, and every file address
// a version, so a page never shows the previous airport's picture from the
// engine's cache. Slot 0 records the airport diagram's full size, slot k + 1
// that of airspace graphic k.
class CDirectoryPictureSet {
public:
    static constexpr int kSlots = 16;

    // A set named by the next serial number, or by the prefix given.
    CDirectoryPictureSet();
    explicit CDirectoryPictureSet(std::string prefix) : m_strPrefix(std::move(prefix)) {}

    // The file name of a picture of this set ("s2-image.PNG").
    std::string FileName(const std::string& name) const;
    // A file address of the picture file at path, new at every call.
    std::string NewAddress(const std::string& path);

    void SetFullSize(int slot, SPictureSize size);
    SPictureSize GetFullSize(int slot) const;

private:
    std::string m_strPrefix;
    int m_nVersion = 0;
    std::array<SPictureSize, kSlots> m_fullSizes{};
};

// The size of a width x height picture scaled by the smaller of
// boxWidth / width and boxHeight / height (enlarging a small one).
SPictureSize ScaledToBox(int width, int height, int boxWidth, int boxHeight);
// The print preview's fit: side pixels wide, or side pixels high when that
// would make it taller than side.
SPictureSize FittedToSquare(int width, int height, int side);
// Writes a smoothly scaled copy of image to path as PNG, to fit the box;
// returns its size (0 x 0 when nothing was written).
SPictureSize SaveScaledPng(const CGDImage& image, int boxWidth, int boxHeight, const std::string& path);
// Writes a full-size copy; false when it could not.
bool SaveFullSizePng(const CGDImage& image, const std::string& path);
