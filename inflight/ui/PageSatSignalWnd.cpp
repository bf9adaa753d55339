/*
 * Shows satellite signal bars above a row of buttons that follow whether the GPS device is active.
 * A press ends in OnCommand, which asks the application to start or stop the receiver or opens
 * another window. Notifications come in through OnAppNotify, which brings the buttons up to date
 * and passes the code on to the signal window and the raw data window. State and position are
 * handled apart: RecalcLayout sets captions and visibility, Layout sets rectangles on a resize.
 */
#include "PageSatSignalWnd.h"

#include "ButtonEx.h"
#include "CockpitPreferences.h"
#include "DetermineActiveWindow.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PageButton.h"
#include "RawDataViewDlg.h"
#include "RendererGlobals.h"
#include "SatlliteSignalWnd.h"

#include <QPainter>

namespace {

// Without a moving map control the receiver counts as inactive, so the page then offers Connect.
bool GpsActive()
{
    return g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive();
}

}  // namespace

CPageSatSignalWnd::CPageSatSignalWnd(QWidget* parent) : CTileDialog(parent)
{
    auto onCommand = [this](int id) { OnCommand(id); };
    m_pConnect = MakePageButton(this, kConnect, "Connect", "GPS Device", onCommand);
    m_pConfigure = MakePageButton(this, kConfigure, "Configure", "GPS Device", onCommand);
    m_pRawDataButton = MakePageButton(this, kRawData, "View RAW", "Data Stream", onCommand);
    m_pSignal = new CSatlliteSignalWnd(ReceiverSourceOf(g_pMovingMapCtrl), this);
    m_pSignal->setObjectName("SatSignalWnd");
    m_pSignal->show();
    // A window of its own, made hidden.
    m_pRawData = new CRawDataViewDlg(ReceiverSourceOf(g_pMovingMapCtrl), nullptr);
    m_pRawData->hide();
    RecalcLayout();
}

CPageSatSignalWnd::~CPageSatSignalWnd()
{
    // The raw data window has no parent, so Qt does not delete it along with the page as it does
    // the child widgets.
    delete m_pRawData;
}

CButtonEx* CPageSatSignalWnd::GetButton(int id) const
{
    return id == kConnect ? m_pConnect : id == kConfigure ? m_pConfigure : id == kRawData ? m_pRawDataButton : nullptr;
}

void CPageSatSignalWnd::RecalcLayout()
{
    const bool active = GpsActive();
    SetPageButtonCaption(*m_pConnect, active ? "Disconnect" : "Connect", "GPS Device");
    EnablePageButton(*m_pConfigure, !active && HasCockpitPreferences(kPreferencesPage));
    // Configure and View RAW have the same rectangle, so their visibility must stay opposite.
    m_pConfigure->setVisible(!active);
    m_pRawDataButton->setEnabled(active);
    m_pRawDataButton->setVisible(active);
}

void CPageSatSignalWnd::Layout()
{
    const int w = width();
    const int h = height();
    // The 40 are four gaps of 10 around three columns. With w = 640 a third is 200: Connect runs
    // from 10 to 420 and the shared place from 430 to 630.
    const int third = (w - 40) / 3;
    m_pConnect->setGeometry(10, h - 55, 2 * third + 10, 45);
    m_pConfigure->setGeometry(2 * third + 30, h - 55, third, 45);
    m_pRawDataButton->setGeometry(2 * third + 30, h - 55, third, 45);
    m_pSignal->setGeometry(0, 0, w, h - 65);
}

void CPageSatSignalWnd::OnAppNotify(int code, void* data)
{
    // With this code, data must point to a CDetermineActiveWindow; the buttons are left as they
    // are.
    if (code == inflight::kActiveWindowProbe) {
        auto* probe = static_cast<CDetermineActiveWindow*>(data);
        for (const QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pSignal),
                                      static_cast<QWidget*>(m_pRawData)})
            probe->Answer(window);
    } else {
        RecalcLayout();
    }
    m_pSignal->OnAppNotify(code, data);
    m_pRawData->OnAppNotify(code, data);
}

void CPageSatSignalWnd::OnCommand(int id)
{
    switch (id) {
    case kConnect:
        // The state before the press decides: an active device is stopped, an inactive one
        // started.
        NotifyApplication(GpsActive() ? NOTIFY_GPS_STOPPED : NOTIFY_GPS_STARTED);
        // Every view reads the receiver's state again.
        NotifyApplication(NOTIFY_GPS_POSITION);
        NotifyApplication(NOTIFY_MOVING_MAP_MODE);
        RecalcLayout();
        break;
    case kConfigure:
        OpenCockpitPreferences(kPreferencesPage);
        break;
    case kRawData:
        m_pRawData->show();
        break;
    default:
        break;
    }
}

void CPageSatSignalWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CPageSatSignalWnd::resizeEvent(QResizeEvent*)
{
    Layout();
}

void CPageSatSignalWnd::mousePressEvent(QMouseEvent* event)
{
    NotifyApplication(inflight::kWindowPressed, static_cast<QWidget*>(this));
    CTileDialog::mousePressEvent(event);
}
