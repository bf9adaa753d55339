/*
 * Draws the traffic around the own ship, either as a scope with range rings or as an overlay.
 * DrawTraffic stores the own position and course, which the other steps read, and then goes
 * through the targets twice. The first pass reserves room in a mask the size of the picture and
 * picks a label layout for each target; the second draws each target into a small image, merges
 * that into the picture and keeps it with the target's pixel. The picture and the kept targets
 * belong to the object and are replaced by later calls.
 */
#include "TrafficImg.h"

#include "AllPrefs.h"
#include "ChartCoordObject.h"
#include "GreatCircle.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RendererGlobals.h"
#include "TrafficList.h"
#include "TrafficPrefs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

// The first four values are painted into the mask, not the picture. The layout tests tell the
// zones apart by value alone, so they must differ from one another and from kClearColor.
constexpr int kOwnShipZone = 0xFFFFFF;
constexpr int kSixNmLabel = 0x1FF;
constexpr int kThreeNmLabel = 0xFF;
constexpr int kTakenByLabels = 0xFFFF00;
constexpr int kOwnShipRadius = 25;
constexpr int kRingLabelPoints = 16;
constexpr int kTrafficTextPoints = 24;
constexpr int kSymbolOutline = 0x050505;
constexpr int kPaleOutline = 0xFAFAFA;
constexpr int kOverlayBlock = 0x802020;
constexpr int kNoDataRed = 0xFF0000;
// A trend that is neither of these two values is drawn as a down arrow.
constexpr int kLevelTrend = 1;
constexpr int kClimbing = 0;
constexpr const char* kSixNm = " 6 NM ";
constexpr const char* kThreeNm = " 3 NM ";

// std::fmod keeps the sign of its argument, hence the correction: 370 gives 10, and -30 gives 330.
double Wrap360(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

// The candidate label boxes by layout, about the target's pixel.
SImageRect LayoutBox(POINT p, int layout)
{
    // Layout 0 has room for all the texts, 1 for the altitude below and the arrow at the right, 2
    // for the altitude above and the arrow at the left, 3 for the symbol alone. The sides match
    // the blocks of DrawLabelBackground, so both have to change together. About (200, 100), layout
    // 0 spans 125 to 250 across and 40 to 160 down.
    switch (layout) {
    case 0:
        return {p.x - 75, p.y - 60, p.x + 50, p.y + 60};
    case 1:
        return {p.x - 30, p.y - 30, p.x + 50, p.y + 60};
    case 2:
        return {p.x - 50, p.y - 60, p.x + 30, p.y + 30};
    default:
        return {p.x - 30, p.y - 30, p.x + 30, p.y + 30};
    }
}

// A box of that size centred on the point.
SImageRect CentredBox(SImagePoint centre, SImageSize size)
{
    // The far sides are counted from the near ones, so an odd size is not cut by the halving: 25
    // wide about 100 runs from 88 to 113.
    return {centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
            centre.y - size.cy / 2 + size.cy};
}

} // namespace

// The coordinates object is kept by pointer and used without a null test, so it must exist
// whenever DrawTraffic runs.
CTrafficImg::CTrafficImg(int width, int height, const CChartCoordObject* coords)
    : m_picture(width, height), m_mask(width, height), m_pCoords(coords)
{
    m_picture.FillAll(kClearColor);
    m_picture.SetTransparentColor(kClearColor);
    m_mask.FillAll(kClearColor);
}

// A group of preferences that is absent leaves its options at their former values; validFix is
// worked out afresh each time.
void CTrafficImg::ReadSettings()
{
    if (theAllPrefs) {
        if (const CTrafficPrefs* traffic = theAllPrefs->GetTrafficPrefs()) {
            m_options.simpleDisplay = traffic->GetSimpleDisplay() != 0;
            m_options.magneticDisplay = traffic->GetMagneticDisplay() != 0;
        }
        if (const CMovingMapPrefs* map = theAllPrefs->GetMovingMapPrefs()) {
            m_options.overlayOpacity = map->GetInstrumentTrans();
            m_options.ownShipIcon = map->GetIcon().empty() ? nullptr : FindIconImage(map->GetIcon() + ".png");
        }
    }
    m_options.validFix = g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive() && g_pMovingMapCtrl->HasValidFix();
}

CTrafficImg::~CTrafficImg()
{
    DeleteTargets();
}

