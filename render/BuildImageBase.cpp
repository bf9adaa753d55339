#include "BuildImageBase.h"

#include "BackgroundLayer.h"
#include "BaseLayer.h"
#include "BuildHeap.h"
#include "BuildPicturePool.h"
#include "ChartCoordObject.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "OGLBackgroundLayer.h"
#include "RgbColours.h"
#include "RotatedCoordSystem.h"
#include "TipElement.h"
#include "TipHits.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Vertical slack of the rebuild test: the picture is rebuilt before the
// window comes this close to its top or bottom.
constexpr int kVerticalSlack = 100;

// The world grid's projection, remembering the angle a track-up window
// turns it by: a turned view is never squeezed.
class CMapProjection : public CRotatedCoordSystem {
public:
    void SetRotation(double angleDeg) override
    {
        m_angleDeg = angleDeg;
        CRotatedCoordSystem::SetRotation(angleDeg);
    }
    double GetRotation() const { return m_angleDeg; }

private:
    double m_angleDeg = 0;
};

// The picture's mapping. Its area may reach past the date line: a place is
// taken in the turn of longitudes nearest the picture's middle, so that the
// places on both sides of the line are drawn side by side, and a pixel past
// the line names its place by the usual longitude.
class CPictureCoords : public CChartCoordObject {
public:
    CPictureCoords(const CChartRect& area, const RECT& pixels)
        : CChartCoordObject(area, pixels), m_middle(area.GetCenter().GetLongitude())
    {
    }
    POINT LatLonToPixel(double latitude, double longitude) const override
    {
        const CChartPoint near = WithinHalfATurnOf(CChartPoint(latitude, longitude), m_middle);
        return CChartCoordObject::LatLonToPixel(latitude, near.GetLongitude());
    }
    POINT PointToPixel(const CChartPoint& point) const override
    {
        return CChartCoordObject::PointToPixel(WithinHalfATurnOf(point, m_middle));
    }
    void PixelToPoint(const POINT& pixel, CChartPoint& point) const override
    {
        CChartCoordObject::PixelToPoint(pixel, point);
        point = WithinHalfATurnOf(point, 0);
    }

private:
    double m_middle;
};

// Builder pictures come from the pool the previous build handed back.
std::unique_ptr<CGDImage> PooledImage(int width, int height, int color)
{
    return CBuildPicturePool::Shared().Take(width, height, color);
}

// The picture goes back to the pool for the next build.
void Retire(std::unique_ptr<CGDImage>& picture)
{
    CBuildPicturePool::Shared().Give(std::move(picture));
}

} // namespace

CBuildImageBase::CBuildImageBase(int zoomLevel, CDisplayMapPrefs* settings, CMapTilesList* mapTiles,
                                 const std::string& dataFolder, IconFinder findIcon, bool tiled)
    : m_dataFolder(dataFolder), m_pMapTiles(mapTiles),
      m_pBackgroundLayer(std::make_unique<CBackgroundLayer>()), m_findIcon(findIcon), m_zoomLevel(zoomLevel),
      m_pProjection(std::make_unique<CMapProjection>()), m_backgroundKind(settings ? settings->GetBackground() : 0),
      m_tiled(tiled)
{
    m_pProjection->SetZoomLevel(zoomLevel, tiled);
}

CBuildImageBase::~CBuildImageBase()
{
    m_layers.DeleteAll();
    m_overlayLayers.DeleteAll();
    DeleteTips();
    RetirePictures();
}

void CBuildImageBase::RetirePictures()
{
    for (std::unique_ptr<CGDImage>* picture :
         {&m_pMainImage, &m_pTipImage, &m_pOverlayImage, &m_pCompositeImage, &m_pRotatedBackground})
        Retire(*picture);
    m_pLabelList.reset();
}

int CBuildImageBase::TipIndexAt(POINT pixel) const
{
    const CGDImage* picture = GetTipHits();
    const auto inside = [pixel](const auto& hits) {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < hits.GetWidth() && pixel.y < hits.GetHeight();
    };
    if (m_pTipRuns)
        return inside(*m_pTipRuns) ? m_pTipRuns->GetPixel(pixel.x, pixel.y) : kNoTip;
    return picture && inside(*picture) ? picture->GetPixel(pixel.x, pixel.y) : kNoTip;
}

void CBuildImageBase::DeleteTips()
{
    if (m_pTipList)
        m_pTipList->DeleteAll();
    m_pTipList.reset();
}

