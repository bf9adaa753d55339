/*
 * Draws one frame's flight instruments over a finished map. DrawInstruments reads the settings
 * once, packs them with the frame's inputs into an SOverlay and passes that to one drawing method
 * after another, later ones landing on top of earlier ones. Boxes, tapes and the scale bar are
 * painted as CGDImage pictures and then placed on the window through CFinalDraw, while the arc and
 * its ticks are drawn there directly. Text is measured first, because box sizes and alignment
 * follow from its width. The climb rate is shared by all instances; the kept pictures and tapes
 * belong to each one.
 */
#include "BuildImageNextInfo.h"

#include "AllPrefs.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ClimbRate.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "GLTexture.h"
#include "GreatCircle.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentCompassTape.h"
#include "InstrumentOverlayTexts.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTapeOfLength.h"
#include "InstrumentVerticalTape.h"
#include "MagVarSource.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "OGLImage.h"
#include "OpenGLColor.h"
#include "RendererGlobals.h"
#include "RgbColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The compass tape's distance from the window's top.
constexpr int kCompassTop = 8;
// The speed tape's distance from the window's left side.
constexpr int kSideTapeLeft = 8;
constexpr int kBoxFill = 0x202080;
constexpr int kTagFill = 0x802020;
// The scale bar's shadows: black, but not the picture's clear 0.
constexpr int kShadow = 0x010101;
constexpr int kArcRadius = 200;
constexpr int kScaleWidth = 250;
constexpr int kScaleHeight = 40;
// The scale bar's ends on its picture.
constexpr int kScaleLeft = 20;
// 250 - 20 = 230, so the bar is 210 pixels long; DrawScaleBar measures the map between the same
// two x values.
constexpr int kScaleRight = kScaleWidth - 20;
// The bar needs a map of at least this zoom level to measure on.
constexpr int kScaleMinZoom = 4;

// The vertical speed every map window's overlay shows: one fix enters once,
// whichever window draws it first. The latest rate counts alone.
CClimbRate& SharedClimbRate()
{
    // Built on the first call and kept until the program ends, so its history outlives any single
    // overlay.
    static CClimbRate rate(1);
    return rate;
}

