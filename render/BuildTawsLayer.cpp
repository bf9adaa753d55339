#include "BuildTawsLayer.h"

#include "TAWSImage.h"

namespace {

constexpr int kNoticeColor = 0xFF0000;
constexpr int kUnavailablePointSize = 12;
constexpr int kNoticeMargin = 8;

} // namespace

CBuildTawsLayer::CBuildTawsLayer(CTerrainTilesList* terrain) : m_pTerrain(terrain)
{
}

CBuildTawsLayer::~CBuildTawsLayer() = default;

void CBuildTawsLayer::SetView(const CChartCoordObject& coords, int level)
{
    m_coords.Copy(coords);
    m_level = level;
}

void CBuildTawsLayer::Build()
{
    m_pPicture = std::make_unique<CTAWSImage>(m_coords.GetPixelWidth(), m_coords.GetPixelHeight(), true);
    m_pPicture->SetTransparentColor(CTAWSImage::kClearKey);
    m_terrainAvailable = m_pTerrain && m_pPicture->FillElevations(*m_pTerrain, m_coords, m_level);
}

void CBuildTawsLayer::DrawBlend(CGDImage& target, int percent, const CElevation& altitude)
{
    if (!m_pPicture)
        return;
    if (!m_terrainAvailable) {
        const SImageSize size = target.GetTextExtent(kUnavailableText, kUnavailablePointSize, true);
        target.DrawText(kUnavailableText, SImagePoint{(target.GetWidth() - size.cx) / 2, kNoticeMargin},
                        kNoticeColor, kUnavailablePointSize, true, -1);
        return;
    }
    m_pPicture->ColorTaws(altitude);
    target.BlendImage(*m_pPicture, percent);
}
