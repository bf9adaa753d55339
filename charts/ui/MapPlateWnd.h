#pragma once
// The map on which the pilot picks an airport's plates in flight: the
// background map with a marker on every airport that has plates. A tap (a
// release within -15 .. 14 pixels of its press, press less release) on a
// marker posts WM_PLATE_PICKED with the marker's entry to the parent, and a
// tap below level 6 also zooms in two levels around the tapped point; a drag
// pans; "Center GPS" scrolls to the aircraft. Every completed build replaces
// the marker list and posts WM_PLATE_MAP_REBUILT.
//
// Taps read only the markers of the shown build: the layer of a build still
// running, or of one thrown away, is never read.

#include "ChartLayerMapWnd.h"
#include "PlateMap.h"

#include <string>
#include <vector>

class CBuildImagePlate;
class QPushButton;

class CMapPlateWnd : public CChartLayerMapWnd {
    Q_OBJECT
public:
    static constexpr int kCmdCenterGps = 6000;
    static constexpr int kControlId = 2002;
    // Taps zoom in below this level.
    static constexpr int kDeepestTapZoom = 6;

    explicit CMapPlateWnd(QWidget* parent = nullptr);
    ~CMapPlateWnd() override;

    // The markers of the last completed build, in the layer's order.
    const std::vector<SPlateMap>& GetMarkers() const { return m_markers; }
    // The entry WM_PLATE_PICKED carried last; valid until the next build.
    const SPlateMap* GetPickedMarker() const { return m_pPicked; }
    // The airport the owner shows (its ident): from the next build on its
    // marker's label stands out and its entry is marked selected.
    void SetSelectedIdent(const std::string& ident) { m_selectedIdent = ident; }
    QPushButton* GetCenterGpsButton() const { return m_pCenterGps; }
    void OnCommand(int command);

    int OnAppNotify(int code, void* data) override;

protected:
    CBaseLayer* MakeLayer(const CBuildImageBase& builder) override;
    bool IsTap(int dx, int dy) const override;
    void OnTap(POINT windowPoint) override;
    void Rebuild() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_selectedIdent;
    std::vector<SPlateMap> m_markers;
    const SPlateMap* m_pPicked = nullptr;
    // The builder running now and its layer; the layer becomes the shown one
    // when that builder is the one shown after its build.
    const CBuildImageBase* m_pPendingBuilder = nullptr;
    const CBuildImagePlate* m_pPendingLayer = nullptr;
    const CBuildImagePlate* m_pShownLayer = nullptr;
    const CBuildImageBase* m_pShownLayerBuilder = nullptr;
    QPushButton* m_pCenterGps = nullptr;
};
