#pragma once
// Reduces a true-colour image to at most n colours (n from 1 to 256) by median
// cut in a quantised CIE L*a*b* space: a histogram of the image's colours,
// boxes split along their most varied axis, one colour per box, and every
// pixel mapped to the nearest of those colours. The image keeps its size.
//
// The low byte of a pixel is taken as its first channel (red in the colour
// formulas), the second byte as green and the third as blue; results go back
// to the same bytes with the top byte 0.

#include "CoreObject.h"

#include <cstdint>
#include <vector>

class CGDImage;

class CColorReduce : public CCoreObject {
public:
    // Changes the image in place; nothing for n outside 1 to 256.
    void Reduce(CGDImage& image, int n);

    // Channel bytes to quantised L, a and b, each 0 to 255.
    static void ToQuantisedLab(int red, int green, int blue, int lab[3]);
    // A mean cell (L 0 to 255, a and b 0 to 63, as reals) to channel bytes.
    static void FromCell(double L, double A, double B, int rgb[3]);

private:
    struct SBox {
        int Lmin, Lmax, Lsplit;
        int amin, amax, asplit;
        int bmin, bmax, bsplit;
        int volume;
        int pixels;
        std::int64_t varL, varA, varB;
    };

    static int Cell(int L, int a, int b);
    // The pixel's cell and its coordinates (L 0 to 255, a and b 0 to 63).
    // Pictures repeat their colours, so the conversion of each colour is
    // remembered in a small cache that lives for one run.
    int CellOf(int pixel, int coordinates[3]);
    bool HasPixels(int L0, int L1, int a0, int a1, int b0, int b1) const;
    void Shrink(SBox& box) const;
    void Update(SBox& box, int remaining) const;
    // The box to split and its axis (0 L, 1 a, 2 b); false when none qualifies.
    bool ChooseSplit(int& boxIndex, int& axis) const;
    void MeanCell(const SBox& box, double mean[3]) const;
    int NearestEntry(const int coordinates[3]) const;

    int m_nTarget = 0;
    std::vector<SBox> m_boxes;
    std::vector<std::int32_t> m_histogram;
    std::vector<int> m_palette;          // entries as pixel values
    std::vector<int> m_paletteLab;       // three values per entry, 0 to 255
    // Direct-mapped: slot colour (-1 for none) and its coordinates packed
    // as L << 16 | a << 8 | b.
    std::vector<std::int64_t> m_cellCache;
};
