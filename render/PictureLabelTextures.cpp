#include "PictureLabelTextures.h"

#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "GLTexture.h"

#include <algorithm>

CPictureLabelTextures::CPictureLabelTextures() = default;

CPictureLabelTextures::~CPictureLabelTextures() = default;

CPictureLabelTextures::Textures& CPictureLabelTextures::TexturesOf(std::uint64_t buildSerial)
{
    auto build = std::find_if(m_builds.begin(), m_builds.end(),
                              [buildSerial](const SBuild& kept) { return kept.serial == buildSerial; });
    if (build == m_builds.end()) {
        if (m_builds.size() >= kBuildsKept)
            m_builds.erase(std::min_element(m_builds.begin(), m_builds.end(), [](const SBuild& a, const SBuild& b) {
                return a.lastUse < b.lastUse;
            }));
        build = m_builds.insert(m_builds.end(), SBuild{buildSerial, 0, {}});
    }
    build->lastUse = ++m_uses;
    return build->textures;
}

const CGLTexture& CPictureLabelTextures::Get(std::uint64_t buildSerial, CDrawTextItem& label)
{
    std::unique_ptr<CGLTexture>& texture = TexturesOf(buildSerial)[&label];
    if (!texture) {
        texture = std::make_unique<CGLTexture>();
        texture->LoadImage(label.GetGLImage());
    }
    return *texture;
}

void CPictureLabelTextures::Prepare(std::uint64_t buildSerial, const CDrawTextList& labels)
{
    for (int i = 0; i < labels.GetSize(); ++i)
        if (CDrawTextItem& label = *labels.ItemAt(i); label.GetPicture())
            Get(buildSerial, label);
}

const CGLTexture* CPictureLabelTextures::Find(std::uint64_t buildSerial, const CDrawTextItem& label) const
{
    for (const SBuild& build : m_builds)
        if (build.serial == buildSerial) {
            const auto texture = build.textures.find(&label);
            return texture == build.textures.end() ? nullptr : texture->second.get();
        }
    return nullptr;
}

void CPictureLabelTextures::Clear()
{
    m_builds.clear();
}

int CPictureLabelTextures::GetSize() const
{
    const auto last = std::max_element(m_builds.begin(), m_builds.end(),
                                       [](const SBuild& a, const SBuild& b) { return a.lastUse < b.lastUse; });
    return last == m_builds.end() ? 0 : static_cast<int>(last->textures.size());
}
