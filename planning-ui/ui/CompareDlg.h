#pragma once
// "Compare Altitudes": the altitude comparison of the trip, with "Select" to
// fly the chosen altitude, "Remove" to drop a candidate and "Close".

#include "Dialog.h"

class CCompareAltitudeWnd;
class CEntireRouteList;
class IWindsAloftSource;

class CCompareDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 242;
    static constexpr int kRemoveId = 1010;

    CCompareDlg(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent = nullptr);

    CCompareAltitudeWnd* GetCompareWnd() const { return m_pCompare; }

protected:
    void OnInitDialog() override;
    // "Select": the trip flies the chosen altitude; the dialog stays open.
    void OnOK() override;

private:
    CCompareAltitudeWnd* m_pCompare;
};
