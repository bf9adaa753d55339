#pragma once
// The compositor's cache of text textures: one texture per rendered-text
// picture and colour. The rendered-text cache keeps its pictures at fixed
// addresses for the whole run, so the address is the key.

#include "CoreList.h"
#include "CoreObject.h"

#include <memory>
#include <unordered_map>

class CGDImage;
class CGLTexture;

class COpenGLTextTexture : public CCoreObject {
public:
    // Makes the texture now: a context must be current. The picture stays
    // the rendered-text cache's.
    COpenGLTextTexture(const CGDImage* picture, int color);
    ~COpenGLTextTexture() override;

    const CGDImage* GetPicture() const { return m_pPicture; }
    int GetColor() const { return m_color; }
    CGLTexture* GetTexture() const { return m_pTexture.get(); }

private:
    const CGDImage* m_pPicture;
    int m_color;
    std::unique_ptr<CGLTexture> m_pTexture;
};

// Owns its elements; its owner deletes them (DeleteAll) while a context is
// current, since that frees their textures.
class COpenGLTextTextureList : public CCoreList {
public:
    // The texture of that picture in that colour, made and cached on first use.
    CGLTexture* GetTexture(const CGDImage* picture, int color);
    // Deletes the items and forgets them; hides the list's own, which would
    // leave the lookup pointing at deleted items.
    void DeleteAll();

private:
    // A frame looks up every text label's texture: found by picture, then
    // colour, not by a walk over the thousands a long flight collects.
    std::unordered_map<const CGDImage*, std::unordered_map<int, COpenGLTextTexture*>> m_byPicture;
};
