#pragma once
// The cockpit's route profile page: the chart tab's profile of the trip
// filling the page, fed the cockpit's notifications.

#include "TileDialog.h"

class CEntireRouteList;
class CProfileWnd;

class CPageProfileWnd : public CTileDialog {
public:
    static constexpr int kBlockKind = 18;

    // The trip stays the caller's; null shows no profile.
    CPageProfileWnd(CEntireRouteList* trip, QWidget* parent);

    void OnAppNotify(int code, void* data) override;

    CProfileWnd* GetProfile() const { return m_pProfile; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CProfileWnd* m_pProfile;
};
