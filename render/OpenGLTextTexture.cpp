#include "OpenGLTextTexture.h"

#include "GLTexture.h"

COpenGLTextTexture::COpenGLTextTexture(const CGDImage* picture, int color)
    : m_pPicture(picture), m_color(color), m_pTexture(std::make_unique<CGLTexture>())
{
    if (picture)
        m_pTexture->LoadMask(*picture, color);
}

COpenGLTextTexture::~COpenGLTextTexture() = default;

CGLTexture* COpenGLTextTextureList::GetTexture(const CGDImage* picture, int color)
{
    for (int i = 0; i < GetSize(); ++i)
        if (ItemAt(i)->GetPicture() == picture && ItemAt(i)->GetColor() == color)
            return ItemAt(i)->GetTexture();
    auto* item = new COpenGLTextTexture(picture, color);
    Add(item);
    return item->GetTexture();
}
