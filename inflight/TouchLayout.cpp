/*
 * Computes rectangles for page tabs, soft keys, dialogs and on-screen keys from a width and height
 * alone. The functions share no state and do not call each other. Sizes come from integer
 * division, so leftover pixels stay unused at the right or bottom. Callers match the key lists by
 * position, so the order of the entries matters.
 */
#include "TouchLayout.h"

std::vector<SCockpitRect> TabRects(int tabs, bool showHide, int width, int height)
{
    std::vector<SCockpitRect> rects;
    if (tabs < 1 || width < 1 || height < 1)
        return rects;
    const int slots = tabs + (showHide ? 1 : 0);
    const int tabWidth = width / slots;
    // Width 800 with seven tabs and the extra slot gives 100 each: 0 to 99, 100 to 199, up to 700
    // to 799.
    for (int i = 0; i < slots; ++i)
        rects.push_back({i * tabWidth, 0, (i + 1) * tabWidth - 1, height});
    return rects;
}

SSoftKeyLayout LayOutSoftKeys(int width, int height)
{
    SSoftKeyLayout out;
    if (width < 1 || height < 1)
        return out;
    // A bar 80 wide and 700 high gets keys of 72, the block {4, 0, 76, 576} and show/hide at {8,
    // 628, 80, 700}. A square bar uses its full side and counts as horizontal.
    const double share = width == height ? 1.0 : 0.9;
    out.vertical = width < height;
    if (out.vertical) {
        out.key = static_cast<int>(width * share);
        out.block = {4, 0, out.key + 4, 8 * out.key};
    } else {
        out.key = static_cast<int>(height * share);
        out.block = {0, 4, 8 * out.key, out.key + 4};
    }
    out.showHide = {width - out.key, height - out.key, width, height};
    return out;
}

SModalLayout LayOutModal(int width, int height)
{
    // For 800 by 480 the inner rectangle is {598, 399, 800, 480}, in the lower right corner.
    return {width, height, {width - width / 4 - 2, height - 81, width, height}};
}

SModalLayout LayOutInfoModal(int width, int height)
{
    // The content gives up 60 at the bottom for an 85 by 50 rectangle with margins of 5.
    return {width, height - 60, {width - 90, height - 55, width - 5, height - 5}};
}

std::vector<SCockpitRect> NumpadKeyRects(int width, int height)
{
    const int c = width / 3;
    const int r = height / 4;
    const auto at = [c, r](int column, int row) { return SCockpitRect{column * c, row * r, (column + 1) * c, (row + 1) * r}; };
    // "1" to "9" stand in three rows from the bottom up, "0" between CLR and BKSP.
    std::vector<SCockpitRect> rects;
    // Digit 1 lands in column 0 of row 2, digit 9 in column 2 of row 0.
    for (int digit = 1; digit <= 9; ++digit)
        rects.push_back(at((digit - 1) % 3, 2 - (digit - 1) / 3));
    rects.push_back(at(1, 3));   // 0
    rects.push_back(at(0, 3));   // CLR
    rects.push_back(at(2, 3));   // BKSP
    return rects;
}

std::vector<SCockpitRect> KeyboardKeyRects(int width, int height)
{
    const int k = width / 10;
    const int r = height / 4;
    const int half = k / 2;
    const auto key = [r](int left, int right, int row) { return SCockpitRect{left, row * r, right, (row + 1) * r}; };
    std::vector<SCockpitRect> rects;
    for (int row = 0; row < 2; ++row) {   // the digits, then Q to P
        for (int i = 0; i < 10; ++i)
            rects.push_back(key(i * k, (i + 1) * k, row));
    }
    for (int i = 0; i < 9; ++i)   // A to L
        rects.push_back(key(i * k, (i + 1) * k, 2));
    // With a width of 400, k is 40 and half is 20: Z starts at 60, where CLR ends, and M ends at
    // 340, where BKSP starts.
    for (int i = 1; i <= 7; ++i)   // Z to M, shifted half a key
        rects.push_back(key(half + i * k, half + (i + 1) * k, 3));
    rects.push_back(key(0, half + k, 3));                    // CLR
    rects.push_back(key(9 * k, 10 * k, 2));                  // SPACE
    rects.push_back(key(half + 8 * k, 9 * k + 2 * half, 3)); // BKSP
    return rects;
}
