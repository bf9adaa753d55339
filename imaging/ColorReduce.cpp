#include "ColorReduce.h"

#include "GDImage.h"

#include <algorithm>
#include <cmath>

namespace {

// The quantising constants, single-precision values as the stored palettes
// were made with.
constexpr double kL = 2.549999952316284;
constexpr double kA0 = 86.18099975585938;
constexpr double kA1 = 1.3827283382415771;
constexpr double kB0 = 107.85800170898438;
constexpr double kB1 = 1.2602673768997192;

constexpr int kHistogramCells = 256 * 64 * 64;
constexpr std::size_t kCellCacheSlots = 4096;

using Matrix = double[3][3];

struct SColorSpace {
    Matrix toXYZ;
    Matrix toRGB;
    double Xn;
    double Zn;
    double linear[256];  // (v / 255) to the power 2.2
};

void Invert(const Matrix m, Matrix out)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                     - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                     + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The cofactor of (c, r), the adjugate's entry (r, c).
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
}

SColorSpace BuildColorSpace()
{
    SColorSpace space{};
    const double x[3] = {0.64f, 0.30f, 0.15f};
    const double y[3] = {0.33f, 0.60f, 0.06f};
    Matrix primaries;
    for (int c = 0; c < 3; ++c) {
        primaries[0][c] = x[c];
        primaries[1][c] = y[c];
        primaries[2][c] = 1 - x[c] - y[c];
    }
    const double whiteX = 0.312713f;
    const double whiteY = 0.329016f;
    space.Xn = whiteX / whiteY;
    space.Zn = (1 - whiteX - whiteY) / whiteY;
    Matrix inverse;
    Invert(primaries, inverse);
    const double white[3] = {space.Xn, 1, space.Zn};
    for (int c = 0; c < 3; ++c) {
        const double scale = inverse[c][0] * white[0] + inverse[c][1] * white[1] + inverse[c][2] * white[2];
        for (int r = 0; r < 3; ++r)
            space.toXYZ[r][c] = primaries[r][c] * scale;
    }
    Invert(space.toXYZ, space.toRGB);
    for (int v = 0; v < 256; ++v)
        space.linear[v] = std::pow(v / 255.0, 2.2);
    return space;
}

const SColorSpace& Space()
{
    static const SColorSpace space = BuildColorSpace();
    return space;
}

int Quantise(double value)
{
    return std::clamp(int(std::floor(value + 0.5)), 0, 255);
}

double LabF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 0.13793103;
}

double LabG(double t)
{
    return t > 0.206893 ? t * t * t : (t - 0.13793103) / 7.787;
}

} // namespace

void CColorReduce::ToQuantisedLab(int red, int green, int blue, int lab[3])
{
    const SColorSpace& space = Space();
    const double rgb[3] = {space.linear[red & 0xFF], space.linear[green & 0xFF], space.linear[blue & 0xFF]};
    double xyz[3];
    for (int r = 0; r < 3; ++r)
        xyz[r] = space.toXYZ[r][0] * rgb[0] + space.toXYZ[r][1] * rgb[1] + space.toXYZ[r][2] * rgb[2];
    const double Y = xyz[1];
    const double L = Y <= 0 ? 0 : Y > 0.008856 ? 116 * std::cbrt(Y) - 16 : 903.3 * Y;
    const double a = 500 * (LabF(xyz[0] / space.Xn) - LabF(Y));
    const double b = 200 * (LabF(Y) - LabF(xyz[2] / space.Zn));
    lab[0] = Quantise(L * kL);
    lab[1] = Quantise((a + kA0) * kA1);
    lab[2] = Quantise((b + kB0) * kB1);
}

void CColorReduce::FromCell(double L, double A, double B, int rgb[3])
{
    const SColorSpace& space = Space();
    const double lightness = L / kL;
    const double a = A * 255 / 63 / kA1 - kA0;
    const double b = B * 255 / 63 / kB1 - kB0;
    const bool bright = lightness > 7.999592;
    const double fy = bright ? (lightness + 16) / 116 : lightness / 903.3 * 7.787 + 0.13793103;
    const double xyz[3] = {LabG(a / 500 + fy) * space.Xn, bright ? fy * fy * fy : lightness / 903.3,
                           LabG(fy - b / 200) * space.Zn};
    for (int r = 0; r < 3; ++r) {
        const double linear = space.toRGB[r][0] * xyz[0] + space.toRGB[r][1] * xyz[1] + space.toRGB[r][2] * xyz[2];
        const double value = std::pow(std::clamp(linear, 0.0, 1.0), 0.45454545454545453) * 255;
        rgb[r] = Quantise(value);
    }
}

// Cells lie in blocks of 8 L by 8 a by 64 b, so that neighbouring L and a
// stay close in memory during the box scans.
int CColorReduce::Cell(int L, int a, int b)
{
    return (L / 8) * 32768 + (a / 8) * 4096 + (L % 8) * 512 + (a % 8) * 64 + b;
}

