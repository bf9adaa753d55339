#pragma once
// "Route List": the navigation log of the whole trip in a grid, leg by leg,
// beside the winds aloft at the station nearest the point clicked. "Use
// Winds" recomputes the trip with or without the forecast; a crossing
// altitude typed into the log becomes the point's planned altitude.

#include "Dialog.h"

class CAllPrefs;
class CEntireRouteList;
class CMasterWindList;
class CShortenedLabel;
class QCheckBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

class CRouteListShowDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 316;
    static constexpr int kLogId = 2001;
    static constexpr int kWindsId = 2002;
    static constexpr int kLocationId = 1513;
    static constexpr int kUseWindsId = 1241;
    // Under the log: why a leg cannot be flown; hidden while every leg can.
    static constexpr int kNoticeId = 1514;
    static constexpr const char* kBadCrossing =
        "Please enter the crossing altitude as a whole number of feet, from 0 to 99999.";
    static constexpr int kWindLevels[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 45000, 53000};

    // winds and prefs may be null.
    CRouteListShowDlg(CEntireRouteList& trip, const CMasterWindList* winds, CAllPrefs* prefs,
                      QWidget* parent = nullptr);

    QTableWidget* GetLog() const { return m_pLog; }
    QTableWidget* GetWindsGrid() const { return m_pWinds; }

    // Lays the trip's log out again, first recomputing the trip when "Use
    // Winds" differs from the winds it flies with.
    void FillLog();
    // The winds aloft of the station nearest the point of a log row.
    void ShowWindsOfRow(int row);

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutControls();
    void OnEndEditCell(QTableWidgetItem* cell);

    CEntireRouteList& m_trip;
    const CMasterWindList* m_pWindList;
    CAllPrefs* m_pPrefs;
    QTableWidget* m_pLog;
    QTableWidget* m_pWinds;
    CShortenedLabel* m_pLocation;
    QLabel* m_pNotice;
    QCheckBox* m_pUseWinds;
};
