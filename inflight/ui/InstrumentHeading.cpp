/*
 * Keeps the magnetic course of the latest position notice and draws the indicator from it: bezel
 * card, compass tape and the line of leg texts. The card is composed separately in layers, chart
 * first and number boxes over it, then pasted in one piece. Position, speed and active point are
 * not stored but read at drawing time, so a repaint may show newer values for them than for the
 * heading.
 */
#include "InstrumentHeading.h"

#include "EntireRouteList.h"
#include "MapGlobals.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RasterList.h"
#include "RendererGlobals.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

constexpr int kBezelClear = 0x0505FA;
constexpr int kDialInset = 20;

// The trip's active point now, null without one.
const CWaypoint* ActivePoint()
{
    CEntireRouteList* trip = MapGlobals().trip;
    const int index = trip ? trip->GetActiveIndex() : -1;
    return index == -1 ? nullptr : trip->GetWaypointAt(index);
}

void PasteCentred(CGDImage& target, const CGDImage& box, int x, int y)
{
    target.PasteImage(box, x - box.GetWidth() / 2, y - box.GetHeight() / 2, 0, 0);
}

}  // namespace

CInstrumentHeading::CInstrumentHeading(QWidget* parent) : CInstrument(parent) {}

CInstrumentHeading::~CInstrumentHeading() = default;

void CInstrumentHeading::OnAppNotify(int code, void*)
{
    CMovingMapCtrl* gps = Gps();
    if (code != NOTIFY_GPS_POSITION || !GetBackImage() || !gps)
        return;
    SetFixFlag(gps->HasValidFix());
    m_headingDeg = gps->GetCourse().GetValue(CCourse::MagneticCourse);
    update();
}

void CInstrumentHeading::OnResized(int width, int)
{
    m_tape = std::make_unique<CInstrumentCompassTape>(width - 10, 40);
}

void CInstrumentHeading::Draw()
{
    // Without the bezel icon the back picture is left untouched, so a paint copies whatever it
    // held before.
    const CGDImage* bezel = FindIconImage("hsi-bezel.png");
    if (!bezel)
        return;
    CGDImage& back = *Back();
    back.FillAll(kBackground);
    DrawCard(back, *bezel);
    back.PasteImage(*m_tape->DrawTape(static_cast<int>(m_headingDeg)), 5, 5, 0, 0);
    DrawLegTexts();
}

void CInstrumentHeading::DrawCard(CGDImage& back, const CGDImage& bezel)
{
    const int dialWidth = back.GetWidth() - 2 * kDialInset;
    const int dialHeight = back.GetHeight() - 2 * kDialInset;
    // The icon is const, so a copy is scaled and the next paint starts from the full picture
    // again, not from an already scaled one.
    CGDImage scaled;
    scaled.CopyFrom(bezel);
    if (scaled.GetWidth() != dialWidth && scaled.GetHeight() != dialHeight)
        scaled.ResizeSmooth({dialWidth, dialHeight});
    CGDImage card(scaled.GetWidth(), scaled.GetHeight());
    card.PasteImage(scaled, 0, 0, 0, 0);
    card.SetTransparentColor(kBezelClear);
    if (GetFixFlag() == 1) {
        // The smaller of the two limits keeps the square chart within both dimensions of the
        // bezel: 260 x 260 gives min(179, 187) = 179.
        const int s = std::min(static_cast<int>(0.69 * scaled.GetWidth()), static_cast<int>(0.72 * scaled.GetHeight()));
        const int cx = card.GetWidth() / 2;
        const int cy = card.GetHeight() / 2;
        if (const CGDImage* chart = ChartAroundAircraft(s))
            PasteCentred(card, *chart, cx, cy);
        // The boxes go top, left, bottom, right, pasted after the chart so that they lie over its
        // rim. With s = 179 on a 260 x 260 card, the top box is centred at (130, 41).
        const std::array<int, 4> headings = HsiHeadingBoxes(m_headingDeg);
        PasteCentred(card, *m_topBox.DrawNumber(headings[0]), cx, cy - s / 2);
        PasteCentred(card, *m_sideBox.DrawNumber(headings[1]), cx - s / 2, cy);
        PasteCentred(card, *m_sideBox.DrawNumber(headings[2]), cx, cy + s / 2);
        PasteCentred(card, *m_sideBox.DrawNumber(headings[3]), cx + s / 2, cy);
    } else {
        DrawFailureCross(card);
    }
    back.PasteImage(card, back.GetWidth() / 2 - card.GetWidth() / 2, 50, 0, 0);
}

const CGDImage* CInstrumentHeading::ChartAroundAircraft(int side)
{
    CMovingMapCtrl* gps = Gps();
    if (!gps || side < 1)
        return nullptr;
    m_chart.SetChartType(CRasterList::kSectional);
    m_chart.SetCenter(gps->GetPosition());
    m_chart.SetViewRect({0, 0, side, side});
    // The chart turns by the true course, while the tape and the boxes read the magnetic one.
    m_chart.SetCourse(gps->GetCourse().GetValue(CCourse::TrueCourse));
    // The trip and the marks toward its active point are drawn over the chart.
    return m_chart.BuildCompassImage(side, MapGlobals().trip);
}

SHsiLegTexts CInstrumentHeading::LegTexts() const
{
    CMovingMapCtrl* gps = Gps();
    const CChartPoint position = gps ? gps->GetPosition() : CChartPoint();
    const double speed = gps ? gps->GetSpeed().GetValue(CSpeed::Knots) : 0;
    return HsiLegTexts(ActivePoint(), position, speed);
}

void CInstrumentHeading::DrawLegTexts()
{
    const SHsiLegTexts texts = LegTexts();
    const int width = Back()->GetWidth();
    const int y = 11 * TextUnit() + Margin();
    DrawShadowText(width / 8, y, texts.distance, TextUnit() / 2, 1);
    // The division comes first: a width of 300 centres the distance at 37 and the time at 37 * 7 =
    // 259.
    DrawShadowText(width / 8 * 7, y, texts.time, TextUnit() / 2, 1);
    DrawShadowText(width / 2, y, texts.ident, TextUnit() / 4 * 3, 1);
}
