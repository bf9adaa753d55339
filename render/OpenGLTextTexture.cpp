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
    COpenGLTextTexture*& item = m_byPicture[picture][color];
    if (!item) {
        item = new COpenGLTextTexture(picture, color);
        Add(item);
    }
    return item->GetTexture();
}

void COpenGLTextTextureList::DeleteAll()
{
    m_byPicture.clear();
    CCoreList::DeleteAll();
}
