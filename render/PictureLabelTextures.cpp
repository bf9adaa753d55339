#include "PictureLabelTextures.h"

#include "DrawTextItem.h"
#include "GLTexture.h"

CPictureLabelTextures::CPictureLabelTextures() = default;

CPictureLabelTextures::~CPictureLabelTextures() = default;

const CGLTexture& CPictureLabelTextures::Get(std::uint64_t buildSerial, CDrawTextItem& label)
{
    if (buildSerial != m_buildSerial) {
        Clear();
        m_buildSerial = buildSerial;
    }
    std::unique_ptr<CGLTexture>& texture = m_textures[&label];
    if (!texture) {
        texture = std::make_unique<CGLTexture>();
        texture->LoadImage(label.GetGLImage());
    }
    return *texture;
}

void CPictureLabelTextures::Clear()
{
    m_textures.clear();
}