void CBuildImageBase::SetViewParams(const RECT& viewRect, int centreX, int centreY, int aspect)
{
    m_viewRect = viewRect;
    m_centerPixel = {centreX, centreY};
    m_aspect = aspect;
}

int CBuildImageBase::AddLayer(CBaseLayer* layer)
{
    layer->SetOwner(this);
    layer->Prepare();
    return m_layers.Add(layer);
}

int CBuildImageBase::AddOverlayLayer(CBaseLayer* layer)
{
    layer->SetOwner(this);
    return m_overlayLayers.Add(layer);
}

void CBuildImageBase::SetBackgroundLayer(CBackgroundLayer* layer)
{
    m_pBackgroundLayer.reset(layer);
}

double CBuildImageBase::LatitudeScaleFactor(const CChartPoint& centre)
{
    const double lat = centre.GetLatitude();
    const double lon = centre.GetLongitude();
    const double alongParallel = GreatCircleDistanceNm(centre, CChartPoint(lat, lon - 1));
    const double alongMeridian = GreatCircleDistanceNm(centre, CChartPoint(lat - 1, lon));
    const double factor = alongParallel / alongMeridian / 0.66666;
    return std::clamp(factor, 0.8, 1.2);
}

RECT CBuildImageBase::ImageRect() const
{
    // The picture is centred on the view; an odd side loses its last pixel.
    const int halfWidth = (m_viewRect.right - m_viewRect.left) / 2;
    const int halfHeight = (m_viewRect.bottom - m_viewRect.top) / 2;
    const int cx = (m_viewRect.left + m_viewRect.right) / 2;
    const int cy = (m_viewRect.top + m_viewRect.bottom) / 2;
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

bool CBuildImageBase::IsTurned() const
{
    return static_cast<const CMapProjection&>(*m_pProjection).GetRotation() != 0;
}

int CBuildImageBase::SqueezedHeight(int height) const
{
    // Away from the latitudes the world grid suits, a squeeze keeps the
    // map's distances true in both directions; a turned view is never
    // squeezed.
    if (m_aspect != 1 || m_zoomLevel < 2 || IsTurned())
        return height;
    CChartPoint viewCentre;
    m_pProjection->PixelToPoint(m_centerPixel, viewCentre);
    return static_cast<int>(height / LatitudeScaleFactor(viewCentre));
}

std::vector<SImageSize> CBuildImageBase::GetPictureSizes() const
{
    const RECT rect = ImageRect();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int squeezed = SqueezedHeight(height);
    // Tips and main picture (squeezed with a compositor, else squeezed after
    // drawing) unless they have only their size; the turned background of a
    // build without compositor. Overlay and composite wait until asked for.
    std::vector<SImageSize> sizes;
    if (!m_tipsSizeOnly)
        sizes.push_back({width, squeezed});
    if (!IsMainSizeOnly())
        sizes.push_back({width, m_pRenderer ? squeezed : height});
    if (!m_pRenderer && IsTurned())
        sizes.push_back({width, height});
    return sizes;
}

void CBuildImageBase::Build()
{
    static std::atomic<std::uint64_t> lastSerial{0};
    m_buildSerial = ++lastSerial;
    RetirePictures();

    m_imageRect = ImageRect();
    const int width = m_imageRect.right - m_imageRect.left;
    const int height = m_imageRect.bottom - m_imageRect.top;

    m_pProjection->PixelToPoint({m_centerPixel.x - width / 2, m_centerPixel.y - height / 2}, m_northWest);
    m_pProjection->PixelToPoint({m_centerPixel.x + width / 2, m_centerPixel.y + height / 2}, m_southEast);

    if (IsTurned())
        m_aspect = 0;
    m_scaledHeight = SqueezedHeight(height);

    m_pixelRect = {0, 0, width, m_scaledHeight};
    m_origin = {m_centerPixel.x - width / 2, m_centerPixel.y - height / 2};

    POINT mapCentre = m_centerPixel;
    m_pProjection->ViewToMap(mapCentre);
    m_pProjection->UnrotatedPixelRectToChartRect(
        {mapCentre.x - width / 2, mapCentre.y - height / 2, mapCentre.x + width / 2, mapCentre.y + height / 2},
        m_viewChartRect);
    m_pImageCoords = std::make_unique<CPictureCoords>(m_viewChartRect, m_pixelRect);

    // The tiles the build lets go are gone before its heap is readied: the
    // pages the readying faults in come after their memory went back, not
    // on top of it.
    if (m_pRenderer)
        UnmarkTiles();
    ReadyBuildHeap();

    m_pTipRuns.reset();
    m_pTipImage =
        m_tipsSizeOnly ? CGDImage::SizeOnly(width, m_scaledHeight) : PooledImage(width, m_scaledHeight, kNoTip);
    DeleteTips();
    m_pTipList = std::make_unique<CCoreList>();
    // With a compositor nothing is drawn into the main picture before it
    // is squeezed, so it starts at its squeezed height.
    m_pMainImage = IsMainSizeOnly() ? CGDImage::SizeOnly(width, m_scaledHeight)
                                    : PooledImage(width, m_pRenderer ? m_scaledHeight : height, kWhite);
    m_pLabelList = std::make_unique<CDrawTextList>(width, m_scaledHeight);

    if (!m_pRenderer) {
        m_pBackgroundLayer->SetOwner(this);
        m_pBackgroundLayer->SetView(m_backgroundKind, m_zoomLevel, m_imageRect, m_northWest, m_southEast,
                                    m_dataFolder, m_pMapTiles, m_origin);
        if (static_cast<CMapProjection&>(*m_pProjection).GetRotation() == 0) {
            m_pBackgroundLayer->Draw(m_pMainImage.get(), 0);
        } else {
            m_pRotatedBackground = PooledImage(width, height, 0);
            m_pBackgroundLayer->Draw(m_pRotatedBackground.get(), 0);
        }
    } else {
        ResetRenderer();
    }

    if (m_aspect == 1)
        m_pMainImage->ResizeHeight(m_scaledHeight);
    for (int i = 0; i < m_layers.GetSize(); ++i)
        static_cast<CBaseLayer*>(m_layers.GetAt(i))->Draw(m_pMainImage.get(), 0);

    m_pLabelList->PlaceLabels();
    // The occupancy mask only serves the placing: its memory goes back now
    // rather than with the build.
    m_pLabelList->DropMask();
    if (m_tipsAsRuns && !m_tipsSizeOnly) {
        // The picture goes to the pool, whose discard below lets its pixels go.
        m_pTipRuns = std::make_unique<CTipHits>(*m_pTipImage);
        Retire(m_pTipImage);
        m_pTipImage = CGDImage::SizeOnly(width, m_scaledHeight);
    }
    CBuildPicturePool::Shared().DiscardKept();
    GiveBackFreeMemory();
    m_built = 1;
    for (int i = 0; i < m_overlayLayers.GetSize(); ++i)
        static_cast<CBaseLayer*>(m_overlayLayers.GetAt(i))->Prepare();
}

void CBuildImageBase::ClearTilesInUse()
{
    const CSingleLock lock = m_pRenderer->ScopedLock();
    m_pRenderer->GetBackgroundTiles().ClearInUse();
    m_pRenderer->GetChartTiles().ClearInUse();
    m_pRenderer->GetOverlayTiles().ClearInUse();
    m_pRenderer->GetTawsTiles().ClearInUse();
}

void CBuildImageBase::UnmarkTiles()
{
    // Frames keep drawing the previous build meanwhile, and after it until
    // the window takes this one: only this build's frames sweep the tiles
    // it has not re-marked.
    CSingleLock* lock = m_pRenderer->Lock();
    m_pRenderer->SetTilesMarkedBy(0);
    m_pRenderer->Unlock(lock);
    ClearTilesInUse();
    if (m_unkeptTilesGoFirst) {
        // The tiles of a zoom level left (tens of MB of textures) would
        // otherwise be held beside the new level's decoded pictures.
        COGLBackgroundLayer().MarkTilesKept(*this);
        m_pRenderer->RemoveUnusedTilesAhead();
        ClearTilesInUse();
        // Their memory goes back before the build takes any of its own.
        GiveBackFreeMemoryNow();
    }
}

void CBuildImageBase::ResetRenderer()
{
    CSingleLock* lock = m_pRenderer->Lock();
    m_pRenderer->ClearAirspaces();
    m_pRenderer->ClearAirways();
    m_pRenderer->ClearChartOutlines();
    m_pRenderer->ClearRunways();
    m_pRenderer->ClearGridLines();
    for (const int kind : {CDrawSingleIcon::kAirport, CDrawSingleIcon::kVor, CDrawSingleIcon::kNdb,
                           CDrawSingleIcon::kObstruction, CDrawSingleIcon::kFix})
        m_pRenderer->GetNavIconList().RemoveKind(kind);
    m_pRenderer->Unlock(lock);

    // The tile layers re-mark the tiles this view needs here.
    COGLBackgroundLayer().Build(*this);

    lock = m_pRenderer->Lock();
    m_pRenderer->FinishTileTextures();
    m_pRenderer->SetTilesMarkedBy(m_buildSerial);
    m_pRenderer->Unlock(lock);
}

SImageSize CBuildImageBase::GetCompositeSize() const
{
    return {m_imageRect.right - m_imageRect.left, m_imageRect.bottom - m_imageRect.top};
}

void CBuildImageBase::TakeOverlayPictures()
{
    if (m_pCompositeImage || !IsBuilt())
        return;
    const SImageSize size = GetCompositeSize();
    m_pCompositeImage = PooledImage(size.cx, size.cy, 0);
    m_pOverlayImage = PooledImage(size.cx, size.cy, kOverlayKey);
    m_pOverlayImage->SetTransparentColor(kOverlayKey);
}

void CBuildImageBase::PrepareOverlayImage()
{
    TakeOverlayPictures();
    if (!m_pMainImage || !m_pCompositeImage)
        return;
    m_pCompositeImage->CopyPixels(*m_pMainImage);
    m_pCompositeImage->SetTransparentColor(kWhite);
    if (m_pOverlayImage)
        m_pCompositeImage->Overlay(*m_pOverlayImage);
}

int CBuildImageBase::DrawOverlayLayers(int flag)
{
    TakeOverlayPictures();
    for (int i = 0; i < m_overlayLayers.GetSize(); ++i)
        static_cast<CBaseLayer*>(m_overlayLayers.GetAt(i))->Draw(m_pCompositeImage.get(), flag);
    return m_overlayLayers.GetSize();
}

CChartPoint CBuildImageBase::PixelToPoint(POINT pixel) const
{
    CChartPoint point;
    if (m_pImageCoords)
        m_pImageCoords->PixelToPoint(pixel, point);
    return point;
}

POINT CBuildImageBase::PointToPixel(const CChartPoint& point) const
{
    return m_pImageCoords ? m_pImageCoords->PointToPixel(point) : POINT{0, 0};
}

CChartRect CBuildImageBase::PixelRectToChartRect(const RECT& pixels) const
{
    CChartRect rect;
    if (m_pImageCoords)
        m_pImageCoords->PixelRectToChartRect(pixels, rect);
    return rect;
}

CGDImage* CBuildImageBase::LoadIcon(const std::string& name) const
{
    return LoadIconKeyed(name, kOverlayKey);
}

CGDImage* CBuildImageBase::LoadIconKeyed(const std::string& name, int key) const
{
    const CGDImage* icon = m_findIcon ? m_findIcon(name + ".png") : nullptr;
    if (!icon)
        return nullptr;
    // The compositor knows a symbol's picture by its address: a copy that
    // went with its build could come back at the same address as another
    // symbol of the next build, so every copy is kept for the run. A package
    // read again (a new data set, or each test's own) can put another
    // picture where one of the old package's lay: a copy serves only the
    // picture it was made from. Every build thread and the frames of the
    // main thread ask.
    static auto* const lock = new std::mutex;
    static auto* const copies = new std::map<std::pair<const CGDImage*, int>, std::vector<std::unique_ptr<CGDImage>>>;
    const std::lock_guard<std::mutex> hold(*lock);
    std::vector<std::unique_ptr<CGDImage>>& made = (*copies)[{icon, key}];
    const auto same = std::find_if(made.begin(), made.end(), [icon](const auto& copy) { return copy->Equals(*icon); });
    if (same != made.end())
        return same->get();
    made.push_back(KeyedCopy(icon, key));
    return made.back().get();
}

std::unique_ptr<CGDImage> CBuildImageBase::KeyedCopy(const CGDImage* icon, int key)
{
    if (!icon)
        return nullptr;
    auto copy = std::make_unique<CGDImage>();
    copy->CopyFrom(*icon);
    copy->SetTransparentColor(key);
    return copy;
}

POINT CBuildImageBase::GetScrollOffsetFor(const CChartPoint& point, const RECT& client) const
{
    // As the compositor draws the frame: the point's pixel in the middle.
    const POINT b = PointToPixel(point);
    return {b.x - (client.right - client.left) / 2, b.y - (client.bottom - client.top) / 2};
}

bool CBuildImageBase::IsRectOutsideImage(POINT currentCentrePixel, const RECT& client) const
{
    const int dx = currentCentrePixel.x - m_centerPixel.x;
    const int dy = currentCentrePixel.y - m_centerPixel.y;
    return client.left + dx < m_imageRect.left || client.right + dx > m_imageRect.right
        || client.top + dy < m_imageRect.top + kVerticalSlack
        || client.bottom + dy > m_imageRect.bottom - kVerticalSlack;
}
