#pragma once
// The compositor's cache of icon textures, one per icon picture. The icon
// package keeps its pictures for the whole run, so the address is the key.

#include "CoreList.h"
#include "CoreObject.h"

#include <memory>

class CGDImage;
class CGLTexture;

class COpenGLIconTexture : public CCoreObject {
public:
    // Makes the texture now at that opacity (percent): a context must be
    // current. The icon stays the icon package's.
    COpenGLIconTexture(CGDImage* icon, double opacityPercent);
    ~COpenGLIconTexture() override;

    const CGDImage* GetIcon() const { return m_pIcon; }
    CGLTexture* GetTexture() const { return m_pTexture.get(); }

private:
    CGDImage* m_pIcon;
    std::unique_ptr<CGLTexture> m_pTexture;
};

// Owns its elements; its owner deletes them (DeleteAll) while a context is
// current, since that frees their textures.
class COpenGLIconTextureList : public CCoreList {
public:
    // The texture of the icon, made at full opacity and cached on first use.
    CGLTexture* GetTexture(CGDImage* icon);

private:
    COpenGLIconTexture* ItemAt(int index) const { return static_cast<COpenGLIconTexture*>(GetAt(index)); }
};
