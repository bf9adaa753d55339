#pragma once
// "User Waypoint": one of the pilot's own points, its position typed in
// degrees and minutes and its variation as "E16" or "W5". "Calc" fills in the
// variation of the nearest airport; OK checks every field and asks before
// keeping a variation that differs from it.

#include "ChartPoint.h"
#include "FormDlg.h"
#include "UserWaypointFields.h"

#include <functional>

class CUserWaypoint;

class CUserWaypointDlg : public CFormDlg {
public:
    static constexpr UINT kTemplateId = 200;
    static constexpr int kCalcId = 1514;
    static constexpr const char* kVariationQuestion =
        "Magnetic Variation does not match nearest waypoint.\nDo you wish to keep this value?";
    using MagVarSource = std::function<int(const CChartPoint& point)>;

    // nearestMagVar: the variation of the airport nearest a point.
    CUserWaypointDlg(MagVarSource nearestMagVar, QWidget* parent);

    // Not owned; written on OK only.
    void SetUserWaypoint(CUserWaypoint* point) { m_pPoint = point; }

protected:
    void ReadObject() override;
    void WriteObject() override;
    void OnOK() override;

private:
    void OnCalc();
    void FocusField(int id);

    MagVarSource m_nearestMagVar;
    CUserWaypoint* m_pPoint = nullptr;
    CUserWaypointFields m_fields;
};
