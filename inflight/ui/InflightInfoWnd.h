#pragma once
// The information panel beside a tile's direct-to window: one selection of
// the moving map's information blocks - an airport's approach plates as a
// touch list, a waypoint on "General" and "Diagram" tabs, a decoded METAR,
// the periods of a TAF on one tab each, or a city forecast - drawn on a
// grey page below the tabs.

#include "TileDialog.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CGDImage;
class CInFlightGridCtrl;
class CInfoListBlock;
class CPlate;
class QTabBar;
struct SPanelText;

class CInflightInfoWnd : public CTileDialog {
public:
    // Selection types.
    static constexpr int kPlatesAirport = 1;
    static constexpr int kWaypoint = 2;
    static constexpr int kMetar = 3;
    static constexpr int kTaf = 4;
    static constexpr int kCityForecast = 7;
    static constexpr int kTabsHeight = 35;
    // The notifications the panel hears besides the active-frame one.
    static constexpr int kRedraw = 558;
    static constexpr int kSelectionCode = 594;       // data: the CInfoListBlock, handed over
    static constexpr int kTafProductReplaced = 1531;   // the satellite TAFs are gone

    explicit CInflightInfoWnd(QWidget* parent);
    ~CInflightInfoWnd() override;

    // 594 hands a new selection block over, 632 says whether this window's
    // tile is the active one, 558 redraws, 1531 retires a shown TAF.
    void OnAppNotify(int code, void* data) override;
    // A tapped plate goes here; the panel keeps no plate view of its own.
    void SetShowPlateHandler(std::function<void(const CPlate*)> handler) { m_onShowPlate = std::move(handler); }
    void OnPlateClicked(int row);
    void DrawTabPage();

    int GetSelectionType() const { return m_selectionType; }
    bool IsListMode() const { return m_listMode; }
    QTabBar* GetTabs() const { return m_pTabs; }
    CInFlightGridCtrl* GetApproachList() const { return m_pApproaches; }
    const CGDImage* GetCanvas() const { return m_pCanvas.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the diagram's top-left corner goes on the "Diagram" tab: below
    // the position's line, which it would otherwise cover.
    static constexpr int kDiagramX = 5;
    static constexpr int kDiagramY = 92;

    void ShowSelection();
    // The diagram, made small enough for the room below the position.
    void PasteDiagram(CGDImage& diagram);
    // The selection's page on the canvas, as its type draws it.
    void DrawPage();
    void FillApproachList();
    void ResetTabs(const std::vector<std::string>& labels);
    // Fills the page grey and writes the texts on it.
    void DrawTexts(const std::vector<SPanelText>& texts);

    std::unique_ptr<CGDImage> m_pCanvas;
    std::unique_ptr<CInfoListBlock> m_pSelection;
    CInFlightGridCtrl* m_pApproaches;
    std::vector<CPlate*> m_plates;   // the selected airport's, owned by their books
    bool m_listMode = false;
    bool m_active = false;
    QTabBar* m_pTabs;
    bool m_tafValid = false;
    int m_selectionType = -1;
    std::function<void(const CPlate*)> m_onShowPlate;
};