int CColorReduce::CellOf(int pixel, int coordinates[3])
{
    const std::int64_t color = pixel & 0xFFFFFF;
    std::int64_t& slot = m_cellCache[std::size_t((color * 2654435761u) >> 20) & (kCellCacheSlots - 1)];
    if ((slot >> 32) != color) {
        int lab[3];
        ToQuantisedLab(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, lab);
        slot = color << 32 | lab[0] << 16 | (lab[1] / 4) << 8 | lab[2] / 4;
    }
    coordinates[0] = int(slot >> 16) & 0xFF;
    coordinates[1] = int(slot >> 8) & 0xFF;
    coordinates[2] = int(slot) & 0xFF;
    return Cell(coordinates[0], coordinates[1], coordinates[2]);
}

bool CColorReduce::HasPixels(int L0, int L1, int a0, int a1, int b0, int b1) const
{
    for (int L = L0; L <= L1; ++L)
        for (int a = a0; a <= a1; ++a)
            for (int b = b0; b <= b1; ++b)
                if (m_histogram[Cell(L, a, b)])
                    return true;
    return false;
}

void CColorReduce::Shrink(SBox& box) const
{
    while (box.Lmin < box.Lmax && !HasPixels(box.Lmin, box.Lmin, box.amin, box.amax, box.bmin, box.bmax))
        ++box.Lmin;
    while (box.Lmax > box.Lmin && !HasPixels(box.Lmax, box.Lmax, box.amin, box.amax, box.bmin, box.bmax))
        --box.Lmax;
    while (box.amin < box.amax && !HasPixels(box.Lmin, box.Lmax, box.amin, box.amin, box.bmin, box.bmax))
        ++box.amin;
    while (box.amax > box.amin && !HasPixels(box.Lmin, box.Lmax, box.amax, box.amax, box.bmin, box.bmax))
        --box.amax;
    while (box.bmin < box.bmax && !HasPixels(box.Lmin, box.Lmax, box.amin, box.amax, box.bmin, box.bmin))
        ++box.bmin;
    while (box.bmax > box.bmin && !HasPixels(box.Lmin, box.Lmax, box.amin, box.amax, box.bmax, box.bmax))
        --box.bmax;
}

void CColorReduce::Update(SBox& box, int remaining) const
{
    Shrink(box);
    const int dL = (box.Lmax - box.Lmin + 1) * 13;
    const int dA = (box.amax - box.amin + 1) * 4 * 24;
    const int dB = (box.bmax - box.bmin + 1) * 4 * 26;
    box.volume = dL * dL + dA * dA + dB * dB;

    std::int64_t total = 0, sumL = 0, sumA = 0, sumB = 0;
    for (int L = box.Lmin; L <= box.Lmax; ++L)
        for (int a = box.amin; a <= box.amax; ++a)
            for (int b = box.bmin; b <= box.bmax; ++b)
                if (const std::int64_t n = m_histogram[Cell(L, a, b)]) {
                    total += n;
                    sumL += L * n;
                    sumA += 4 * a * n;
                    sumB += 4 * b * n;
                }
    const std::int64_t meanL = total ? (sumL + total / 2) / total : 0;
    const std::int64_t meanA = total ? (sumA + total / 2) / total : 128;
    const std::int64_t meanB = total ? (sumB + total / 2) / total : 128;
    box.varL = box.varA = box.varB = 0;
    for (int L = box.Lmin; L <= box.Lmax; ++L)
        for (int a = box.amin; a <= box.amax; ++a)
            for (int b = box.bmin; b <= box.bmax; ++b)
                if (const std::int64_t n = m_histogram[Cell(L, a, b)]) {
                    box.varL += n * (L - meanL) * (L - meanL);
                    box.varA += n * (4 * a - meanA) * (4 * a - meanA);
                    box.varB += n * (4 * b - meanB) * (4 * b - meanB);
                }
    box.pixels = static_cast<int>(total);

    box.Lsplit = box.Lmin + (box.Lmax - box.Lmin + 1) / 2;
    box.asplit = box.amin + (box.amax - box.amin + 1) / 2;
    box.bsplit = box.bmin + (box.bmax - box.bmin + 1) / 2;

    // A box much longer on one axis than the next is cut nearer its end,
    // into as many parts as the ratio says (at most one per palette entry
    // still to make), the first of them now.
    int largest = dL, second = 0, axis = 0;
    const int others[2] = {dA, dB};
    for (int i = 0; i < 2; ++i) {
        if (others[i] >= largest) {
            second = largest;
            largest = others[i];
            axis = i + 1;
        } else if (others[i] > second) {
            second = others[i];
        }
    }
    if (second == 0)
        second = 1;
    const int parts = std::min((second / 2 + largest) / second, remaining + 1);
    if (parts > 2) {
        int* bounds[3][3] = {{&box.Lmin, &box.Lmax, &box.Lsplit}, {&box.amin, &box.amax, &box.asplit},
                             {&box.bmin, &box.bmax, &box.bsplit}};
        const int lo = *bounds[axis][0], hi = *bounds[axis][1];
        const int split = lo + (hi - lo + parts / 2) / parts;
        if (split < hi)
            *bounds[axis][2] = split;
    }
    if (box.Lsplit == box.Lmax)
        box.Lsplit = box.Lmin;
    if (box.asplit == box.amax)
        box.asplit = box.amin;
    if (box.bsplit == box.bmax)
        box.bsplit = box.bmin;
}