void CTrafficImg::DeleteTargets()
{
    for (int i = 0; i < m_targets.GetSize(); ++i)
        delete static_cast<CTrafficImgOb*>(m_targets.GetAt(i));
    // Without this the next call would delete the same objects again.
    m_targets.RemoveAll();
}

std::string CTrafficImg::AltitudeText(const CTraffic& target)
{
    if (!target.IsAltitudeKnown())
        return "UNK";
    const int relativeAltitudeFt = target.GetRelativeAltitude();
    char text[16];
    // Hundreds of feet, cut towards zero, with the sign taken before the division: 1250 gives +12,
    // and -50 gives -00.
    std::snprintf(text, sizeof text, "%s%02i", relativeAltitudeFt < 0 ? "-" : "+", std::abs(relativeAltitudeFt / 100));
    return text;
}

// The bearing is magnetic, so the own ship's true course less its magnetic course is added to make
// it true. With courses 2 and 358 that difference is -356, and a bearing of 90 wraps to 94. In
// scope mode the true course is then taken off, which puts the own ship's heading at the top.
POINT CTrafficImg::GetTargetPixel(const CTraffic& target) const
{
    const POINT own = m_pCoords->PointToPixel(m_ownPosition);
    const double variation =
        m_ownCourse.GetValue(CCourse::TrueCourse) - m_ownCourse.GetValue(CCourse::MagneticCourse);
    double direction = Wrap360(target.GetBearing() + variation);
    if (m_scopeMode)
        direction = Wrap360(direction - m_ownCourse.GetValue(CCourse::TrueCourse));
    POINT p = m_pCoords->PointToPixel(GreatCircleDestination(m_ownPosition, direction, target.GetRange()));
    // A target too close is moved out to kOwnShipClearance pixels. The direction is used rather
    // than the pixel offset, which is zero when both share a pixel; cosine is subtracted because y
    // grows downwards.
    if (std::hypot(p.x - own.x, p.y - own.y) < kOwnShipClearance) {
        const double theta = direction * std::numbers::pi / 180;
        p = {own.x + static_cast<int>(kOwnShipClearance * std::sin(theta)),
             own.y - static_cast<int>(kOwnShipClearance * std::cos(theta))};
    }
    return p;
}

void CTrafficImg::RingBoxes(SImageRect& outer, SImageRect& inner) const
{
    const POINT own = m_pCoords->PointToPixel(m_ownPosition);
    const POINT north = m_pCoords->PointToPixel(GreatCircleDestination(m_ownPosition, 0, 6));
    // The radius is the pixel distance to a point 6 NM due north, so north has to be up in the
    // coordinates object. With r = 120 the outer box is 240 wide, a quarter of it is 60, and the
    // inner ring gets radius 60, that is 3 NM.
    const int r = own.y - north.y;
    outer = {own.x - r, own.y - r, own.x + r, own.y + r};
    const int dx = (outer.right - outer.left) / 4;
    const int dy = (outer.bottom - outer.top) / 4;
    inner = {outer.left + dx, outer.top + dy, outer.right - dx, outer.bottom - dy};
}

// Needs a cleared mask, and has to run before the first ChooseLabelLayout. The label boxes are
// computed as in DrawRangeRings, from the same text size and centre, so they cover the labels
// exactly; a change to one belongs in both.
void CTrafficImg::PrepareLabelMask()
{
    const POINT own = m_pCoords->PointToPixel(m_ownPosition);
    m_mask.FillCircle(own.x, own.y, kOwnShipRadius, kOwnShipZone);
    SImageRect outer;
    SImageRect inner;
    RingBoxes(outer, inner);
    const SImageRect six =
        CentredBox({own.x, outer.top}, m_picture.GetTextExtent(kSixNm, kRingLabelPoints, false));
    m_mask.DrawRectangle(six, kSixNmLabel, true);
    const SImageRect three =
        CentredBox({own.x, inner.top}, m_picture.GetTextExtent(kThreeNm, kRingLabelPoints, false));
    m_mask.DrawRectangle(three, kThreeNmLabel, true);
}