std::string WholeNumber(double value)
{
    // Rounds to the nearest whole number instead of cutting the fraction: 1234.6 becomes "1235".
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

// The inputs of one frame, passed to each drawing method. It owns nothing and lives on
// DrawInstruments' stack, so no method may keep a reference to it.
struct CBuildImageNextInfo::SOverlay {
    CFinalDraw& gl;
    CBuildImageBase& builder;
    POINT origin;
    double mapAngleDeg;
    const CEntireRouteList* trip;
    const CMovingMapPrefs& prefs;
    // Null while no receiver is active.
    CMovingMapCtrl* gps;
    int width;
    int height;
    // The boxes' alpha (0 to 255) and the pictures' opacity (percent).
    int alpha;
    int opacity;
};

// The box pictures get a fixed size once and are repainted in place. The tapes are not made here,
// because their length depends on the window, which is known only when a frame is drawn.
CBuildImageNextInfo::CBuildImageNextInfo()
    : m_pScaleImage(std::make_unique<CGDImage>(kScaleWidth, kScaleHeight)),
      m_pMeasure(std::make_unique<CGDImage>(10, 10)),
      m_pAltitudeBox(std::make_unique<CGDImage>(256, 64)),
      m_pSpeedBox(std::make_unique<CGDImage>(256, 128)),
      m_pNextPointBox(std::make_unique<CGDImage>(128, 128)),
      m_pNextStopBox(std::make_unique<CGDImage>(128, 128))
{
}

// Defined here, where the tape and picture classes are complete: the header only declares them,
// and unique_ptr needs the full type to delete its object.
CBuildImageNextInfo::~CBuildImageNextInfo() = default;

void CBuildImageNextInfo::DrawInstruments(CFinalDraw& gl, CBuildImageBase& builder, POINT origin,
                                          double mapAngleDeg, const CEntireRouteList* trip)
{
    const CMovingMapPrefs* prefs = theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
    if (!prefs)
        return;
    // An inactive receiver counts as none. The methods that read overlay.gps do so without a
    // check, so they may be called only inside the block below.
    CMovingMapCtrl* gps = g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive() ? g_pMovingMapCtrl : nullptr;
    const int opacity = prefs->GetInstrumentTrans();
    // Percent to byte, with the fraction dropped: 50 gives 127. The clamp keeps a setting outside
    // 0 to 100 from leaving the byte range.
    const int alpha = std::clamp(static_cast<int>(opacity * 2.55), 0, 255);
    // Filled by position, so the values must follow the order of the fields in SOverlay.
    const SOverlay overlay{gl, builder, origin, mapAngleDeg, trip, *prefs,
                           gps, gl.GetWidth(), gl.GetHeight(), alpha, opacity};
    if (gps) {
        const int type = prefs->GetInstrumentType();
        // Type 1 is the boxes and type 2 the tapes; with another value neither appears, but the
        // compass arc and the scale bar still can.
        if (type == 1) {
            DrawAltitudeBox(overlay);
            DrawSpeedBox(overlay);
        }
        const bool legBoxes = type == 1 || (type == 2 && prefs->GetInstrumentShowNextDest() == 1);
        // DrawLegBox dereferences the trip, so a null or empty one has to be stopped here.
        if (legBoxes && trip && trip->GetWaypointCount() > 0) {
            DrawLegBox(overlay, false);
            DrawLegBox(overlay, true);
        }
        if (type == 2)
            DrawTapes(overlay);
        DrawCompassArc(overlay);
    }
    // Outside the receiver's block: the scale bar depends on the map alone.
    if (prefs->GetShowMapScale() == 1)
        DrawScaleBar(overlay);
}

POINT CBuildImageNextInfo::NoticeCorner()
{
    // The same conditions under which DrawInstruments reaches DrawTapes; a change to one must be
    // made in the other, or notices end up under the tapes or away from a free corner.
    const CMovingMapPrefs* prefs = theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
    const bool tapes = prefs && prefs->GetInstrumentType() == 2 && g_pMovingMapCtrl
                       && g_pMovingMapCtrl->IsDeviceActive();
    if (!tapes)
        return {0, 0};
    return {kSideTapeLeft + kSideTapeThickness, kCompassTop + kCompassThickness};
}

// Only measures: nothing is painted on m_pMeasure, so its small size doesn't limit the text.
int CBuildImageNextInfo::TextWidth(const std::string& text, int points, bool bold)
{
    return m_pMeasure->GetTextExtent(text, points, bold).cx;
}

void CBuildImageNextInfo::ShowBox(const SOverlay& overlay, const CGDImage& picture, const RECT& box, bool valid)
{
    COGLImage image(picture, false, 0);
    // The rectangle is the box moved to the picture's origin. It has to be set before the flip,
    // which moves the picture's first rows to the other end; OpenGL takes a texture's first row as
    // the bottom one.
    image.SetAlphaInRect({0, 0, box.right - box.left, box.bottom - box.top}, overlay.alpha);
    image.FlipVertical();
    CGLTexture texture;
    texture.LoadImage(image);
    // Drawn at the picture's full size, not the box's, so that one picture pixel covers one window
    // pixel and the text isn't stretched.
    overlay.gl.DrawTexturedRect(texture,
                                {box.left, box.top, box.left + picture.GetWidth(), box.top + picture.GetHeight()});
    if (valid)
        return;
    // A COLORREF holds red in its lowest byte, so 255 is pure red.
    const COpenGLColor red = COpenGLColor::OfColorRef(255);
    const POINT falling[] = {{box.left, box.top}, {box.right, box.bottom}};
    const POINT rising[] = {{box.right, box.top}, {box.left, box.bottom}};
    overlay.gl.DrawLineStrip(falling, 2, red, 3);
    overlay.gl.DrawLineStrip(rising, 2, red, 3);
}

void CBuildImageNextInfo::DrawAltitudeBox(const SOverlay& overlay)
{
    const std::string text = WholeNumber(overlay.gps->GetAltitude().GetValue(CElevation::Feet));
    const int textWidth = TextWidth(text, 28);
    CGDImage& picture = *m_pAltitudeBox;
    picture.FillAll(kBoxFill);
    picture.DrawText(text, {2, 1}, kWhite, 28, false, -1);
    picture.DrawText("ft", {textWidth + 8, 1}, kWhite, 14, false, -1);
    // The box is 25 pixels wider than the number, which leaves room for the unit. With a number 60
    // wide it runs from 45 to 130, and "ft" starts at 68 on the picture.
    ShowBox(overlay, picture, {45, 9, textWidth + 70, 40}, overlay.gps->HasAltitude());
}

void CBuildImageNextInfo::DrawSpeedBox(const SOverlay& overlay)
{
    const double speed = overlay.gps->GetSpeed().GetValue(CSpeed::Knots);
    const CCourse course = overlay.gps->GetCourse();
    const double magnetic = course.GetValue(CCourse::MagneticCourse);
    // Compared exactly, so any change of either value repaints both rows. The box's width is kept
    // along with the picture, because ShowBox needs it on frames that skip the repaint too.
    if (speed != m_lastSpeed || magnetic != m_lastCourse) {
        const std::string text = WholeNumber(speed);
        const int textWidth = TextWidth(text, 28);
        m_speedBoxWidth = std::max(textWidth, 60) + 30;
        // The used width of the picture, equal to the width of the box shown below. A number 40
        // wide gives a box width of 60 + 30 = 90 and a right edge of 100: the number covers 24 to
        // 64 and "kts" starts at 69.
        const int right = m_speedBoxWidth + 10;
        CGDImage& picture = *m_pSpeedBox;
        picture.FillAll(kBoxFill);
        picture.DrawText(text, {right - textWidth - 36, 0}, kWhite, 28, false, -1);
        picture.DrawText("kts", {right - 31, 0}, kWhite, 14, false, -1);
        picture.DrawText(course.Format(CCourse::MagneticCourse), {16, 33}, kWhite, 26, false, -1);
        m_lastSpeed = speed;
        m_lastCourse = magnetic;
    }
    const int w = overlay.width;
    ShowBox(overlay, *m_pSpeedBox, {w - m_speedBoxWidth - 20, 9, w - 10, 71}, overlay.gps->HasAltitude());
}

// Fits the box to the widest of three rows and aligns the rows at their right ends. Needs a trip
// and a receiver, both checked by DrawInstruments.
void CBuildImageNextInfo::DrawLegBox(const SOverlay& overlay, bool nextStop)
{
    const CEntireRouteList& trip = *overlay.trip;
    const std::array<std::string, 3> rows = LegBoxRows(trip, overlay.gps->GetSpeed(), nextStop);
    int widths[3];
    for (int i = 0; i < 3; ++i)
        widths[i] = TextWidth(rows[i], 20);
    const int m = *std::max_element(widths, widths + 3);
    const int w = overlay.width;
    const int h = overlay.height;
    // Either box is 4 pixels wider than the widest row. With m = 100 the next-point box spans 6 to
    // 110 and the next-stop box w - 110 to w - 6.
    const RECT box = nextStop ? RECT{w - m - 10, h - 76, w - 6, h - 4} : RECT{6, h - 76, m + 10, h - 4};
    // Where the rows end, on the picture.
    const int textRight = nextStop ? box.right - box.left : m;
    CGDImage& picture = nextStop ? *m_pNextStopBox : *m_pNextPointBox;
    picture.FillAll(kBoxFill);
    for (int i = 0; i < 3; ++i)
        picture.DrawText(rows[i], {textRight - widths[i], 25 * i}, kWhite, 20, false, -1);
    ShowBox(overlay, picture, box, overlay.gps->HasValidFix());
    // The tag stands beside the next-point box alone, and only while the trip does not sequence by
    // itself.
    if (!nextStop && trip.GetAutoSequencing() == 0)
        DrawHoldTag(overlay, m);
}

// Stacks the letters of HOLD in a narrow upright tag. boxRight is the width of the widest row, not
// the box's edge, which lies 10 pixels further right.
void CBuildImageNextInfo::DrawHoldTag(const SOverlay& overlay, int boxRight)
{
    const int width = TextWidth("O", 14) + 4;
    CGDImage tag(width, 72);
    tag.FillAll(kTagFill);
    const struct {
        const char* letter;
        SImagePoint at;
    } letters[] = {{"H", {4, 2}}, {"O", {3, 19}}, {"L", {5, 36}}, {"D", {4, 53}}};
    for (const auto& letter : letters)
        tag.DrawText(letter.letter, letter.at, kWhite, 14, true, -1);
    // The position is the tag's centre. The 8 and the 2 make up those 10 pixels, so the tag starts
    // where the box ends, and with 72 pixels around height - 40 it is as tall as the box.
    overlay.gl.DrawImageRotated({boxRight + 8 + width / 2 + 2, overlay.height - 76 + 36}, tag, 0, overlay.opacity);
}

void CBuildImageNextInfo::DrawTapes(const SOverlay& overlay)
{
    const int w = overlay.width;
    const int h = overlay.height;
    CMovingMapCtrl& gps = *overlay.gps;
    const int opacity = overlay.opacity;
    // Speed and course come with a fix, the altitude (and the vertical speed
    // measured from it) with a three-dimensional one; a tape without its
    // value reads dashes, not the receiver's zero.
    const bool fix = gps.HasValidFix();
    const bool altitudeKnown = fix && gps.HasAltitude();

    // Divided before multiplying, so the length is an even number of pixels: a window 600 high
    // gives 400.
    auto& speedTape = TapeOfLength(m_pSpeedTape, h / 3 * 2, kSideTapeThickness);
    CGDImage& speed = *(fix ? speedTape.DrawTape(gps.GetSpeed().GetValue(CSpeed::Knots)) : speedTape.DrawNoValue());
    overlay.gl.DrawImageRotated({speed.GetWidth() / 2 + kSideTapeLeft, h / 2}, speed, 0, opacity);

    const double feet = gps.GetAltitude().GetValue(CElevation::Feet);
    // Has to come before GetRate below, so that the tape shows a rate with this fix in it. It is
    // called without an altitude too, with the flag saying so.
    SharedClimbRate().AddFix(gps.GetTime(), feet, gps.HasAltitude());
    // The altitude and vertical-speed tapes share one column, two parts to one: 400 is split into
    // 266 and 133.
    const int column = h / 3 * 2;
    auto& altitudeTape = TapeOfLength(m_pAltitudeTape, column / 3 * 2, kSideTapeThickness);
    auto& verticalTape = TapeOfLength(m_pVerticalTape, column / 3, kSideTapeThickness);
    CGDImage& altitude =
        *(altitudeKnown ? altitudeTape.DrawTape(static_cast<int>(feet)) : altitudeTape.DrawNoValue());
    CGDImage& vertical =
        *(altitudeKnown ? verticalTape.DrawTape(SharedClimbRate().GetRate()) : verticalTape.DrawNoValue());
    const int x = w - altitude.GetWidth() / 2 - 8;
    overlay.gl.DrawImageRotated({x, h / 2 - h / 8}, altitude, 0, opacity);
    // Half of each picture's height below the altitude tape's centre, so the two tapes touch
    // whatever their heights are.
    overlay.gl.DrawImageRotated({x, h / 2 + altitude.GetHeight() / 2 + vertical.GetHeight() / 2 - h / 8}, vertical,
                                0, opacity);

    auto& compassTape = TapeOfLength(m_pCompassTape, w / 3 * 2, kCompassThickness);
    CGDImage& compass = *(fix ? compassTape.DrawTape(gps.GetCourse().GetValue(CCourse::MagneticCourse))
                              : compassTape.DrawNoValue());
    overlay.gl.DrawImageRotated({w / 2, compass.GetHeight() / 2 + kCompassTop}, compass, 0, opacity);
}

void CBuildImageNextInfo::DrawCompassArc(const SOverlay& overlay)
{
    if (overlay.prefs.GetShowCompassArc() != 1 || !theAllPrefs || theAllPrefs->GetOrientation() != 1)
        return;
    const CChartPoint position = overlay.gps->GetPosition();
    // A pixel of the builder's picture; taking off the origin makes it a window pixel, which is
    // then turned as the map is, so the arc stays centred on the aircraft.
    const POINT pixel = overlay.builder.PointToPixel(position);
    // The map is drawn turned about the window's middle.
    const POINT a = COpenGLOb::RotatePoint({overlay.width / 2, overlay.height / 2},
                                           {pixel.x - overlay.origin.x, pixel.y - overlay.origin.y},
                                           overlay.mapAngleDeg);
    // Whole degrees, so the arc's labels move in steps of one degree.
    const int reference = static_cast<int>(-overlay.mapAngleDeg) + GetNearestMagVar(position);
    const COpenGLColor black = COpenGLColor::OfRgb(0);
    const COpenGLColor white = COpenGLColor::OfRgb(kWhite);
    // The point at an angle and radius from the aircraft. Window y grows downwards, so 180 is
    // left, 270 straight up and 360 right: along(270, 200) is 200 pixels above the aircraft.
    const auto along = [a](int degrees, int radius) {
        const double r = degrees * std::numbers::pi / 180;
        return POINT{a.x + static_cast<int>(std::lround(radius * std::cos(r))),
                     a.y + static_cast<int>(std::lround(radius * std::sin(r)))};
    };
    for (int m = 160; m < 360; ++m) {
        const int value = ArcLabelValue(m, reference);
        // Marks stand on tens of the compass value, not of the screen angle, and only from 201 to
        // 339, strictly inside the ends of the arc.
        if (value % 10 != 0 || m <= 200 || m >= 340)
            continue;
        const bool major = value % 30 == 0;
        // Ticks point inwards from the arc, 17 pixels long at every 30 degrees and 7 at the other
        // tens.
        const POINT tick[] = {along(m, 197), along(m, major ? 180 : 190)};
        // White edged in black, as the arc itself: read over a black map
        // and over a light chart alike.
        overlay.gl.DrawLineStrip(tick, 2, black, (major ? 3 : 2) + 2);
        overlay.gl.DrawLineStrip(tick, 2, white, major ? 3 : 2);
        if (!major)
            continue;
        // One slot for each ten degrees, so 330 uses slot 33. The value must stay below 360, as
        // the array ends at slot 35.
        std::unique_ptr<CGDImage>& label = m_arcLabels[value / 10];
        if (!label) {
            const std::string text = ArcLabelText(value);
            const SImageSize size = m_pMeasure->GetTextExtent(text, 18, true);
            label = std::make_unique<CGDImage>(std::max(size.cx, 1), std::max(size.cy, 1));
            // White coverage on 0: the text texture's mask.
            label->FillAll(0);
            label->DrawText(text, {0, 0}, kWhite, 18, true, -1);
        }
        // Two colourings of one label picture; the label is left out if either texture is missing.
        CGLTexture* outline = overlay.gl.GetTextTexture(label.get(), 0);
        CGLTexture* letters = overlay.gl.GetTextTexture(label.get(), kWhite);
        if (outline && letters) {
            const POINT centre = along(m, 170);
            const POINT corner{centre.x - letters->GetWidth() / 2, centre.y - letters->GetHeight() / 2};
            // The letters white over a black rim one pixel wide.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0)
                        overlay.gl.DrawTextureRotatedAtCorner({corner.x + dx, corner.y + dy}, *outline, 0);
            overlay.gl.DrawTextureRotatedAtCorner(corner, *letters, 0);
        }
    }
    // Black first, then a white arc 2 pixels thinner and a degree shorter at each end, which
    // leaves a black rim all round.
    overlay.gl.DrawArc(a, kArcRadius, kArcRadius, 199, 341, black, 7);
    overlay.gl.DrawArc(a, kArcRadius, kArcRadius, 200, 340, white, 5);
}

void CBuildImageNextInfo::DrawScaleBar(const SOverlay& overlay)
{
    if (overlay.builder.GetZoomLevel() < kScaleMinZoom)
        return;
    const CChartCoordObject& coords = *overlay.builder.GetImageCoords();
    CChartPoint left, right;
    // Measures between two map points as far apart in pixels as the bar's ends, on the row at half
    // the window's height.
    coords.PixelToPoint({kScaleLeft, overlay.height / 2}, left);
    coords.PixelToPoint({kScaleRight, overlay.height / 2}, right);
    const std::string label = ScaleLabel(GreatCircleDistanceNm(left, right));
    CGDImage& picture = *m_pScaleImage;
    if (label != m_strScaleText) {
        const int zeroWidth = TextWidth("0nm", 15);
        const int labelWidth = TextWidth(label, 15);
        picture.FillAll(0);
        picture.SetTransparentColor(0);
        CGDImage backing(kScaleWidth, kScaleHeight);
        backing.FillAll(0);
        // Reaches 5 pixels past the outer halves of both texts, which are centred on the bar's
        // ends.
        backing.DrawRectangle({kScaleLeft - zeroWidth / 2 - 5, 0, kScaleRight + labelWidth / 2 + 5, kScaleHeight},
                              kTagFill, true);
        // Blended in before the bar and the texts are painted, so that only the backing is thinned
        // by this step.
        picture.MergeImage(backing, overlay.opacity, 0, 0);
        picture.SetThickness(3);
        // Two dark copies shifted right, then the white line over them; the reverse order would
        // darken the line.
        const auto shadowed = [&picture](int x1, int y1, int x2, int y2) {
            picture.DrawLine(x1 + 2, y1, x2 + 2, y2, kShadow);
            picture.DrawLine(x1 + 1, y1, x2 + 1, y2, kShadow);
            picture.DrawLine(x1, y1, x2, y2, kWhite);
        };
        for (const int x : {kScaleLeft, kScaleRight})
            shadowed(x, 25, x, 35);
        // Comes after the end marks, so its white covers the left mark's shadow where they cross.
        shadowed(kScaleLeft, 30, kScaleRight, 30);
        picture.SetThickness(1);
        picture.DrawText("0nm", {kScaleLeft - zeroWidth / 2, 5}, kWhite, 15, false, -1);
        picture.DrawText(label, {kScaleRight - labelWidth / 2, 5}, kWhite, 15, false, -1);
        m_strScaleText = label;
    }
    // The picture is 40 high, so it covers height - 80 to height - 40.
    overlay.gl.DrawImageRotated({overlay.width / 2, overlay.height - 60}, picture, 0, overlay.opacity);
}
