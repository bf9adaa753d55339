#include "FontList.h"

#include "FontObject.h"

QFont* CFontList::GetFont(int height, int weight, const std::string& faceName, int italic, int strikeOut,
                          unsigned symbol)
{
    for (int i = 0; i < GetSize(); ++i) {
        auto* font = static_cast<CFontObject*>(GetAt(i));
        if (font->Matches(height, weight, faceName, italic, strikeOut, symbol))
            return font->GetFont();
    }
    auto* font = new CFontObject(height, weight, faceName, italic, strikeOut, symbol);
    Add(font);
    return font->GetFont();
}
