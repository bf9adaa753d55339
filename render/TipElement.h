#pragma once
// One hover tip of a map picture. A layer that draws an item with a tip
// appends one of these to its builder's tip list and paints the item's
// footprint into the tip index picture in the value of the tip's index.

#include "CoreObject.h"
#include "PixelTypes.h"

#include <string>

class CTipElement : public CCoreObject {
public:
    // A size of (0, 0) lets the tip window fit itself to the text. key names
    // a picture the window shows under the text (weather tips). index is the
    // item's place in the producing layer's own list, kind the layer's tip kind.
    CTipElement(const std::string& text, int index, int kind, int width, int height, const std::string& key);

    const std::string& GetText() const { return m_text; }
    POINT GetSize() const { return m_size; }
    const std::string& GetKey() const { return m_key; }
    int GetIndex() const { return m_index; }
    int GetKind() const { return m_kind; }

private:
    std::string m_text;
    POINT m_size;
    std::string m_key;
    int m_index;
    int m_kind;
};
