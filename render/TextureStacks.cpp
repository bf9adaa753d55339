#include "TextureStacks.h"

#include <GL/gl.h>

CTextureStacks::CTextureStacks() = default;

CTextureStacks::~CTextureStacks() = default;

void CTextureStacks::Clear()
{
    for (auto& [size, stack] : m_stacks)
        glDeleteTextures(static_cast<GLsizei>(stack.textures.size()), stack.textures.data());
    m_stacks.clear();
    m_pieces.clear();
}

int CTextureStacks::GetTextureCount() const
{
    int count = 0;
    for (const auto& [size, stack] : m_stacks)
        count += static_cast<int>(stack.textures.size());
    return count;
}

SStackedPiece CTextureStacks::Stack(const STextureTexels& texels)
{
    const int width = texels.width;
    const int height = texels.height;
    if (m_largest3DSide < 0) {
        // A driver without 3-D textures leaves the answer 0.
        GLint largest = 0;
        glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &largest);
        m_largest3DSide = largest;
    }
    // The driver's limit holds for every side of a 3-D texture: a long,
    // thin piece may pass the texel count yet not fit.
    if (!texels.rgba || width < 1 || height < 1 || width * height > kLargestPiece || width > m_largest3DSide ||
        height > m_largest3DSide)
        return {};
    SStack& stack = m_stacks[{width, height}];
    if (stack.textures.empty() || stack.used == stack.slices) {
        // A power of two of slices puts every slice's centre on an exact
        // texture coordinate.
        stack.slices = 1;
        while (stack.slices * 2 * width * height <= kTexelsPerTexture && stack.slices * 2 <= kMostSlices &&
               stack.slices * 2 <= m_largest3DSide)
            stack.slices *= 2;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_3D, name);
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, width, height, stack.slices, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        stack.textures.push_back(name);
        stack.used = 0;
    }
    const GLuint name = stack.textures.back();
    glBindTexture(GL_TEXTURE_3D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, stack.used, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.rgba->data());
    const float slice = (stack.used + 0.5f) / stack.slices;
    ++stack.used;
    return {name, slice};
}
