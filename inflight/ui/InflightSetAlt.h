#pragma once
// The desired altitude of the leg being flown (the first before a point is
// flown to), typed on the number pad in hundreds of feet (or in feet from
// 1000 on) and set with "Set".

#include "Dialog.h"

class CButtonEx;
class CEntireRouteList;
class CInFlightNumpad;
class CRouteList;
class QLabel;

class CInflightSetAlt : public CDialog {
public:
    static constexpr UINT kTemplateId = 315;

    CInflightSetAlt(CEntireRouteList* trip, QWidget* parent);
    ~CInflightSetAlt() override;

    CInFlightNumpad* GetNumpad() const { return m_pNumpad; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null without a trip.
    CRouteList* LegBeingFlown() const;

    CEntireRouteList* m_pTrip;
    CButtonEx* m_pSet;
    CButtonEx* m_pCancel;
    CInFlightNumpad* m_pNumpad;
    QLabel* m_pLabel;
};
