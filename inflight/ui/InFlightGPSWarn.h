#pragma once
// The 50-pixel banner across the top of the page area that warns about the
// GPS (no receiver, simulation, no fix, 2-D fix) and about traffic the
// traffic receiver reports. It decides when it wants to be seen and tells
// the in-flight window (683), which shows it and moves the pages. A tap on
// it while it shows traffic opens the traffic view.

#include "GpsWarnState.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CMovingMapCtrl;

class CInFlightGPSWarn : public QWidget {
public:
    static constexpr int kControlId = 3002;
    // The alert levels of the traffic receiver's targets, first to last;
    // nothing when no traffic receiver runs.
    using TrafficSource = std::function<std::optional<std::vector<int>>()>;

    explicit CInFlightGPSWarn(QWidget* parent);

    void SetGpsSource(CMovingMapCtrl* gps) { m_pGps = gps; }
    void SetTrafficSource(TrafficSource source) { m_traffic = std::move(source); }

    void OnAppNotify(int code, void* data);
    void UpdateState();
    bool IsWanted() const { return m_state.IsWanted(); }
    void SetShown(bool shown) { m_state.SetShown(shown); }
    bool IsShown() const { return m_state.IsShown(); }
    const CGpsWarnState& GetState() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int GpsState() const;

    CGpsWarnState m_state;
    CMovingMapCtrl* m_pGps = nullptr;
    TrafficSource m_traffic;
};
