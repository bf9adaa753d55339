#pragma once
// The GPS menu's two modeless windows, made hidden with the main view: the
// satellite view and the raw data view. Each menu command shows or hides
// its window and remembers the choice, which also shows the window when a
// real receiver starts; both hide when the GPS stops. Every notification
// reaches both.

#include "AppNotifyReceiver.h"
#include "CommandTarget.h"

#include <memory>

class CMovingMapCtrl;
class CRawDataViewDlg;
class CRegistryProfile;
class CSatlliteViewDlg;

class CGpsWindows : public CCommandTarget, public CAppNotifyReceiver {
public:
    static constexpr UINT kSatelliteViewCommand = 32840;
    static constexpr UINT kRawDataViewCommand = 32841;

    // Without a receiver owner both commands are greyed; the profile keeps
    // the windows' places and may be null.
    CGpsWindows(CMovingMapCtrl* gps, CRegistryProfile* profile);
    ~CGpsWindows() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;
    int OnAppNotify(int code, void* data) override;

    CSatlliteViewDlg* GetSatelliteView() const { return m_pSatelliteView.get(); }
    CRawDataViewDlg* GetRawDataView() const { return m_pRawDataView.get(); }

private:
    // A receiver other than the route simulation is running.
    bool IsReceiverActive() const;

    CMovingMapCtrl* m_pGps;
    std::unique_ptr<CSatlliteViewDlg> m_pSatelliteView;
    std::unique_ptr<CRawDataViewDlg> m_pRawDataView;
};
