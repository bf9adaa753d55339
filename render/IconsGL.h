#pragma once
// Route-point symbols for the OpenGL map: one icon picture per key, with its
// texture made on first use; and the OpenGL object's list of them.

#include "CoreList.h"
#include "CoreObject.h"

#include <cstdint>
#include <memory>

class CGDImage;
class CGLTexture;

class CIconsGL : public CCoreObject {
public:
    // icon is the symbol's own picture; null when the package has none.
    CIconsGL(std::uint32_t key, std::unique_ptr<CGDImage> icon);
    ~CIconsGL() override;

    std::uint32_t GetKey() const { return m_key; }
    CGDImage* GetIcon() const { return m_pIcon.get(); }
    // The icon's texture at full opacity, made on the first call (a context
    // must be current); null without an icon.
    CGLTexture* GetTexture();

private:
    std::uint32_t m_key;
    std::unique_ptr<CGDImage> m_pIcon;
    std::unique_ptr<CGLTexture> m_pTexture;
};

// Owns its elements; its owner deletes them (DeleteAll) while a context is
// current, since that frees their textures.
class CIconsGLList : public CCoreList {
public:
    // The route's waypoint symbol.
    static constexpr std::uint32_t kRoutePoint = 1;

    // The item of that key; a new one with the checkpoint icon when none.
    CIconsGL* FindOrAdd(std::uint32_t key);
};
