#include "BuildTFRLayer.h"

#include "BuildImageBase.h"
#include "ChartPoint.h"
#include "ChartRect.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "FilledImage.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "TFRBoundaryImage.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "TipElement.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

constexpr int kAreaBrush = 18;
constexpr int kOutlineBrush = 4;
constexpr int kTipBand = 18;
constexpr int kLabelZoom = 3;

// A working picture of that size, all 0 and 0 its clear colour.
std::unique_ptr<CGDImage> ClearImage(int width, int height)
{
    auto image = FilledImage(width, height, 0);
    image->SetTransparentColor(0);
    return image;
}

// Grows north, south, east and west to hold the shape's points, each
// longitude taken within half a turn of the reference: a shape across the
// date line is bounded the short way round, not round the world.
void GrowBounds(const CTFRShapeObject& shape, double reference, double& north, double& south, double& east,
                double& west)
{
    for (int p = 0; p < shape.GetPointCount(); ++p) {
        const CChartPoint point = WithinHalfATurnOf(*shape.GetPoint(p), reference);
        north = std::max(north, point.GetLatitude());
        south = std::min(south, point.GetLatitude());
        east = std::max(east, point.GetLongitude());
        west = std::min(west, point.GetLongitude());
    }
}

// The restriction's latitude/longitude box, about its first point; false
// when it spans no area or leaves the globe.
bool TFRBox(const CTFRObject& tfr, CChartRect& box)
{
    double north = -90;
    double south = 90;
    double east = -1e9;
    double west = 1e9;
    double reference = 0;
    for (int s = 0; s < tfr.GetShapeCount(); ++s)
        if (tfr.GetShape(s)->GetPointCount() > 0) {
            reference = tfr.GetShape(s)->GetPoint(0)->GetLongitude();
            break;
        }
    for (int s = 0; s < tfr.GetShapeCount(); ++s)
        GrowBounds(*tfr.GetShape(s), reference, north, south, east, west);
    box = CChartRect(west, east, north, south);
    return north != south && east != west && north <= 90 && south >= -90 && east - west < 360;
}

void ClearRect(CGDImage& image, const SImageRect& box)
{
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, image.GetHeight()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, image.GetWidth()); ++x)
            image.SetPixel(x, y, 0);
}

} // namespace

// The shapes drawn since the last flush: their pixel box and the largest
// latitude and longitude met among their points (where the group's label
// goes, by its own circle rather than by the restriction's earlier ones).
struct CBuildTFRLayer::SGroup {
    SImageRect box{9999, 9999, -9999, -9999};
    double labelLatitude = -90;
    double labelLongitude = -180;
    bool drawn = false;

    bool HasShapes() const { return box.left <= box.right; }
    void Empty()
    {
        box = {9999, 9999, -9999, -9999};
        labelLatitude = -90;
        labelLongitude = -180;
    }
};

CBuildTFRLayer::CBuildTFRLayer() = default;

CBuildTFRLayer::CBuildTFRLayer(CTFRList* list) : m_pList(list) {}

CBuildTFRLayer::~CBuildTFRLayer() = default;

void CBuildTFRLayer::Draw(CGDImage* image, int)
{
    if (m_show != 1)
        return;
    RenderImagesLocked();
    if (image)
        WithList([&] { DrawTipAreas(*image); });
}

void CBuildTFRLayer::RenderImagesLocked()
{
    // Frames hold their compositor's lock, then the current set's: the same
    // order here, or a frame and this build would wait on each other.
    CFinalDraw* renderer = GetOwner() ? GetOwner()->GetRenderer() : nullptr;
    if (!renderer) {
        WithList([this] { RenderTFRImages(); });
        return;
    }
    const CSingleLock lock = renderer->ScopedLock();
    WithList([this] { RenderTFRImages(); });
}

void CBuildTFRLayer::WithList(const std::function<void()>& pass)
{
    if (!m_currentSet) {
        pass();
        return;
    }
    const std::lock_guard<std::mutex> guard(TFRListMutex());
    m_pList = g_pTFRList;
    pass();
    m_pList = nullptr;
}

