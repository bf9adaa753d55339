/*
 * Works out picture sizes, writes PNG copies and gives the files of a picture set their names and
 * addresses.
 */
#include "DirectoryPictures.h"

#include "Exception.h"
#include "GDImage.h"
#include "HtmlText.h"

#include <algorithm>

namespace {

int g_nPictureSets = 0;

} // namespace

CDirectoryPictureSet::CDirectoryPictureSet() : m_strPrefix("s" + std::to_string(++g_nPictureSets) + "-") {}

std::string CDirectoryPictureSet::FileName(const std::string& name) const
{
    return m_strPrefix + name;
}

std::string CDirectoryPictureSet::NewAddress(const std::string& path)
{
    // The query changes at each call, ?v1 then ?v2, so the engine treats the same file as a new
    // picture.
    return FileAddress(path) + "?v" + std::to_string(++m_nVersion);
}

void CDirectoryPictureSet::SetFullSize(int slot, SPictureSize size)
{
    if (slot >= 0 && slot < kSlots)
        m_fullSizes[std::size_t(slot)] = size;
}

SPictureSize CDirectoryPictureSet::GetFullSize(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_fullSizes[std::size_t(slot)] : SPictureSize{};
}

SPictureSize ScaledToBox(int width, int height, int boxWidth, int boxHeight)
{
    if (width <= 0 || height <= 0)
        return {};
    // For 800 x 400 in a 400 x 300 box the ratios are 0.5 and 0.75, so the result is 400 x 200.
    const double scale = std::min(double(boxWidth) / width, double(boxHeight) / height);
    return {int(width * scale), int(height * scale)};
}

SPictureSize FittedToSquare(int width, int height, int side)
{
    if (width <= 0 || height <= 0)
        return {};
    // For 2000 x 3000 and side 600 the height comes to 900, too tall, so the second form gives 400
    // x 600. The products are 64-bit so that they cannot overflow int.
    SPictureSize size{side, int(static_cast<long long>(height) * side / width)};
    if (size.height > side)
        size = {int(static_cast<long long>(width) * side / height), side};
    return size;
}

SPictureSize SaveScaledPng(const CGDImage& image, int boxWidth, int boxHeight, const std::string& path)
{
    const SPictureSize size = ScaledToBox(image.GetWidth(), image.GetHeight(), boxWidth, boxHeight);
    // A very flat picture can truncate to zero: 1000 x 1 in a 400 x 300 box gives height 0, and
    // nothing is written.
    if (size.width <= 0 || size.height <= 0)
        return {};
    CGDImage copy;
    copy.CopyFrom(image);
    copy.ResizeSmooth({size.width, size.height});
    try {
        copy.SavePng(path);
    } catch (const CException&) {
        return {};
    }
    return size;
}

bool SaveFullSizePng(const CGDImage& image, const std::string& path)
{
    CGDImage copy;
    copy.CopyFrom(image);
    try {
        copy.SavePng(path);
    } catch (const CException&) {
        return false;
    }
    return true;
}
