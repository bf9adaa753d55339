#pragma once
// The overview map of the scanned chart pane: the background map and, at the
// three widest levels, the outlines of the installed charts of one kind. A
// click (a release within 3 pixels of its press) sends the position under it
// to the parent, which opens the chart there; a drag pans. With a GPS fix
// the map follows the aircraft until the user presses on it.

#include "ChartLayerMapWnd.h"

class CMapRasterWnd : public CChartLayerMapWnd {
    Q_OBJECT
public:
    // The widest levels show the chart outlines.
    static constexpr int kLastCoverageLevel = 3;
    static constexpr int kClickSlopPx = 3;

    explicit CMapRasterWnd(QWidget* parent = nullptr);

    // A kind of the chart list; the next paint builds with its outlines.
    void SetChartType(int kind);
    int GetChartType() const { return m_chartType; }

    int OnAppNotify(int code, void* data) override;

protected:
    // The overview keeps its own centre and goes on following the aircraft
    // whatever settings the pane hands it.
    void AdoptSettingsCentre() override;
    CBaseLayer* MakeLayer(const CBuildImageBase& builder) override;
    bool IsTap(int dx, int dy) const override;
    void OnTap(POINT windowPoint) override;

private:
    void OnGpsFix();

    int m_chartType = 0;
};