void CBuildTFRLayer::AddShape(const CTFRShapeObject& shape, const CChartCoordObject& coords,
                              double referenceLongitude, POINT offset, SGroup& group, CTFRBoundaryImage* mask) const
{
    std::vector<SImagePoint> pixels;
    pixels.reserve(shape.GetPointCount());
    for (int p = 0; p < shape.GetPointCount(); ++p) {
        const CChartPoint point = WithinHalfATurnOf(*shape.GetPoint(p), referenceLongitude);
        const POINT pixel = coords.PointToPixel(point);
        pixels.push_back({pixel.x + offset.x, pixel.y + offset.y});
        group.labelLatitude = std::max(group.labelLatitude, point.GetLatitude());
        group.labelLongitude = std::max(group.labelLongitude, point.GetLongitude());
    }
    for (const SImagePoint& pixel : pixels) {
        group.box.left = std::min(group.box.left, pixel.x);
        group.box.top = std::min(group.box.top, pixel.y);
        group.box.right = std::max(group.box.right, pixel.x);
        group.box.bottom = std::max(group.box.bottom, pixel.y);
    }
    if (mask)
        mask->DrawFilledPolygon(pixels.data(), static_cast<int>(pixels.size()),
                                shape.GetCutOut() ? 0 : CTFRBoundaryImage::kInside);
    group.drawn = true;
}

SImageRect CBuildTFRLayer::GrownBox(const SGroup& group, int width, int height)
{
    SImageRect box{group.box.left - 3, group.box.top - 3, group.box.right + 3, group.box.bottom + 3};
    box.left = std::max(box.left, 1);
    box.top = std::max(box.top, 1);
    if (box.right >= width - 1)
        box.right = width - 2;
    if (box.bottom >= height - 1)
        box.bottom = height - 2;
    return box;
}

void CBuildTFRLayer::ClearWorkingBox(const SImageRect& box, CGDImage* mask)
{
    // The box's edges count: clear one pixel past them.
    const SImageRect inclusive{box.left, box.top, box.right + 1, box.bottom + 1};
    if (mask)
        ClearRect(*mask, inclusive);
    ClearRect(*m_pHatch, inclusive);
    ClearRect(*m_pOutline, inclusive);
}

void CBuildTFRLayer::RenderTFRImages()
{
    if (!m_pList)
        return;
    m_pAreaMask = std::make_unique<CTFRBoundaryImage>(kRasterSize, kRasterSize);
    m_pHatch = ClearImage(kRasterSize, kRasterSize);
    m_pOutline = ClearImage(kRasterSize, kRasterSize);
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        CTFRObject* tfr = m_pList->GetTFR(i);
        if (!tfr)
            continue;
        // The map pass labels each restriction, once for each of its
        // circles: a label here too would draw the same name twice.
        if (tfr->GetImageIndex() != -1)
            continue;
        CChartRect box;
        if (!TFRBox(*tfr, box))
            continue;   // tried again on the next pass
        m_tfrCoords = CChartCoordObject(box, RECT{0, 0, kRasterSize - 3, kRasterSize - 3});
        auto raster = ClearImage(kRasterSize, kRasterSize);
        m_pAreaMask->SetBrushes(kAreaBrush, kOutlineBrush);
        m_pAreaMask->FillAll(0);
        m_pHatch->FillAll(0);
        m_pOutline->FillAll(0);
        SGroup group;
        for (int s = 0; s < tfr->GetShapeCount(); ++s) {
            const CTFRShapeObject& shape = *tfr->GetShape(s);
            if (group.drawn && shape.GetCode() == "C" && !shape.GetCutOut())
                FlushImageGroup(*raster, group);
            if (shape.GetPointCount() > 0)
                AddShape(shape, m_tfrCoords, box.GetCenter().GetLongitude(), POINT{1, 1}, group, m_pAreaMask.get());
        }
        if (!group.drawn)
            continue;
        FlushImageGroup(*raster, group);
        tfr->SetImageIndex(m_pList->AddUniqueImage(raster.release()));
        tfr->SetImageMapping(m_tfrCoords);
    }
    m_pAreaMask.reset();
    m_pHatch.reset();
    m_pOutline.reset();
    m_pList->SetImagesRendered(1);
}

void CBuildTFRLayer::FlushImageGroup(CGDImage& raster, SGroup& group)
{
    const SImageRect box = GrownBox(group, m_pHatch->GetWidth(), m_pHatch->GetHeight());
    if (box.Width() > 0 && box.Height() > 0) {
        m_pAreaMask->TraceBoundary(*m_pHatch, *m_pOutline, kColor, box);
        const SImageRect inclusive{box.left, box.top, box.right + 1, box.bottom + 1};
        raster.CopyRect(*m_pHatch, inclusive);
        raster.CopyRect(*m_pOutline, inclusive);
    }
    ClearWorkingBox(box, m_pAreaMask.get());
    group.Empty();
}

