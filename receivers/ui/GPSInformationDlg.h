#pragma once
// The "GPS" page of the chart tab: the aircraft's position, magnetic track
// and ground speed, and the trip's next point and next stop with distance
// and time to go, refreshed on every fix while a receiver is active.

#include "AppNotifyReceiver.h"

#include <QWidget>

#include <map>

class CEntireRouteList;
class CGPSInfoStatic;
class CMovingMapCtrl;

class CGPSInformationDlg : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kTemplateId = 226;
    enum EReadout {
        kLatitude = 1002, kLongitude = 1003, kTrack = 1006, kSpeed = 1007, kNext = 1298, kNextTime = 1010,
        kNextDistance = 1011, kDest = 1299, kDestTime = 1014, kDestDistance = 1015
    };

    explicit CGPSInformationDlg(CMovingMapCtrl* gps, QWidget* parent = nullptr);

    void SetTrip(const CEntireRouteList* trip) { m_pTrip = trip; }
    int OnAppNotify(int code, void* data) override;
    CGPSInfoStatic* GetReadout(EReadout id) const { return m_readouts.at(id); }

private:
    void SetText(EReadout id, const std::string& text);

    CMovingMapCtrl* m_pGps;
    const CEntireRouteList* m_pTrip = nullptr;
    std::map<EReadout, CGPSInfoStatic*> m_readouts;
};
