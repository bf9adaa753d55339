#pragma once
// The shared font cache: windows, dialogs and owner-drawn controls ask it for
// a font by description instead of making their own, so that one description
// makes one font per run. Fonts are kept, in the order they were first asked
// for, until the list is deleted at shut-down (SafeDeleteList); there is no
// lock, as only windows on the main thread use it.

#include "CoreList.h"

#include <string>

class QFont;

class CFontList : public CCoreList {
public:
    CFontList() = default;

    // The font of that description, made on the first request. The face name
    // is compared with its letter case. The list keeps the font: callers hold
    // the pointer for their whole life and never delete it.
    QFont* GetFont(int height, int weight, const std::string& faceName, int italic, int strikeOut,
                   unsigned symbol);
};
