/*
 * Keeps the route profile as a cached picture inside the builder and redraws it as late as
 * possible. The receiver's start and stop, the timer and hiding all drop the pictures, and the
 * next paint, finding none or one of another size, draws the profile for the current trip. Route,
 * weather and TFR codes instead hand the builder the current lists and have it rebuild. The
 * pointer's tip comes from a second picture whose pixel values are indexes into the builder's tip
 * list.
 */
#include "ProfileWnd.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "CoreList.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "ProfileImage.h"
#include "QtText.h"
#include "ScreenTip.h"
#include "TipElement.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

// The route, the weather or the TFRs changed: the profile is drawn again.
constexpr int kRebuildCodes[] = {NOTIFY_ROUTE_REDRAW, NOTIFY_ALTITUDE_COMPARED, NOTIFY_WINDS_REPLACED,
                                 NOTIFY_TFR_TEXT, NOTIFY_METARS_REPLACED, NOTIFY_LOADING_FINISHED};

bool GpsActive()
{
    return g_pMovingMap && g_pMovingMap->IsDeviceActive();
}

} // namespace

CProfileWnd::CProfileWnd(QWidget* parent)
    : QWidget(parent), m_pBuilder(std::make_unique<CProfileImage>(g_pTerrainMap, g_pMovingMap, g_pTFRList)),
      m_pTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ProfileWnd"));
    if (g_pAppPaths)
        m_pBuilder->SetAirspaceFiles(g_pAppPaths->GetDataPath(), &m_folders);
    // Without tracking, Qt sends move events only while a button is held, and no tip would appear
    // on a plain hover.
    setMouseTracking(true);
    m_pTimer->setInterval(kGpsTimerMs);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    // A receiver that was running before this window existed has already sent its start code, so
    // the timer is started here.
    if (GpsActive())
        m_pTimer->start();
}

CProfileWnd::~CProfileWnd() = default;

bool CProfileWnd::IsTimerRunning() const
{
    return m_pTimer->isActive();
}

int CProfileWnd::OnAppNotify(int code, void*)
{
    for (const int rebuild : kRebuildCodes) {
        if (code == rebuild) {
            // The global lists are handed over again before the rebuild, so the builder does not
            // work from pointers it took earlier.
            m_pBuilder->SetWeatherLists(g_pWinds, g_pMetars);
            m_pBuilder->SetTFRList(g_pTFRList);
            m_pBuilder->Rebuild();
            update();
            return 0;
        }
    }
    if (code == NOTIFY_GPS_STARTED || code == NOTIFY_GPS_STOPPED) {
        if (code == NOTIFY_GPS_STARTED)
            m_pTimer->start();
        else
            m_pTimer->stop();
        m_pBuilder->FreeImages();
        update();
    }
    return 0;
}

void CProfileWnd::OnTimer()
{
    // When the receiver has gone, this last tick still drops the pictures and repaints once.
    if (!GpsActive())
        m_pTimer->stop();
    m_pBuilder->FreeImages();
    update();
}

void CProfileWnd::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    const CGDImage* image = m_pBuilder->GetImage();
    if ((!image || image->GetWidth() != width() || image->GetHeight() != height()) && m_pRoute)
        m_pBuilder->DrawProfile(width(), height(), *m_pRoute);
    // Asked for again, because DrawProfile may have replaced the picture fetched above.
    if (const CGDImage* profile = m_pBuilder->GetImage()) {
        QPainter painter(this);
        PaintGDImage(painter, QPoint(0, 0), *profile);
    }
}

void CProfileWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window comes back as it was left.
    if (!event->spontaneous())
        m_pBuilder->FreeImages();
}

void CProfileWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const CGDImage* hits = m_pBuilder->GetHitImage();
    const CCoreList* tips = m_pBuilder->GetTips();
    int index = -1;
    // The bounds are the hit picture's, not the window's: with a picture 600 wide in a window of
    // 800, x = 700 leaves index at -1 and hides the tip.
    if (hits && tips && at.x() >= 0 && at.y() >= 0 && at.x() < hits->GetWidth() && at.y() < hits->GetHeight())
        index = hits->GetPixel(at.x(), at.y());
    if (index >= 0 && tips && index < tips->GetSize())
        ShowScreenTip(this, mapToGlobal(QPoint(at.x() + 5, at.y() - 20)),
                      ToQString(static_cast<const CTipElement*>(tips->GetAt(index))->GetText()));
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}