bool CColorReduce::ChooseSplit(int& boxIndex, int& axis) const
{
    const int k = static_cast<int>(m_boxes.size());
    // With few boxes and a small target, lightness is favoured.
    const double w = m_nTarget > 16 || k > 2 ? 1 : (3 - k) / 0.7518796749870864;
    double best = 0;
    bool found = false;
    for (int i = 0; i < k; ++i) {
        const SBox& box = m_boxes[i];
        if (box.volume <= 0)
            continue;
        const double candidates[3] = {w * double(box.varL * 169), double(box.varA * 576), double(box.varB * 676)};
        const bool splittable[3] = {box.Lmin < box.Lmax, box.amin < box.amax, box.bmin < box.bmax};
        for (int a = 0; a < 3; ++a) {
            if (candidates[a] > best && splittable[a]) {
                best = candidates[a];
                boxIndex = i;
                axis = a;
                found = true;
            }
        }
    }
    return found;
}

void CColorReduce::MeanCell(const SBox& box, double mean[3]) const
{
    double sums[3] = {0, 0, 0};
    for (int L = box.Lmin; L <= box.Lmax; ++L)
        for (int a = box.amin; a <= box.amax; ++a)
            for (int b = box.bmin; b <= box.bmax; ++b)
                if (const int n = m_histogram[Cell(L, a, b)]) {
                    sums[0] += double(L) * n;
                    sums[1] += double(a) * n;
                    sums[2] += double(b) * n;
                }
    for (int i = 0; i < 3; ++i)
        mean[i] = sums[i] / box.pixels;
}

int CColorReduce::NearestEntry(const int coordinates[3]) const
{
    const int L = coordinates[0];
    const int a = 4 * coordinates[1] + 2;
    const int b = 4 * coordinates[2] + 2;
    int nearest = 0;
    int bestDistance = 0;
    for (std::size_t e = 0; e < m_palette.size(); ++e) {
        const int dL = 13 * (L - m_paletteLab[3 * e]);
        const int dA = 24 * (a - m_paletteLab[3 * e + 1]);
        const int dB = 26 * (b - m_paletteLab[3 * e + 2]);
        const int distance = dL * dL + dA * dA + dB * dB;
        if (e == 0 || distance < bestDistance) {
            bestDistance = distance;
            nearest = static_cast<int>(e);
        }
    }
    return nearest;
}

void CColorReduce::Reduce(CGDImage& image, int n)
{
    if (n < 1 || n > 256 || !image.HasImage())
        return;
    m_nTarget = n;
    m_histogram.assign(kHistogramCells, 0);
    m_cellCache.assign(kCellCacheSlots, std::int64_t(-1) << 32);
    int coordinates[3];
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++m_histogram[CellOf(image.GetPixel(x, y), coordinates)];

    m_boxes.assign(1, SBox{0, 255, 0, 0, 63, 0, 0, 63, 0, 0, 0, 0, 0, 0});
    Update(m_boxes[0], n);
    int boxIndex = 0, axis = 0;
    while (static_cast<int>(m_boxes.size()) < n && ChooseSplit(boxIndex, axis)) {
        SBox added = m_boxes[boxIndex];
        SBox& chosen = m_boxes[boxIndex];
        switch (axis) {
        case 0: chosen.Lmax = chosen.Lsplit; added.Lmin = chosen.Lsplit + 1; break;
        case 1: chosen.amax = chosen.asplit; added.amin = chosen.asplit + 1; break;
        default: chosen.bmax = chosen.bsplit; added.bmin = chosen.bsplit + 1; break;
        }
        m_boxes.push_back(added);
        const int remaining = n - static_cast<int>(m_boxes.size());
        Update(m_boxes[boxIndex], remaining);
        Update(m_boxes.back(), remaining);
    }

    m_palette.clear();
    m_paletteLab.clear();
    for (const SBox& box : m_boxes) {
        int rgb[3] = {0, 0, 0};
        if (box.pixels > 0) {
            double mean[3];
            MeanCell(box, mean);
            FromCell(mean[0], mean[1], mean[2], rgb);
        }
        m_palette.push_back(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
        int lab[3];
        ToQuantisedLab(rgb[0], rgb[1], rgb[2], lab);
        m_paletteLab.insert(m_paletteLab.end(), lab, lab + 3);
    }

    // The histogram becomes the map from cell to entry + 1 (0: not yet known).
    std::fill(m_histogram.begin(), m_histogram.end(), 0);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int cell = CellOf(image.GetPixel(x, y), coordinates);
            if (m_histogram[cell] == 0)
                m_histogram[cell] = NearestEntry(coordinates) + 1;
            image.SetPixel(x, y, m_palette[m_histogram[cell] - 1]);
        }
    }
}
