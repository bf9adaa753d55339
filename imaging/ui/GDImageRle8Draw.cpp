// CGDImage's 8-bit run-length pictures on device contexts: the preview of an
// image in 256 colours and the bitmap read from a file.

#include "GDImage.h"

#include "BlockReader.h"
#include "DC.h"
#include "ImageColorList.h"

#include <limits>
#include <unordered_map>

namespace {

constexpr int kPaletteSize = 256;
// A bitmap claiming more pixels than this is damaged.
constexpr std::int64_t kMaxDibPixels = std::int64_t(1) << 26;

int Distance(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// The palette entry closest to the colour.
int Nearest(const QList<QRgb>& palette, QRgb color)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int distance = Distance(palette[i], color);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Standard 8-bit run-length codes into the picture's rows, the first row
// on top: runs, end of row (0 0), end of picture (0 1), moves (0 2 dx dy)
// and literal stretches (0 n, padded to a whole word). Codes past the edges
// are dropped.
void DecodeRle8(const ImageBytes& codes, QImage& picture)
{
    int x = 0;
    int y = 0;
    const auto put = [&](int index) {
        if (x < picture.width() && y < picture.height())
            picture.scanLine(y)[x] = static_cast<uchar>(index);
        ++x;
    };
    std::size_t at = 0;
    while (at + 1 < codes.size() && y < picture.height()) {
        const int count = codes[at];
        const int code = codes[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(code);
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            if (at + 1 >= codes.size())
                return;
            x += codes[at];
            y += codes[at + 1];
            at += 2;
        } else {
            for (int i = 0; i < code && at < codes.size(); ++i)
                put(codes[at++]);
            at += code & 1;
        }
    }
}

} // namespace

bool CGDImage::DrawRle8Preview(CDC& dc) const
{
    if (!m_pImage)
        return false;
    CImageColorList colors;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < (GetWidth() + 1) / 2; ++x)
            colors.AddColor(GetPixel(x, y) & 0xFFFFFF);
    QList<QRgb> palette;
    for (int i = 0; i < colors.GetSize() && i < kPaletteSize; ++i)
        palette.push_back(0xFF000000u | static_cast<QRgb>(colors.ItemAt(i)->m_nColor));

    // Colours of the right halves that missed the palette take the closest entry.
    QImage picture(GetWidth(), GetHeight(), QImage::Format_Indexed8);
    picture.setColorTable(palette);
    std::unordered_map<int, int> nearest;
    for (int y = 0; y < GetHeight(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < GetWidth(); ++x) {
            const int rgb = GetPixel(x, y) & 0xFFFFFF;
            int index = colors.IndexOf(rgb) & 0xFFFF;
            if (index >= palette.size()) {
                const auto [known, added] = nearest.try_emplace(rgb, 0);
                if (added)
                    known->second = Nearest(palette, 0xFF000000u | static_cast<QRgb>(rgb));
                index = known->second;
            }
            row[x] = static_cast<uchar>(index);
        }
    }
    colors.DeleteAll();

    QPainter& painter = dc.GetPainter();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 2 * GetWidth(), 2 * GetHeight()), picture);
    painter.restore();
    return true;
}

bool CGDImage::DrawRle8Dib(CDC& dc) const
{
    if (m_dibHeader.size() != kDibHeaderLength)
        return false;
    CBlockReader header(m_dibHeader.data() + 4, 8);
    const std::int32_t width = header.ReadInt32();
    const std::int32_t height = header.ReadInt32();
    if (width < 1 || height < 1 || std::int64_t(width) * height > kMaxDibPixels)
        return false;
    QList<QRgb> palette;
    for (std::size_t at = 40; at < kDibHeaderLength; at += 4)
        palette.push_back(qRgb(m_dibHeader[at + 2], m_dibHeader[at + 1], m_dibHeader[at]));
    QImage picture(width, height, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.fill(0);
    DecodeRle8(m_dibBits, picture);
    dc.GetPainter().drawImage(0, 0, picture);
    return true;
}
