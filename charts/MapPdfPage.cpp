/*
 * Writes a titled PDF page and, when there is a picture, scales, frames and encodes a copy of it
 * before placing it. The caller's snapshot stays unchanged.
 */
#include "MapPdfPage.h"

#include "GDImage.h"
#include "PDF.h"

#include <algorithm>

namespace {

constexpr int kMaxWidthPx = 1000;
constexpr int kMaxHeightPx = 1100;
constexpr int kFramePx = 5;
constexpr int kJpegQuality = 80;
constexpr int kPictureLeft = 30;
constexpr int kPictureBottom = 125;
// The full box of 1000 x 1100 pixels comes to 550 x 605 points.
constexpr double kPointsPerPixel = 0.55;

// The full width, unless the picture's proportions would make it too high.
SImageSize FittedSize(int widthPx, int heightPx)
{
    // Both sides must be above zero, which the caller tests. A 2000 x 1000 picture becomes 1000 x
    // 500; a 1000 x 2000 one would be 2000 high, so it becomes 550 x 1100. The lower limit of 1
    // keeps a very flat or thin picture from losing a side.
    const long long heightAtFullWidth = static_cast<long long>(kMaxWidthPx) * heightPx / widthPx;
    if (heightAtFullWidth <= kMaxHeightPx)
        return {kMaxWidthPx, std::max(1, static_cast<int>(heightAtFullWidth))};
    return {std::max(1, static_cast<int>(static_cast<long long>(kMaxHeightPx) * widthPx / heightPx)), kMaxHeightPx};
}

} // namespace

void WriteMapPdfPage(const std::string& path, const CGDImage* snapshot)
{
    CPDF pdf(path);
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("Chart", 20, 306, 765, CPDF::kAlignCenter);
    if (snapshot && snapshot->GetWidth() > 0 && snapshot->GetHeight() > 0) {
        CGDImage picture;
        picture.CopyFrom(*snapshot);
        const SImageSize size = FittedSize(snapshot->GetWidth(), snapshot->GetHeight());
        picture.ResizeNearest(size);
        // Drawn after the resize, so the frame is 5 pixels wide whatever the snapshot's size.
        for (const SImageRect& edge : {SImageRect{0, 0, size.cx, kFramePx},
                                       SImageRect{size.cx - kFramePx, 0, size.cx, size.cy},
                                       SImageRect{0, 0, kFramePx, size.cy},
                                       SImageRect{0, size.cy - kFramePx, size.cx, size.cy}})
            picture.DrawRectangle(edge, 0, true);
        const ImageBytes jpeg = picture.EncodeJpeg(kJpegQuality);
        pdf.AddImage({jpeg.begin(), jpeg.end()}, size.cx, size.cy, kPictureLeft, kPictureBottom, kPointsPerPixel);
    }
    pdf.Save();
}