// Tries the layouts from the roomiest down and takes the first whose box is free; layout 3 is the
// fallback and is not tested. Layout 2 may reach into the own ship's zone, but not into another
// target's box.
void CTrafficImg::ChooseLabelLayout(POINT pixel, int index)
{
    int layout = 0;
    for (; layout < 3; ++layout) {
        const SImageRect box = LayoutBox(pixel, layout);
        const bool ownShipTested = layout < 2;
        if (!m_mask.RectContainsColor(box, kTakenByLabels)
            && !(ownShipTested && m_mask.RectContainsColor(box, kOwnShipZone)))
            break;
    }
    const SImageRect box = LayoutBox(pixel, layout);
    // Both tests come before the box is painted, which would overwrite the very colours they look
    // for.
    if (m_mask.RectContainsColor(box, kThreeNmLabel))
        m_show3NmLabel = false;
    if (m_mask.RectContainsColor(box, kSixNmLabel))
        m_show6NmLabel = false;
    m_mask.DrawRectangle(box, kTakenByLabels, true);
    // Only the first three targets keep their layout; DrawTraffic draws the others with layout 3.
    if (index >= 0 && index < 3)
        m_layouts[index] = layout;
}

// The result points to a member: the caller must not delete it, and the next call paints over it.
CGDImage* CTrafficImg::DrawTraffic(const CChartPoint& ownPosition, const CCourse& ownCourse,
                                   const CTrafficList* targets)
{
    ReadSettings();
    m_ownPosition = ownPosition;
    m_ownCourse = ownCourse;
    m_picture.FillAll(kClearColor);
    m_mask.FillAll(kClearColor);
    if (m_scopeMode)
        DrawRangeRings();
    // A null list means no data and gets the cross in scope mode; an empty list gets none.
    if (!targets) {
        if (m_scopeMode)
            DrawNoData();
        return &m_picture;
    }
    DeleteTargets();
    PrepareLabelMask();
    m_layouts[0] = m_layouts[1] = m_layouts[2] = 0;
    m_show3NmLabel = m_show6NmLabel = true;
    // List order decides who gets room: earlier targets reserve their boxes first, so later ones
    // fall back to smaller layouts.
    const int count = targets->GetCount();
    for (int i = 0; i < count; ++i)
        ChooseLabelLayout(GetTargetPixel(*targets->GetAt(i)), i);
    // The first target ends on top.
    for (int i = count - 1; i >= 0; --i) {
        const CTraffic& target = *targets->GetAt(i);
        const POINT p = GetTargetPixel(target);
        const int layout = i < 3 ? m_layouts[i] : 3;
        auto image = std::make_unique<CGDImage>(kTargetImageSize, kTargetImageSize);
        image->FillAll(kClearColor);
        image->SetTransparentColor(kClearColor);
        DrawLabelBackground(*image, target, layout);
        DrawTargetSymbol(*image, target);
        DrawTargetTexts(*image, target, layout);
        DrawTrendArrow(*image, target, layout);
        m_picture.MergeImage(*image, 100, p.x - kTargetImageSize / 2, p.y - kTargetImageSize / 2);
        // The image has to be merged before this line, which gives it away to the new object.
        m_targets.Add(new CTrafficImgOb(target, std::move(image), p));
    }
    return &m_picture;
}

void CTrafficImg::DrawLabelBackground(CGDImage& image, const CTraffic& target, int layout) const
{
    const int color = m_scopeMode ? (m_inverseColors ? 0x000000 : 0xFFFFFF) : kOverlayBlock;
    const int percent = m_scopeMode ? 100 : m_options.overlayOpacity;
    // With the simple display the bearing and range are not written, so layout 0 gets the same
    // blocks as layout 1.
    const bool full = layout == 0 && !m_options.simpleDisplay;
    const bool trend = target.GetVerticalTrend() != kLevelTrend;
    // Positions count from pixel 75 of the image: the block at -30, 60 wide, covers 45 to 104. The
    // blocks touch without overlapping, so a translucent overlay has the same strength throughout.
    const auto block = [&](int x, int y, int width, int height) {
        CGDImage piece(width, height);
        piece.FillAll(color);
        image.MergeImage(piece, percent, 75 + x, 75 + y);
    };
    block(-30, -30, 60, 60);
    if (layout == 0 || layout == 1)
        block(-30, 30, 60, 30);
    if (layout == 2 || full)
        block(-30, -60, 60, 30);
    if (full)
        block(-75, -18, 45, 35);
    if ((layout == 0 || layout == 1) && trend)
        block(30, -30, 20, 60);
    if (layout == 2 && trend)
        block(-50, -30, 20, 60);
}

