#pragma once
// The "NRST" page of the chart tab: the nearest airport (through the
// pilot's nearest filter), VOR and NDB to the aircraft, with distance and
// heading, searched within a degree around it every 3.5 s while the
// receiver has a fix. The nearest airport's variation turns the GPS track
// magnetic.

#include <QWidget>

#include <array>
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

    // Searches around the position now.
    void Search(const CChartPoint& position);
    void OnTimer();

    CGPSInfoStatic* GetName(EGroup group) const { return m_groups[group].name; }
    CGPSInfoStatic* GetDistance(EGroup group) const { return m_groups[group].distance; }
    CGPSInfoStatic* GetHeading(EGroup group) const { return m_groups[group].heading; }
    const CWaypoint* GetFound(EGroup group) const { return m_groups[group].found.get(); }

private:
    struct SGroup {
        CGPSInfoStatic* name = nullptr;
        CGPSInfoStatic* distance = nullptr;
        CGPSInfoStatic* heading = nullptr;
        std::unique_ptr<CWaypoint> found;
    };

    CMovingMapCtrl* m_pGps;
    const CAptFilterPrefs* m_pFilter;
    std::array<SGroup, kGroupCount> m_groups;
};
