#pragma once
// The texture draped over the 3-D view's terrain: one mipmapped OpenGL
// texture, made again from a picture whenever the picture changes.

#include "CoreObject.h"

class CGDImage;

class CRTexture : public CCoreObject {
public:
    ~CRTexture() override;

    // Replaces the texture by one of the picture (its transparent colour
    // clear); the context must be current.
    void LoadImage(CGDImage& image);
    void Bind() const;
    void Free();
    bool IsLoaded() const { return m_name != 0; }

private:
    // The OpenGL name plus one; 0: no texture.
    unsigned m_name = 0;
};