// Level 2 is a filled disc with a dark ring. The others are diamonds, with a dark outline at level
// 1 and a pale one otherwise.
void CTrafficImg::DrawTargetSymbol(CGDImage& image, const CTraffic& target) const
{
    constexpr int c = kTargetImageSize / 2;
    const int fill = static_cast<int>(target.GetColor(0, false));
    image.SetThickness(2);
    if (target.GetAlertLevel() == 2) {
        image.FillCircle(c, c, 25, fill);
        image.DrawArc(c, c, 50, 50, 0, 360, kSymbolOutline);
    } else {
        const int outline = target.GetAlertLevel() == 1 ? kSymbolOutline : kPaleOutline;
        image.FillCircle(c, c, 15, fill);
        const SImagePoint diamond[] = {{c, c - 25}, {c + 25, c}, {c, c + 25}, {c - 25, c}};
        image.DrawPolygon(diamond, 4, outline);
        // Spreads the fill from the centre to the diamond's sides. The outline has to be closed
        // and of another colour than the fill to stop it.
        image.FillToBorder({c, c}, outline, fill);
    }
    image.SetThickness(1);
}

// Black only on the white blocks of a scope in normal colours; the black blocks of an inverse
// scope and the overlay's blocks take white.
int CTrafficImg::TextColor() const
{
    return m_scopeMode && !m_inverseColors ? 0x000000 : 0xFFFFFF;
}

int CTrafficImg::ShadowColor() const
{
    return TextColor() == 0 ? 0xFFFFFF : 0x000000;
}

void CTrafficImg::DrawShadowedText(CGDImage& image, const std::string& text, SImagePoint at) const
{
    // The shadow lies one pixel to the right and is drawn first, so that the text covers it.
    image.DrawText(text, {at.x + 1, at.y}, ShadowColor(), kTrafficTextPoints, false, -1);
    image.DrawText(text, at, TextColor(), kTrafficTextPoints, false, -1);
}

void CTrafficImg::DrawTargetTexts(CGDImage& image, const CTraffic& target, int layout) const
{
    constexpr int c = kTargetImageSize / 2;
    if (layout == 3)
        return;
    const std::string altitude = AltitudeText(target);
    const SImageSize a = image.GetTextExtent(altitude, kTrafficTextPoints, false);
    // The text's own height is taken off above the symbol, so that its lower edge meets the symbol
    // block at c - 30.
    DrawShadowedText(image, altitude, layout == 2 ? SImagePoint{c - a.cx / 2, c - 30 - a.cy}
                                                  : SImagePoint{c - a.cx / 2, c + 30});
    if (layout != 0 || m_options.simpleDisplay)
        return;
    double bearing = target.GetBearing();
    // With a valid fix and no magnetic display the number is relative to the own course: bearing
    // 90 on magnetic course 120 shows 330. Otherwise the magnetic bearing stays.
    if (m_options.validFix && !m_options.magneticDisplay)
        bearing = Wrap360(bearing - m_ownCourse.GetValue(CCourse::MagneticCourse));
    char text[32];
    // B0 is the degree sign as a single Latin-1 byte, not UTF-8.
    std::snprintf(text, sizeof text, "%.0f\xB0", bearing);
    const SImageSize b = image.GetTextExtent(text, kTrafficTextPoints, false);
    DrawShadowedText(image, text, {c + 2 - b.cx / 2, c - 30 - b.cy});
    std::snprintf(text, sizeof text, "%.1f", target.GetRange());
    const SImageSize r = image.GetTextExtent(text, kTrafficTextPoints, false);
    DrawShadowedText(image, text, {c - 25 - r.cx, c + r.cy / 2 - 27});
}

