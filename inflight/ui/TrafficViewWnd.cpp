/*
 * Draws traffic around own ship, which is placed at latitude 0, longitude 0 of a coordinate system
 * made for this window alone. A resize to a non-empty size builds that system and the square
 * picture, then starts the timer; each of its ticks asks for a repaint. The paint reads
 * preferences, course and receiver anew, so no target is kept between paints. Before the first
 * such resize there is no picture, and both paints and ticks return at once.
 */
#include "TrafficViewWnd.h"

#include "AllPrefs.h"
#include "DetermineActiveWindow.h"
#include "GDImageQt.h"
#include "GreatCircle.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "MovingMapCtrl.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "TrafficImg.h"
#include "TrafficPrefs.h"
#include "ZaonXRX.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

// False while no preferences are loaded; only the value 1 turns the inverse colours on.
bool InverseColours()
{
    const CTrafficPrefs* prefs = theAllPrefs ? theAllPrefs->GetTrafficPrefs() : nullptr;
    return prefs && prefs->GetInverseColors() == 1;
}

}  // namespace

CTrafficViewWnd::CTrafficViewWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName("TrafficViewWnd");
    // Qt does not erase the background first, so paintEvent fills a canvas of the full window size
    // before drawing on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here, where the picture and coordinate types are complete; the header only declares
// them, and unique_ptr needs the full types to delete them.
CTrafficViewWnd::~CTrafficViewWnd() = default;

// A 600 x 400 window gives a side of 400 pixels for 16 nm, so 25 pixels per nautical mile.
void CTrafficViewWnd::BuildPicture()
{
    const int side = std::min(width(), height());
    const CChartPoint own(0, 0);
    const double west = GreatCircleDestination(own, 270, kRangeNm).GetLongitude();
    const double east = GreatCircleDestination(own, 90, kRangeNm).GetLongitude();
    const double north = GreatCircleDestination(own, 0, kRangeNm).GetLatitude();
    const double south = GreatCircleDestination(own, 180, kRangeNm).GetLatitude();
    const RECT square{0, 0, side, side};
    // The old picture was given a raw pointer to the old coordinate system, so it goes before the
    // next line replaces that system.
    m_pPicture.reset();
    m_pCoords = std::make_unique<CRotatedCoordSystem>(CChartRect(west, east, north, south), square);
    m_pCoords->SetViewRotation(0, square);
    m_pPicture = std::make_unique<CTrafficImg>(side, side, m_pCoords.get());
}

void CTrafficViewWnd::resizeEvent(QResizeEvent*)
{
    // An empty window keeps the picture it had; a picture of side 0 is never built.
    if (width() < 1 || height() < 1)
        return;
    BuildPicture();
    update();
    // Starting a running timer restarts it, so the next tick comes a full interval after the last
    // resize.
    m_blinkTimer.start(kBlinkMs, this);
}

void CTrafficViewWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_blinkTimer.timerId() || !m_pPicture)
        return;
    m_blinkPhase = m_blinkPhase == 1 ? 0 : 1;
    update();
}

void CTrafficViewWnd::paintEvent(QPaintEvent*)
{
    if (!m_pPicture)
        return;
    const bool inverse = InverseColours();
    const int background = inverse ? 0x000000 : 0xFFFFFF;
    const int ink = inverse ? 0xFFFFFF : 0x000000;
    CGDImage canvas(width(), height());
    canvas.FillAll(background);

    // Without a controller the course is a default one and the window shows "No GPS".
    CMovingMapCtrl* gps = g_pMovingMapCtrl;
    const bool gpsActive = gps && gps->IsDeviceActive();
    const CCourse course = gps ? gps->GetCourse() : CCourse();
    // Own ship sits in the middle only while a receiver places it there.
    m_pPicture->SetShowOwnShip(gpsActive ? 1 : 0);
    m_pPicture->SetInverseColors(inverse ? 1 : 0);
    // The list is a local object that outlives the DrawTraffic call, which gets only its address.
    CZaonXRX* receiver = FindTrafficReceiver();
    const CTrafficList targets = receiver ? receiver->GetTrafficList() : CTrafficList();
    // No receiver and timed-out data both pass a null list, which is distinct from an empty list
    // of a working receiver.
    const bool hasData = receiver && !receiver->IsDataTimedOut();
    CGDImage* picture = m_pPicture->DrawTraffic(CChartPoint(0, 0), course, hasData ? &targets : nullptr);
    picture->SetTransparentColor(CTrafficImg::kClearColor);
    // Centres the square: in a 600 x 400 window it starts at x = 300 - 200 = 100, y = 0.
    canvas.PasteImage(*picture, width() / 2 - picture->GetWidth() / 2, height() / 2 - picture->GetHeight() / 2, 0, 0);

    if (gpsActive) {
        const std::string text = "HDG:" + course.Format(2);
        const SImageSize size = canvas.GetTextExtent(text, 16, false);
        canvas.DrawText(text, {width() / 2 - size.cx / 2, 5}, ink, 16, false, -1);
    } else {
        const std::string text = "No GPS";
        const SImageSize size = canvas.GetTextExtent(text, 16, false);
        // These colours are fixed and do not follow the inverse setting as the heading's ink does.
        canvas.DrawText(text, {width() / 2 - size.cx / 2, 5}, 0x000000, 16, false, 0xFFFF00);
    }
    QPainter painter(this);
    PaintGDImage(painter, QPoint(0, 0), canvas, -1);
}

void CTrafficViewWnd::mousePressEvent(QMouseEvent* event)
{
    // The data travels as void*, so it is cast to QWidget* first and a receiver has one known type
    // to cast back to.
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kWindowPressed, static_cast<QWidget*>(this));
    QWidget::mousePressEvent(event);
}

void CTrafficViewWnd::OnAppNotify(int code, void* data)
{
    // The data is a probe object for this code alone; with other codes it must not be cast.
    if (code == inflight::kActiveWindowProbe)
        static_cast<CDetermineActiveWindow*>(data)->Answer(static_cast<QWidget*>(this));
}
