#pragma once
// The map layer of the temporary flight restrictions. The picture pass draws
// every restriction that has no picture yet into a 256 x 256 raster of its
// own (a red outline and a band of red hatching along the inside of its
// boundary) that the frames lay over the map; the map pass marks a band
// along the inside of each boundary in the builder's tip-index picture, so
// the pointer there finds the restriction's tip and labels each group once.
// A circle that follows a drawn group starts a group of its own; lines,
// arcs and cut-outs join the current one.

#include "BaseLayer.h"
#include "ChartCoordObject.h"
#include "ImageGeometry.h"

#include <functional>
#include <memory>

class CChartPoint;
class CGDImage;
class CTFRBoundaryImage;
class CTFRList;
class CTFRObject;
class CTFRShapeObject;

class CBuildTFRLayer : public CBaseLayer {
public:
    static constexpr int kRasterSize = 256;
    static constexpr int kTipKind = 101;
    static constexpr int kColor = 0xFF0000;

    CBuildTFRLayer();
    explicit CBuildTFRLayer(CTFRList* list);
    ~CBuildTFRLayer() override;

    void SetTFRList(CTFRList* list) { m_pList = list; }
    // Draws the application's current set, which may be replaced while the
    // build runs: taken by each pass, held meanwhile.
    void UseCurrentSet() { m_currentSet = true; }
    void SetDisplayFlags(int show, int labels)
    {
        m_show = show;
        m_labels = labels;
    }
    void SetShowTips(int tips) { m_tips = tips; }

    // With show on: the picture pass, then, given an image, the map pass.
    void Draw(CGDImage* image, int flag) override;
    void RenderTFRImages();
    void DrawTipAreas(const CGDImage& image);

private:
    struct SGroup;

    // Projects a shape, its longitudes within half a turn of the reference,
    // into the group and, given a mask, fills it there.
    void AddShape(const CTFRShapeObject& shape, const CChartCoordObject& coords, double referenceLongitude,
                  POINT offset, SGroup& group, CTFRBoundaryImage* mask) const;
    // The group box grown by 3 pixels and kept 1 pixel off the image's edges.
    static SImageRect GrownBox(const SGroup& group, int width, int height);
    void FlushImageGroup(CGDImage& raster, SGroup& group);
    void FlushTipGroup(const CTFRObject& tfr, int index, SGroup& group);
    void AddLabel(const CTFRObject& tfr, double latitude, double longitude) const;
    void ClearWorkingBox(const SImageRect& box, CGDImage* mask);
    // The picture pass under the frame compositor's lock, as frames read
    // the pictures under it.
    void RenderImagesLocked();
    // Runs a pass on the layer's list, or on the current set while holding it.
    void WithList(const std::function<void()>& pass);

    CTFRList* m_pList = nullptr;
    int m_show = 0;
    int m_labels = 0;
    int m_tips = 1;
    bool m_currentSet = false;
    std::unique_ptr<CTFRBoundaryImage> m_pAreaMask;
    std::unique_ptr<CTFRBoundaryImage> m_pMapMask;
    std::unique_ptr<CGDImage> m_pHatch;
    std::unique_ptr<CGDImage> m_pOutline;
    CChartCoordObject m_tfrCoords;
};
