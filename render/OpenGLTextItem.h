#pragma once
// Texts the OpenGL object draws turned (route-point names and the like),
// rendered once per text, size and colours and kept for the object's life.

#include "CoreList.h"
#include "CoreObject.h"

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

class CGDImage;

class COpenGLTextItem : public CCoreObject {
public:
    // background -1 for none: then the fill around the letters is the
    // picture's transparent colour.
    COpenGLTextItem(const std::string& text, std::unique_ptr<CGDImage> picture, int width, int height,
                    int fontSize, int color, int background);
    ~COpenGLTextItem() override;

    const std::string& GetText() const { return m_text; }
    // The rendered text, bold, drawn one pixel right of and one above its box.
    CGDImage& GetPicture() const { return *m_pPicture; }
    // The text's extent, the size it is drawn at.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetFontSize() const { return m_fontSize; }
    int GetColor() const { return m_color; }
    int GetBackground() const { return m_background; }

private:
    std::string m_text;
    std::unique_ptr<CGDImage> m_pPicture;
    int m_width;
    int m_height;
    int m_fontSize;
    int m_color;
    int m_background;
};

// Owns its items; its owner deletes them (DeleteAll).
class COpenGLTextItemList : public CCoreList {
public:
    COpenGLTextItemList();
    ~COpenGLTextItemList() override;

    // The item of exactly that text, size and colours, rendered through the
    // text cache on first use.
    COpenGLTextItem* FindOrAdd(const std::string& text, int fontSize, int color, int background);
    // Deletes the items and forgets them; hides the list's own, which would
    // leave the lookup pointing at deleted items.
    void DeleteAll();

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // Measures texts only.
    std::unique_ptr<CGDImage> m_pMeasure;
    // The items by text, size and colours: a map with thousands of route
    // point names finds each without walking the list.
    std::unordered_map<Key, COpenGLTextItem*, KeyHash> m_byKey;
};
