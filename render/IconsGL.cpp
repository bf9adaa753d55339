#include "IconsGL.h"

#include "BuildImageBase.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "RendererGlobals.h"

#include <utility>

CIconsGL::CIconsGL(std::uint32_t key, std::unique_ptr<CGDImage> icon) : m_key(key), m_pIcon(std::move(icon)) {}

CIconsGL::~CIconsGL() = default;

CGLTexture* CIconsGL::GetTexture()
{
    if (!m_pTexture && m_pIcon) {
        m_pTexture = std::make_unique<CGLTexture>();
        m_pTexture->LoadFromImage(*m_pIcon, 100, false);
    }
    return m_pTexture.get();
}

CIconsGL* CIconsGLList::FindOrAdd(std::uint32_t key)
{
    for (int i = 0; i < GetSize(); ++i) {
        auto* item = static_cast<CIconsGL*>(GetAt(i));
        if (item->GetKey() == key)
            return item;
    }
    // Icons are drawn on the work pictures' fill colour; the package's
    // picture, which the build threads read meanwhile, is left as it is.
    auto* item =
        new CIconsGL(key, CBuildImageBase::KeyedCopy(FindIconImage("checkpoint.png"), CBuildImageBase::kOverlayKey));
    Add(item);
    return item;
}
