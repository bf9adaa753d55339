#pragma once
// The "NRST" page of the chart tab: the nearest airport (through the
// pilot's nearest filter), VOR and NDB to the aircraft, with distance and
// heading, searched within a degree around it every 3.5 s while the
// receiver has a fix. The nearest airport's variation turns the GPS track
// magnetic.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CAptFilterPrefs;
class CChartPoint;
class CGPSInfoStatic;
class CMovingMapCtrl;
class CWaypoint;
class QPushButton;

class CGPSNearestDlg : public QWidget {
public:
    static constexpr int kTemplateId = 233;
    static constexpr int kTimerId = 1001;
    static constexpr int kPeriodMs = 3500;
    enum EGroup { kAirport, kVor, kNdb, kGroupCount };

    // The receiver owner and the filter may be null.
    CGPSNearestDlg(CMovingMapCtrl* gps, const CAptFilterPrefs* filter, QWidget* parent = nullptr);
    ~CGPSNearestDlg() override;

    // Shows a found facility's details; without it the Info buttons are
    // greyed.
    void SetInfoViewer(std::function<void(const CWaypoint&)> viewer);
    // Edits the nearest airport filter, after which the page searches again;
    // without it "Filter" is greyed.
    void SetFilterEditor(std::function<void()> editor);

    // Searches around the position now.
    void Search(const CChartPoint& position);
    void OnTimer();

    CGPSInfoStatic* GetName(EGroup group) const { return m_groups[group].name; }
    CGPSInfoStatic* GetDistance(EGroup group) const { return m_groups[group].distance; }
    CGPSInfoStatic* GetHeading(EGroup group) const { return m_groups[group].heading; }
    const CWaypoint* GetFound(EGroup group) const { return m_groups[group].found.get(); }

private:
    struct SGroup {
        QPushButton* info = nullptr;
        CGPSInfoStatic* name = nullptr;
        CGPSInfoStatic* distance = nullptr;
        CGPSInfoStatic* heading = nullptr;
        std::unique_ptr<CWaypoint> found;
    };

    // An Info button is live while its group has found a facility.
    void EnableButtons();

    CMovingMapCtrl* m_pGps;
    const CAptFilterPrefs* m_pFilter;
    std::function<void(const CWaypoint&)> m_showInfo;
    std::function<void()> m_editFilter;
    QPushButton* m_pFilterButton = nullptr;
    std::array<SGroup, kGroupCount> m_groups;
};