void CTrafficImg::DrawTrendArrow(CGDImage& image, const CTraffic& target, int layout) const
{
    if (target.GetVerticalTrend() == kLevelTrend || layout == 3)
        return;
    constexpr int c = kTargetImageSize / 2;
    // Places the arrow on the trend block that DrawLabelBackground painted for the layout.
    const SImagePoint a = layout == 2 ? SImagePoint{c - 48, c - 27} : SImagePoint{c + 30, c - 27};
    struct SLine {
        int x1, y1, x2, y2;
    };
    // Each table holds a shaft, two slanted sides and the base of the head, relative to the
    // arrow's corner. The shadows are the main lines moved one pixel to the right.
    static constexpr SLine kUpShadow[] = {{8, 10, 8, 50}, {8, 0, 0, 10}, {8, 0, 15, 10}, {1, 10, 15, 10}};
    static constexpr SLine kUpMain[] = {{7, 10, 7, 50}, {7, 0, 0, 10}, {7, 0, 14, 10}, {0, 10, 14, 10}};
    static constexpr SLine kDownShadow[] = {{8, 0, 8, 40}, {8, 50, 1, 40}, {8, 50, 15, 40}, {1, 40, 15, 40}};
    static constexpr SLine kDownMain[] = {{7, 0, 7, 40}, {7, 50, 0, 40}, {7, 50, 14, 40}, {0, 40, 14, 40}};
    const bool up = target.GetVerticalTrend() == kClimbing;
    image.SetThickness(3);
    for (const SLine& line : up ? kUpShadow : kDownShadow)
        image.DrawLine(a.x + line.x1, a.y + line.y1, a.x + line.x2, a.y + line.y2, ShadowColor());
    for (const SLine& line : up ? kUpMain : kDownMain)
        image.DrawLine(a.x + line.x1, a.y + line.y1, a.x + line.x2, a.y + line.y2, TextColor());
    image.SetThickness(1);
    // The seed lies inside the head: an up arrow's spans y 0 to 10, a down arrow's 40 to 50. It
    // comes after the main lines, whose colour is the border that holds the fill.
    image.FillToBorder({a.x + 7, a.y + (up ? 5 : 45)}, TextColor(), TextColor());
}

void CTrafficImg::DrawRangeRings()
{
    const POINT own = m_pCoords->PointToPixel(m_ownPosition);
    SImageRect outer;
    SImageRect inner;
    RingBoxes(outer, inner);
    const int ring = m_inverseColors ? 0xF0F0F0 : 0x0F0F0F;
    const int labelBackground = m_inverseColors ? 0x0F0F0F : 0xF0F0F0;
    m_picture.SetThickness(2);
    for (const SImageRect& box : {outer, inner})
        m_picture.DrawArc((box.left + box.right) / 2, (box.top + box.bottom) / 2, box.right - box.left,
                          box.bottom - box.top, 0, 360, ring);
    // The four lines run only between the rings, which leaves the middle free for the own ship.
    m_picture.DrawLine(own.x, outer.top, own.x, inner.top, ring);
    m_picture.DrawLine(own.x, inner.bottom, own.x, outer.bottom, ring);
    m_picture.DrawLine(outer.left, own.y, inner.left, own.y, ring);
    m_picture.DrawLine(inner.right, own.y, outer.right, own.y, ring);
    m_picture.SetThickness(1);
    // Drawn after the rings and lines, with a background colour, so the text stays readable where
    // it crosses them.
    const auto label = [&](const char* text, int top) {
        const SImageRect box = CentredBox({own.x, top}, m_picture.GetTextExtent(text, kRingLabelPoints, false));
        m_picture.DrawText(text, {box.left, box.top}, ring, kRingLabelPoints, false, labelBackground);
    };
    if (m_show3NmLabel)
        label(kThreeNm, inner.top);
    if (m_show6NmLabel)
        label(kSixNm, outer.top);
    if (m_showOwnShip && m_options.ownShipIcon) {
        CGDImage icon;
        // The transparent colour is set on a copy, which leaves the icon held in the options
        // unchanged.
        icon.CopyFrom(*m_options.ownShipIcon);
        icon.SetTransparentColor(0xFFFFFF);
        m_picture.MergeImage(icon, 100, own.x - icon.GetWidth() / 2, own.y - icon.GetHeight() / 2);
    }
}

void CTrafficImg::DrawNoData()
{
    SImageRect outer;
    SImageRect inner;
    RingBoxes(outer, inner);
    m_picture.SetThickness(3);
    // The cross joins the corners of the outer ring's box, so its ends reach beyond the ring.
    m_picture.DrawLine(outer.left, outer.top, outer.right, outer.bottom, kNoDataRed);
    m_picture.DrawLine(outer.right, outer.top, outer.left, outer.bottom, kNoDataRed);
    m_picture.SetThickness(1);
}
