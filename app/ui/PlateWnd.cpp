/*
 * Draws an approach plate with the flown track and the own ship over it. Positions go through the
 * plate's georeference to an image pixel, then through the display's rotation and zoom, and the
 * drawing code takes off the scroll position. Notifications change the zoom, repaint for new
 * positions and, in centre-follow mode, scroll to keep the ship in the middle. The point (-1, -1)
 * means "no place on the plate" throughout.
 */
#include "PlateWnd.h"

#include "AllPrefs.h"
#include "Course.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IApplication.h"
#include "IconList.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NotifyCodes.h"
#include "Plate.h"
#include "RendererGlobals.h"
#include "ShellGlobals.h"
#include "Track.h"
#include "TrackList.h"

#include <QPainter>

namespace {

// NOTIFY_APPROACH_ZOOM picks from this table by index: 3 gives 100 percent and 7, the last, fits
// the whole page. Changing the order changes what senders of that code get.
constexpr int kZoomPercents[] = {25, 50, 75, 100, 125, 150, 200, CGDImageWnd::kFitWhole};
constexpr QColor kNoImageGrey{192, 192, 192};
constexpr int kLabelPoints = 16;
// The flown track: blue, 60 % opaque, 3 pixels wide.
constexpr QColor kTrackBlue{0, 0, 255, 153};
constexpr int kTrackWidth = 3;

QFont LabelFont()
{
    QFont font("Arial");
    font.setPointSize(kLabelPoints);
    font.setBold(true);
    return font;
}

} // namespace

CPlateWnd::CPlateWnd(QWidget* parent) : CGDImageWnd(parent)
{
}

void CPlateWnd::SetPlateRecord(const CPlate* plate)
{
    // The plate is not copied and must live as long as it is set here. Set it before the image
    // changes, since OnImageChanged decides the label from it.
    m_pPlate = plate;
    m_hasLabel = false;
    update();
}

void CPlateWnd::SetZoomPercent(int mode)
{
    SetZoom(mode);
    NotifyApplication(NOTIFY_MAP_VIEW_CHANGED, nullptr);
}

int CPlateWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_APPROACH_ZOOM: {
        // The index is the pointer's value itself, not something it points to; one outside the
        // table is ignored.
        const auto index = reinterpret_cast<std::intptr_t>(data);
        if (index >= 0 && index < static_cast<std::intptr_t>(std::size(kZoomPercents)))
            SetZoomPercent(kZoomPercents[index]);
        break;
    }
    case NOTIFY_GPS_POSITION:
        if (m_followMode == kFollowCentre) {
            const QPoint ship = OwnShipPixel();
            const QSize client = GetClientSize();
            // With the ship at (900, 700) and a client area of 600 by 400, the page scrolls to
            // (600, 500). Without a place on the plate the page stays where it is.
            if (ship != QPoint(-1, -1))
                ScrollTo(ship.x() - client.width() / 2, ship.y() - client.height() / 2);
        }
        update();
        break;
    case NOTIFY_TRACK_LOG:
        update();
        break;
    default:
        break;
    }
    return 0;
}

QPoint CPlateWnd::OwnShipPixel() const
{
    // These checks also protect ShownPixel, which uses the plate and the image without testing
    // them.
    if (!m_pPlate || !m_pPlate->IsGeoReferenced() || !g_pMovingMapCtrl || !GetImage())
        return {-1, -1};
    return ShownPixel(g_pMovingMapCtrl->GetPosition());
}

std::vector<QPoint> CPlateWnd::TrackPixels() const
{
    std::vector<QPoint> pixels;
    const CTrackList* track = ShellGlobals().trackLog;
    if (!m_pPlate || !m_pPlate->IsGeoReferenced() || !GetImage() || !track || track->GetSize() < 2)
        return pixels;
    // While a receiver runs the track shows only where the moving map shows it.
    if (IsMovingMapReceiverActive() && !(theAllPrefs && theAllPrefs->GetMovingMapPrefs()->GetTrack() == 1))
        return pixels;
    for (int i = 0; i < track->GetSize(); ++i) {
        const QPoint pixel = ShownPixel(track->GetTrack(i)->GetPosition());
        // Points off the plate are left out, so the line joins the points before and after such a
        // gap directly.
        if (pixel != QPoint(-1, -1))
            pixels.push_back(pixel);
    }
    return pixels;
}

