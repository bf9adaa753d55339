#pragma once
// The textures of a build's picture labels (the boxes of navaid names),
// made on the first frame that draws them instead of on every frame. They
// are kept for one build: a frame of another build drops them all, so a
// label of a new build never meets the texture of an old one that happened
// to sit at the same address. Calls need the compositor's context current.

#include <cstdint>
#include <memory>
#include <unordered_map>

class CDrawTextItem;
class CGLTexture;

class CPictureLabelTextures {
public:
    CPictureLabelTextures();
    ~CPictureLabelTextures();
    CPictureLabelTextures(const CPictureLabelTextures&) = delete;
    CPictureLabelTextures& operator=(const CPictureLabelTextures&) = delete;

    // The texture of the label's picture in the build of that serial.
    const CGLTexture& Get(std::uint64_t buildSerial, CDrawTextItem& label);
    void Clear();
    int GetSize() const { return static_cast<int>(m_textures.size()); }

private:
    std::uint64_t m_buildSerial = 0;
    std::unordered_map<const CDrawTextItem*, std::unique_ptr<CGLTexture>> m_textures;
};
