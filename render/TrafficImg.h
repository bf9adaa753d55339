#pragma once
// The traffic picture: the targets of the traffic receiver around own ship,
// each as a symbol by alert level with its relative altitude (and, in the
// full display, bearing and range) and a climb or descent arrow, the label
// boxes kept off each other, own ship and the ring labels. In scope mode the
// picture is heading-up with range rings at 3 and 6 nm and a red cross when
// no data comes; in overlay mode each target gets a small picture of its own
// for the moving map. 0x0A0A0A is every picture's clear colour.

#include "ChartPoint.h"
#include "CoreList.h"
#include "CoreObject.h"
#include "Course.h"
#include "GDImage.h"
#include "PixelTypes.h"
#include "Traffic.h"

#include <memory>
#include <string>

class CChartCoordObject;
class CTrafficList;

// One drawn target (a copy): its centre in the picture and its own 150 x 150 picture.
class CTrafficImgOb : public CCoreObject {
public:
    CTrafficImgOb(const CTraffic& target, std::unique_ptr<CGDImage> image, POINT position)
        : m_target(target), m_pImage(std::move(image)), m_position(position) {}
    POINT GetPosition() const { return m_position; }
    const CTraffic& GetTarget() const { return m_target; }
    const CGDImage& GetImage() const { return *m_pImage; }
    CGDImage& GetImage() { return *m_pImage; }

private:
    CTraffic m_target;
    std::unique_ptr<CGDImage> m_pImage;
    POINT m_position;
};

class CTrafficImg : public CCoreObject {
public:
    static constexpr int kClearColor = 0x0A0A0A;
    static constexpr int kTargetImageSize = 150;
    // No target is drawn closer to own ship than this, in pixels.
    static constexpr int kOwnShipClearance = 70;

    // The picture and its label mask of that size, over the coordinates (not owned).
    CTrafficImg(int width, int height, const CChartCoordObject* coords);
    ~CTrafficImg() override;

    void SetShowOwnShip(int show) { m_showOwnShip = show; }
    int GetShowOwnShip() const { return m_showOwnShip; }
    void SetInverseColors(int inverse) { m_inverseColors = inverse; }
    void SetScopeMode(int scope) { m_scopeMode = scope; }

    // Draws the targets (a copy the caller holds until the picture is
    // redrawn); null when there is no receiver or its data has timed out.
    CGDImage* DrawTraffic(const CChartPoint& ownPosition, const CCourse& ownCourse, const CTrafficList* targets);
    CGDImage* GetImage() { return &m_picture; }
    // The targets of the last drawing that found data.
    int GetTargetCount() const { return m_targets.GetSize(); }
    const CTrafficImgOb& GetTarget(int index) const { return *static_cast<CTrafficImgOb*>(m_targets.GetAt(index)); }
    CTrafficImgOb& GetTarget(int index) { return *static_cast<CTrafficImgOb*>(m_targets.GetAt(index)); }
    int GetLayout(int index) const { return m_layouts[index]; }
    bool ShowsRingLabel(int nm) const { return nm == 3 ? m_show3NmLabel : m_show6NmLabel; }

    // "+12", "-00": the relative altitude in hundreds of feet; "UNK" when the
    // receiver does not know it, which must never read as level with us.
    static std::string AltitudeText(const CTraffic& target);
    POINT GetTargetPixel(const CTraffic& target) const;

private:
    // What the picture reads of the preferences and the GPS at each drawing.
    struct SSettings {
        bool simpleDisplay = true;
        bool magneticDisplay = true;
        // Opacity of the overlay's label blocks, percent.
        int overlayOpacity = 66;
        // The own-ship icon (scope mode), null for none.
        const CGDImage* ownShipIcon = nullptr;
        // A GPS receiver with a valid fix: bearings may be shown relative.
        bool validFix = false;
    };

    void ReadSettings();
    void DeleteTargets();
    void RingBoxes(SImageRect& outer, SImageRect& inner) const;
    void PrepareLabelMask();
    void ChooseLabelLayout(POINT pixel, int index);
    void DrawLabelBackground(CGDImage& image, const CTraffic& target, int layout) const;
    void DrawTargetSymbol(CGDImage& image, const CTraffic& target) const;
    void DrawTargetTexts(CGDImage& image, const CTraffic& target, int layout) const;
    void DrawTrendArrow(CGDImage& image, const CTraffic& target, int layout) const;
    void DrawRangeRings();
    void DrawNoData();
    void DrawShadowedText(CGDImage& image, const std::string& text, SImagePoint at) const;
    int TextColor() const;
    int ShadowColor() const;

    CCoreList m_targets;
    CGDImage m_picture;
    CGDImage m_mask;
    const CChartCoordObject* m_pCoords;
    int m_layouts[3] = {0, 0, 0};
    bool m_show6NmLabel = true;
    bool m_show3NmLabel = true;
    CChartPoint m_ownPosition;
    CCourse m_ownCourse;
    int m_showOwnShip = 0;
    int m_inverseColors = 0;
    int m_scopeMode = 1;
    SSettings m_options;
};
