#pragma once
// "METAR": every report of a METAR list, or those within a radius of a
// point or of an airport the pilot finds, nearest first. The table keeps
// its own copy of the reports, so a list replaced by a new download while
// the dialog is open is never read again.

#include "ChartPoint.h"
#include "Dialog.h"

class CMetarList;
class CMetarWnd;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CMetarListDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 274;
    static constexpr int kAllId = 1416;
    static constexpr int kLocationId = 1415;
    static constexpr int kAirportId = 1002;
    static constexpr int kRadiusId = 1068;
    static constexpr int kFindId = 1093;
    static constexpr int kMetarWndId = 2305;
    static constexpr int kDefaultRadiusNm = 25;

    CMetarListDlg(const CMetarList* metars, QWidget* parent = nullptr);

    // Opens the dialog on the reports around centre.
    void SetCenter(const CChartPoint& centre);
    CMetarWnd* GetMetarWnd() const { return m_pMetarWnd; }

protected:
    void OnInitDialog() override;
    void OnCancel() override;

private:
    void ShowSelection();
    void EnableControls();
    void OnFind();
    int RadiusNm() const;

    const CMetarList* m_pMetars;
    CChartPoint m_centre;
    int m_nMode = 0;
    CMetarWnd* m_pMetarWnd;
    QRadioButton* m_pAll;
    QRadioButton* m_pLocation;
    QLineEdit* m_pAirport;
    QLineEdit* m_pRadius;
    QPushButton* m_pFind;
};
