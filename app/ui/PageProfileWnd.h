#pragma once
// The cockpit's route profile page: the chart tab's profile of the trip
// filling the page, fed the cockpit's notifications.

#include "ProfileWnd.h"
#include "SingleWindowPage.h"

class CEntireRouteList;

class CPageProfileWnd : public CSingleWindowPage<CProfileWnd> {
public:
    static constexpr int kBlockKind = 18;

    // The trip stays the caller's; null shows no profile.
    CPageProfileWnd(CEntireRouteList* trip, QWidget* parent);

    CProfileWnd* GetProfile() const { return Hosted(); }
};
