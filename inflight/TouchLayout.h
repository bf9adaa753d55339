#pragma once
// Where the cockpit's touch controls put their buttons.

#include "CockpitRect.h"

#include <vector>

// The tab buttons side by side across a strip, each followed by a one-pixel
// gap; with show/hide on, one more slot is kept for "Hide" (the last rect).
std::vector<SCockpitRect> TabRects(int tabs, bool showHide, int width, int height);

// The soft-key bar's keys: the side s of one square key and the block of the
// eight keys, down a tall strip or across a wide one.
struct SSoftKeyLayout {
    int key = 0;
    SCockpitRect block;
    SCockpitRect showHide;   // the Show Bar and Hide Bar key, bottom right
    bool vertical = false;
};
SSoftKeyLayout LayOutSoftKeys(int width, int height);

// The modal windows of the cockpit: the page area and the Close button.
struct SModalLayout {
    int pageWidth = 0;
    int pageHeight = 0;
    SCockpitRect close;
};
SModalLayout LayOutModal(int width, int height);
SModalLayout LayOutInfoModal(int width, int height);

// The number pad's keys in the order of its key string "1234567890", then
// CLR and BKSP, inside a key block of width x height.
std::vector<SCockpitRect> NumpadKeyRects(int width, int height);

// The keyboard's keys in the order of its key string
// "1234567890QWERTYUIOPASDFGHJKLZXCVBNM", then CLR, SPACE and BKSP.
std::vector<SCockpitRect> KeyboardKeyRects(int width, int height);
