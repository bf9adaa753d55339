/*
 * Carries a tile's picture from decoded pixels to a texture and answers questions about places on
 * it. SetImage or SetGLImage supplies the GL picture, which CreateTexture uploads and then frees.
 * NoteBlackPixels and NoteOpaque read that picture, so they have to run before CreateTexture;
 * IsBlackAt and IsOpaque work from what they kept. Places are compared with the corners in
 * degrees, after TurnedWithin has chosen the turn of longitude.
 */
#include "TextureTile.h"

#include "BuildHeap.h"
#include "GLTexture.h"
#include "OGLImage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

CTextureTile::CTextureTile() = default;

CTextureTile::~CTextureTile() = default;

// Only stores the keys: a list that already holds the tile is not sorted again, so the sort value
// has to be set before the tile is added.
void CTextureTile::SetKeys(int level, const void* source, int kind, int column, int row, double sortValue)
{
    m_level = level;
    m_pSource = source;
    m_kind = kind;
    m_column = column;
    m_row = row;
    m_sortValue = sortValue;
}

void CTextureTile::SetCorners(const CChartPoint& northWest, const CChartPoint& northEast,
                              const CChartPoint& southWest, const CChartPoint& southEast)
{
    m_corners[0] = northWest;
    m_corners[1] = northEast;
    m_corners[2] = southWest;
    m_corners[3] = southEast;
}

void CTextureTile::SetGLImage(COGLImage* picture, const CChartPoint& northWest, const CChartPoint& northEast,
                              const CChartPoint& southWest, const CChartPoint& southEast)
{
    // Deletes the GL picture held before. The new one must have been made with new, as the
    // unique_ptr will delete it.
    m_pGLImage.reset(picture);
    SetCorners(northWest, northEast, southWest, southEast);
}

void CTextureTile::SetImage(const CGDImage& picture, const CChartPoint& northWest, const CChartPoint& northEast,
                            const CChartPoint& southWest, const CChartPoint& southEast)
{
    SetCorners(northWest, northEast, southWest, southEast);
    const SImageSize size{COGLImage::PowerOfTwo(picture.GetWidth()), COGLImage::PowerOfTwo(picture.GetHeight())};
    if (size.cx == picture.GetWidth() && size.cy == picture.GetHeight()) {
        m_pGLImage = std::make_unique<COGLImage>(picture, true, 100);
        return;
    }
    CGDImage copy;
    copy.CopyFrom(picture);
    copy.ResizeSmooth(size);
    m_pGLImage = std::make_unique<COGLImage>(copy, true, 100);
}

// On a tile from 170 to 190 degrees, longitude -175 fails as it is and at -535, then fits as 185.
// A longitude that fits on no turn comes back unchanged, so callers must still test it.
double CTextureTile::TurnedWithin(double longitude) const
{
    for (const double turn : {0.0, -360.0, 360.0})
        if (longitude + turn >= GetNorthWest().GetLongitude() && longitude + turn < GetNorthEast().GetLongitude())
            return longitude + turn;
    return longitude;
}

// The north and west edges belong to the tile, the south and east ones do not: a place on the edge
// between two neighbours is held by one of them.
bool CTextureTile::Holds(const CChartPoint& place) const
{
    const double longitude = TurnedWithin(place.GetLongitude());
    return longitude >= GetNorthWest().GetLongitude() && longitude < GetNorthEast().GetLongitude()
           && place.GetLatitude() <= GetNorthWest().GetLatitude() && place.GetLatitude() > GetSouthWest().GetLatitude();
}

void CTextureTile::NoteBlackPixels()
{
    m_black.clear();
    if (!m_pGLImage)
        return;
    const int width = m_pGLImage->GetWidth();
    const int height = m_pGLImage->GetHeight();
    bool any = false;
    std::vector<bool> black(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // GL pictures lie bottom row first.
        const int* row = m_pGLImage->PixelRow(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const auto word = static_cast<std::uint32_t>(row[x]);
            // The top byte is alpha, and any value but 0 counts: 0xFF000000 is noted, 0x00000000
            // is not.
            if ((word & 0xFFFFFF) == 0 && (word >> 24) != 0) {
                black[static_cast<std::size_t>(y) * width + x] = true;
                any = true;
            }
        }
    }
    if (any) {
        m_black = std::move(black);
        m_blackWidth = width;
    }
}

void CTextureTile::NoteOpaque()
{
    m_opaque = false;
    if (!m_pGLImage)
        return;
    const int width = m_pGLImage->GetWidth();
    for (int y = 0; y < m_pGLImage->GetHeight(); ++y) {
        const int* row = m_pGLImage->PixelRow(y);
        if (std::any_of(row, row + width, [](int word) { return (static_cast<std::uint32_t>(word) >> 24) != 0xFF; }))
            return;
    }
    // Without pixels the loop above finds nothing that is not opaque, so an empty picture is ruled
    // out here.
    m_opaque = width > 0 && m_pGLImage->GetHeight() > 0;
}

bool CTextureTile::IsBlackAt(const CChartPoint& place) const
{
    if (m_black.empty())
        return false;
    const int height = static_cast<int>(m_black.size()) / m_blackWidth;
    const double west = GetNorthWest().GetLongitude();
    const double east = GetNorthEast().GetLongitude();
    const double north = GetNorthWest().GetLatitude();
    const double south = GetSouthWest().GetLatitude();
    const double longitude = TurnedWithin(place.GetLongitude());
    // Between 10 and 20 degrees, longitude 15 on a picture 256 wide gives column 128. The clamp
    // keeps a place on or beyond an edge at the border pixel, so the index stays inside the
    // vector.
    const int x = std::clamp(static_cast<int>((longitude - west) / (east - west) * m_blackWidth), 0, m_blackWidth - 1);
    const int y = std::clamp(static_cast<int>((north - place.GetLatitude()) / (north - south) * height), 0, height - 1);
    return m_black[static_cast<std::size_t>(y) * m_blackWidth + x];
}

CGLTexture* CTextureTile::GetTexture(bool create)
{
    // Once CreateTexture has freed the picture there are no texels left to make a caller's own
    // texture from, so only the tile's texture can still be had.
    if (!m_pGLImage)
        return create ? m_pTexture.get() : nullptr;
    if (!create) {
        auto* texture = new CGLTexture;
        texture->LoadImage(*m_pGLImage);
        return texture;
    }
    CreateTexture();
    return m_pTexture.get();
}

void CTextureTile::CreateTexture()
{
    // A second call finds the texture, and a call after a refused upload finds no picture, so
    // neither uploads again.
    if (m_pTexture || !m_pGLImage)
        return;
    m_pTexture = std::make_unique<CGLTexture>();
    m_pTexture->LoadImage(*m_pGLImage);
    // Sides the driver refuses would be refused again at every frame: the
    // picture goes all the same.
    if (!m_pTexture->IsLoaded())
        m_pTexture.reset();
    // Otherwise the driver keeps its own copy of the texels, and the
    // contexts that share the texture live as long as the program: the
    // decoded picture would only double the tile's memory.
    // Its memory goes back with it: freed to the build's heap, the pictures
    // of a window's first frame (tens of MB) would stay resident beside
    // their textures until the heap is next trimmed.
    if (m_pGLImage->OwnsBlock() && m_pGLImage->IsBlockIntact())
        GiveBackPagesOf(m_pGLImage->PixelRow(0),
                        std::size_t(m_pGLImage->GetWidth()) * m_pGLImage->GetHeight() * sizeof(int));
    // Last, because the block's address and size above are read from the picture.
    m_pGLImage.reset();
}
