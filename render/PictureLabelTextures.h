#pragma once
// The textures of a build's picture labels (the boxes of navaid names),
// made once for the build instead of on every frame: on the build thread
// before the window shows the build (Prepare), or by the first frame that
// draws them. They are kept by build: a label of a new build never meets
// the texture of an old one that happened to sit at the same address. The
// textures of the two builds used last are kept, so that a build's labels
// made ahead are still there when the window, which paints the build shown
// meanwhile, comes to show it. Calls need a context of the program current
// (the textures are shared by all of them) and the compositor's lock.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CDrawTextItem;
class CDrawTextList;
class CGLTexture;

class CPictureLabelTextures {
public:
    CPictureLabelTextures();
    ~CPictureLabelTextures();
    CPictureLabelTextures(const CPictureLabelTextures&) = delete;
    CPictureLabelTextures& operator=(const CPictureLabelTextures&) = delete;

    // The texture of the label's picture in the build of that serial.
    const CGLTexture& Get(std::uint64_t buildSerial, CDrawTextItem& label);
    // The textures of every picture label of the build of that serial,
    // made now for the frames to come.
    void Prepare(std::uint64_t buildSerial, const CDrawTextList& labels);
    // The texture made for the label in that build; null when none is.
    const CGLTexture* Find(std::uint64_t buildSerial, const CDrawTextItem& label) const;
    void Clear();
    // How many textures the build used last has.
    int GetSize() const;

private:
    using Textures = std::unordered_map<const CDrawTextItem*, std::unique_ptr<CGLTexture>>;
    struct SBuild {
        std::uint64_t serial = 0;
        std::uint64_t lastUse = 0;
        Textures textures;
    };
    static constexpr std::size_t kBuildsKept = 2;

    // The build's textures, made room for when new: the build used longest
    // ago goes.
    Textures& TexturesOf(std::uint64_t buildSerial);

    std::vector<SBuild> m_builds;
    std::uint64_t m_uses = 0;
};