void CBuildTFRLayer::DrawTipAreas(const CGDImage& image)
{
    CBuildImageBase* builder = GetOwner();
    // No working pictures the size of the map for an empty set.
    if (!m_pList || m_pList->GetSize() == 0 || !builder || !builder->GetImageCoords())
        return;
    // The working pictures, each the map's size, serve the tip picture
    // alone: a build that paints no items makes none of them.
    if (m_tips && builder->GetTipsToDraw()) {
        m_pHatch = ClearImage(image.GetWidth(), image.GetHeight());
        m_pOutline = ClearImage(image.GetWidth(), image.GetHeight());
        m_pMapMask = std::make_unique<CTFRBoundaryImage>(image.GetWidth(), image.GetHeight());
        m_pMapMask->SetBrushes(0, kTipBand);
    }
    const CChartCoordObject& coords = *builder->GetImageCoords();
    const CChartRect view = builder->GetViewChartRect();
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        const CTFRObject* tfr = m_pList->GetTFR(i);
        if (!tfr)
            continue;
        SGroup group;
        for (int s = 0; s < tfr->GetShapeCount(); ++s) {
            const CTFRShapeObject& shape = *tfr->GetShape(s);
            if (group.drawn && shape.GetCode() == "C" && !shape.GetCutOut())
                FlushTipGroup(*tfr, i, group);
            if (shape.GetPointCount() == 0)
                continue;
            // Only a shape near the view counts: no band for one reaching
            // more than a degree beyond it. Across the date line it is met
            // in the view's turn of longitudes.
            const double middle = view.GetCenter().GetLongitude();
            double north = -90;
            double south = 90;
            double east = -1e9;
            double west = 1e9;
            GrowBounds(shape, middle, north, south, east, west);
            if (north <= view.GetNorth() + 1 && south >= view.GetSouth() - 1 && east <= view.GetEast() + 1
                && west >= view.GetWest() - 1)
                AddShape(shape, coords, middle, POINT{0, 0}, group, m_pMapMask.get());
        }
        if (group.drawn)
            FlushTipGroup(*tfr, i, group);
    }
    m_pMapMask.reset();
    m_pHatch.reset();
    m_pOutline.reset();
}

void CBuildTFRLayer::FlushTipGroup(const CTFRObject& tfr, int index, SGroup& group)
{
    CBuildImageBase& builder = *GetOwner();
    const int tip = m_tips && builder.GetTipList() ? builder.GetTipList()->GetSize() : -1;
    if (tip >= 0)
        builder.GetTipList()->Add(new CTipElement(tfr.GetNotice(), index, kTipKind, 0, 0, ""));
    // A circle too far out to be drawn has no label of its own.
    if (group.HasShapes())
        AddLabel(tfr, group.labelLatitude, group.labelLongitude);
    if (m_pMapMask) {
        const SImageRect box = GrownBox(group, m_pHatch->GetWidth(), m_pHatch->GetHeight());
        if (box.Width() > 0 && box.Height() > 0 && tip >= 0) {
            // The band carries tip + 1 so that the first tip (0) is not taken
            // for the clear colour; the tip picture gets the tip itself.
            m_pMapMask->TraceBoundary(*m_pHatch, *m_pOutline, tip + 1, box);
            CGDImage& tips = *builder.GetTipsToDraw();
            for (int y = box.top; y <= std::min(box.bottom, tips.GetHeight() - 1); ++y)
                for (int x = box.left; x <= std::min(box.right, tips.GetWidth() - 1); ++x)
                    if (const int band = m_pOutline->GetPixel(x, y); band != 0)
                        tips.SetPixel(x, y, band - 1);
        }
        ClearWorkingBox(box, m_pMapMask.get());
    }
    group.Empty();
}

void CBuildTFRLayer::AddLabel(const CTFRObject& tfr, double latitude, double longitude) const
{
    CBuildImageBase* builder = GetOwner();
    if (!m_labels || !builder || !builder->GetLabelList() || !builder->GetImageCoords())
        return;
    const std::string text = builder->GetZoomLevel() < kLabelZoom ? "TFR" : tfr.GetNotice();
    const POINT anchor = builder->GetImageCoords()->PointToPixel(CChartPoint(latitude, longitude));
    if (CDrawTextItem* label = builder->GetLabelList()->AddText(false, text, anchor, 1, -1, 10, kColor))
        label->SetSearch(5, 5);
}
