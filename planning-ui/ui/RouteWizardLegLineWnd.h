#pragma once
// One leg's line on the route wizard's last page: its title, the router, the
// cruise altitude and the SID and STAR to fly it with.

#include "Dialog.h"

class CRouteList;
class QComboBox;
class QLineEdit;

class CRouteWizardLegLineWnd : public CDialog {
public:
    static constexpr UINT kTemplateId = 283;
    static constexpr int kTitleId = 1418;
    static constexpr int kRouterId = 1160;
    static constexpr int kAltitudeId = 1047;
    static constexpr int kSidId = 1417;
    static constexpr int kStarId = 1399;
    static constexpr const char* kNone = "(None)";

    CRouteWizardLegLineWnd(CRouteList& leg, QWidget* parent);

    // The leg takes the altitude, SID and STAR and is routed by the router.
    void Apply();

private:
    CRouteList& m_leg;
    QComboBox* m_pRouter;
    QLineEdit* m_pAltitude;
    QComboBox* m_pSid;
    QComboBox* m_pStar;
};
