#include "InFlightGPSWarn.h"

#include "CockpitMessages.h"
#include "CockpitPrefs.h"
#include "InflightCodes.h"
#include "InflightModalCodes.h"
#include "InflightPrefs.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor Colour(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

constexpr int kTextPixels = 25;
constexpr int kSmallestTextPixels = 8;

// The banner's bold face at its size, made smaller until every line of the
// text fits the space whole: two lines at the full size are taller than
// the banner.
QFont FittingFont(const QString& text, const QSize& space)
{
    QFont font("Arial");
    font.setWeight(QFont::ExtraBold);
    for (int pixels = kTextPixels; pixels >= kSmallestTextPixels; --pixels) {
        font.setPixelSize(pixels);
        const QSize needed = QFontMetrics(font).size(0, text);
        if (needed.width() <= space.width() && needed.height() <= space.height())
            break;
    }
    return font;
}

}  // namespace

CInFlightGPSWarn::CInFlightGPSWarn(QWidget* parent) : QWidget(parent)
{
    setObjectName("GPS Warning");
    hide();
}

int CInFlightGPSWarn::GpsState() const
{
    if (!m_pGps || !m_pGps->IsDeviceActive())
        return CGpsWarnState::kNoReceiver;
    const int source = m_pGps->GetDataSource();
    if (source == CMovingMapCtrl::SimulateRoute || source == CMovingMapCtrl::SimulateTrack)
        return CGpsWarnState::kSimulation;
    if (!m_pGps->HasValidFix())
        return CGpsWarnState::kNoFix;
    if (!m_pGps->HasAltitude())
        return CGpsWarnState::kFix2D;
    return CGpsWarnState::kFix3D;
}

void CInFlightGPSWarn::UpdateState()
{
    const std::optional<std::vector<int>> targets = m_traffic ? m_traffic() : std::nullopt;
    const int traffic = targets ? m_state.TrafficFrom(*targets) : CGpsWarnState::kNoTrafficReceiver;
    if (m_state.Update(GpsState(), traffic, CockpitPrefs().GetGPSWarnMsg() == 1))
        NotifyApp(inflight::kBannerWanted);
}

void CInFlightGPSWarn::OnAppNotify(int code, void*)
{
    switch (code) {
    case NOTIFY_GPS_POSITION:
    case NOTIFY_GPS_STARTED:
    case NOTIFY_GPS_STOPPED:
    case NOTIFY_TRAFFIC_CHECK:
    // Warnings turned off or on decide at once, not at the next fix, which
    // never comes while no receiver is connected: once the preferences are
    // in force, which is when the cockpit lays itself out after them.
    case inflight::kRelayout:
        UpdateState();
        update();
        break;
    default:
        break;
    }
}

void CInFlightGPSWarn::paintEvent(QPaintEvent*)
{
    const CGpsWarnState::SLook look = m_state.Look(CockpitPrefs().GetGPSWarnMsg() == 1);
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), look.coloured ? Colour(look.background) : palette().window().color());
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    const QString text = ToQString(look.line2.empty() ? look.line1 : look.line1 + "\n" + look.line2);
    painter.setFont(FittingFont(text, frame.adjusted(1, 1, 0, 0).size()));
    painter.setPen(look.coloured ? Colour(look.text) : QColor(Qt::black));
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void CInFlightGPSWarn::mouseReleaseEvent(QMouseEvent*)
{
    const int traffic = m_state.GetTraffic();
    if (traffic >= CGpsWarnState::kAlert && traffic <= CGpsWarnState::kDetected)
        NotifyApp(inflight::kOpenTrafficView);
}