QPoint CPlateWnd::ShownPixel(const CChartPoint& position) const
{
    const SImagePoint pixel = m_pPlate->PointToPixel(position);
    if (pixel.x == -1 && pixel.y == -1)
        return {-1, -1};
    const int width = GetImage()->GetWidth();
    const int height = GetImage()->GetHeight();
    // Turned with the display (counter-clockwise), then zoomed as drawn.
    QPoint turned(pixel.x, pixel.y);
    switch (GetRotation()) {
    // On an image 800 wide, pixel (100, 200) turned by 90 becomes (200, 700): the left edge goes
    // to the bottom. At 50 percent it is then drawn at (100, 350).
    case 90: turned = {pixel.y, width - pixel.x}; break;
    case 180: turned = {width - pixel.x, height - pixel.y}; break;
    case 270: turned = {height - pixel.y, pixel.x}; break;
    default: break;
    }
    const int percent = GetLayout().percent;
    return {turned.x() * percent / 100, turned.y() * percent / 100};
}

void CPlateWnd::OnImageChanged()
{
    // The label warns that no position can be shown on this plate; with no plate set there is
    // none.
    m_hasLabel = m_pPlate && !m_pPlate->IsGeoReferenced();
}

void CPlateWnd::OnUserScroll()
{
    m_followMode = kFollowOff;
}

void CPlateWnd::mousePressEvent(QMouseEvent* event)
{
    NotifyApplication(NOTIFY_WINDOW_CLICKED, this);
    // A press ends following, so that the next GPS position does not pull the page away from the
    // pilot.
    m_followMode = kFollowOff;
    CGDImageWnd::mousePressEvent(event);
}

void CPlateWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize client = GetClientSize();
    painter.setClipRect(QRect(QPoint(0, 0), client));
    if (!GetImage() || client.isEmpty() || GetImage()->GetWidth() == 0 || GetImage()->GetHeight() == 0) {
        painter.fillRect(rect(), kNoImageGrey);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.save();
    DrawImage(painter);
    painter.restore();
    DrawTrack(painter);
    DrawOwnShip(painter);
    if (m_hasLabel) {
        painter.setFont(LabelFont());
        const QRect text = painter.fontMetrics().boundingRect(kNotGeoReferencedLabel);
        const QRect label(client.width() / 2 - (text.width() + 2) / 2, 0, text.width() + 2, text.height() + 2);
        painter.fillRect(label, Qt::white);
        painter.setPen(Qt::red);
        painter.drawText(label, Qt::AlignCenter, kNotGeoReferencedLabel);
    }
}

void CPlateWnd::DrawTrack(QPainter& painter) const
{
    const std::vector<QPoint> pixels = TrackPixels();
    if (pixels.size() < 2)
        return;
    painter.save();
    // The track pixels count from the corner of the whole zoomed page, so the scroll position is
    // taken off here.
    painter.translate(-GetHorzPosition(), -GetVertPosition());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTrackBlue, kTrackWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
    painter.restore();
}

void CPlateWnd::DrawOwnShip(QPainter& painter) const
{
    if (!IsMovingMapReceiverActive() || !theAllPrefs || !ShellGlobals().icons)
        return;
    const CMovingMapPrefs* prefs = theAllPrefs->GetMovingMapPrefs();
    if (prefs->GetIcon().empty())
        return;
    const QPoint ship = OwnShipPixel();
    const CGDImage* icon = ShellGlobals().icons->FindImage(prefs->GetIcon() + ".png");
    // A valid ship pixel also proves that the plate and the moving map exist, which the drawing
    // below relies on.
    if (ship == QPoint(-1, -1) || !icon)
        return;
    const QImage picture = GDImageToQImage(*icon, 0xFFFFFF);
    painter.save();
    // The origin moves to the ship, so the rotation turns the icon about its own centre. A true
    // course of 90 on an unrotated plate, shown turned by 90, gives 0: the icon points up.
    painter.translate(ship - QPoint(GetHorzPosition(), GetVertPosition()));
    // The course on the plate, turned with the page the pilot turned.
    painter.rotate(g_pMovingMapCtrl->GetReceiverCourse().GetValue(CCourse::TrueCourse) + m_pPlate->GetRotation() -
                   GetRotation());
    // The preference is a percentage of opacity: 100 is solid and 25 is faint.
    painter.setOpacity(prefs->GetTrans() / 100.0);
    painter.drawImage(QPoint(-picture.width() / 2, -picture.height() / 2), picture);
    painter.restore();
}
