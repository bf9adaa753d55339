/*
 * Keeps the two GPS windows in step with flags held by the receiver owner: a command flips flag
 * and window together, and a starting receiver reads the flags back. Stopping hides the windows
 * but leaves the flags alone, so the next real receiver brings back the same choice. The
 * notification handler settles visibility first and then passes the code on to both windows.
 */
#include "GpsWindows.h"

#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RawDataViewDlg.h"
#include "ReceiverSource.h"
#include "SatlliteViewDlg.h"

CGpsWindows::CGpsWindows(CMovingMapCtrl* gps, CRegistryProfile* profile)
    : m_pGps(gps),
      m_pSatelliteView(std::make_unique<CSatlliteViewDlg>(ReceiverSourceOf(gps), profile)),
      m_pRawDataView(std::make_unique<CRawDataViewDlg>(ReceiverSourceOf(gps), profile))
{
}

CGpsWindows::~CGpsWindows() = default;

bool CGpsWindows::HasCommand(UINT id) const
{
    return m_pGps && (id == kSatelliteViewCommand || id == kRawDataViewCommand);
}

// A track replay counts as active here, so the commands are enabled during one, although its start
// does not open the windows (see OnAppNotify).
bool CGpsWindows::IsReceiverActive() const
{
    return m_pGps && m_pGps->IsDeviceActive() && m_pGps->GetDataSource() != CMovingMapCtrl::SimulateRoute;
}

bool CGpsWindows::OnCommand(UINT id)
{
    if (!HasCommand(id))
        return false;
    if (id == kSatelliteViewCommand) {
        // The stored flag is reversed, not what is on screen: if a stop hid the window while its
        // flag was set, the command clears the flag.
        const bool show = !m_pGps->GetShowSatView();
        m_pSatelliteView->setVisible(show);
        m_pGps->SetShowSatView(show);
    } else {
        const bool show = !m_pGps->GetShowRawData();
        m_pRawDataView->setVisible(show);
        m_pGps->SetShowRawData(show);
    }
    return true;
}

bool CGpsWindows::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    // HasCommand is false without a receiver owner, so m_pGps can be used unchecked below.
    if (!HasCommand(cmdUI.GetID()))
        return false;
    cmdUI.Enable(IsReceiverActive(), "No GPS receiver is connected (GPS, Connect).");
    const bool shown =
        cmdUI.GetID() == kSatelliteViewCommand ? m_pGps->GetShowSatView() : m_pGps->GetShowRawData();
    cmdUI.SetCheck(shown ? 1 : 0);
    return true;
}

int CGpsWindows::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_GPS_STARTED:
        // Opened by the view before this runs.
        if (m_pGps && m_pGps->GetDataSource() != CMovingMapCtrl::SimulateRoute &&
            m_pGps->GetDataSource() != CMovingMapCtrl::SimulateTrack) {
            m_pSatelliteView->setVisible(m_pGps->GetShowSatView());
            m_pRawDataView->setVisible(m_pGps->GetShowRawData());
        }
        break;
    case NOTIFY_GPS_STOPPED:
        m_pSatelliteView->hide();
        m_pRawDataView->hide();
        break;
    default:
        break;
    }
    m_pSatelliteView->OnAppNotify(code, data);
    m_pRawDataView->OnAppNotify(code, data);
    return 0;
}
