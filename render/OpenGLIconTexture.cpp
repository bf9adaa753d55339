#include "OpenGLIconTexture.h"

#include "GLTexture.h"

COpenGLIconTexture::COpenGLIconTexture(CGDImage* icon, double opacityPercent)
    : m_pIcon(icon), m_pTexture(std::make_unique<CGLTexture>())
{
    if (icon)
        m_pTexture->LoadFromImage(*icon, opacityPercent, false);
}

COpenGLIconTexture::~COpenGLIconTexture() = default;

CGLTexture* COpenGLIconTextureList::GetTexture(CGDImage* icon)
{
    for (int i = 0; i < GetSize(); ++i)
        if (ItemAt(i)->GetIcon() == icon)
            return ItemAt(i)->GetTexture();
    auto* item = new COpenGLIconTexture(icon, 100);
    Add(item);
    return item->GetTexture();
}
