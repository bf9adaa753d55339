#pragma once
// The right side of the chart tab: the map's toolbar at the top (mouse modes,
// show route), the chart-type and zoom-level choices, which follow the map
// and set it, and the two status lines of the winds-aloft and TFR
// downloads beside them, below it an inner split window with the map above and
// the route profile below. The profile's share follows the profile setting
// of the registry profile.

#include "SplitDialog.h"

#include <string>

class CSplitWnd;
class QComboBox;
class QLabel;
class CTabChartTopPane;
class CToolBarWnd;

class CTabChartRightPane : public CSplitDialog {
public:
    // Height of the strip above the inner split window.
    static constexpr int kControlStripPx = 35;
    static constexpr int kLevelChoiceId = 1020;
    static constexpr int kChartTypeChoiceId = 1544;
    static constexpr int kProfileHeightPx = 200;

    CTabChartRightPane(UINT templateId, QWidget* parent);
    ~CTabChartRightPane() override;

    void SetRouteData(CEntireRouteList* route, CPendingList* pending) override;
    int OnAppNotify(int code, void* data) override;

    CSplitWnd* GetInnerSplit() const { return m_pInnerSplit; }
    CTabChartTopPane* GetMapPane() const { return m_pMapPane; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }
    int GetProfileHeight() const { return m_nProfileShown ? kProfileHeightPx : 0; }
    // The status lines, as shown beside the toolbar.
    static constexpr const char* kStatusName = "DownloadStatus";

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateToolBar();
    void OnToolBarButton(int commandId);
    // Shows the map's mouse mode as the pressed mode button.
    void UpdateButtonStates();
    void RecalcLayout();
    // Shows or hides the profile below the map and keeps the choice.
    void ToggleProfile();
    // Shows the winds and TFR lines, in a face small enough to fit the box.
    void ShowStatus();
    // The TFR line after a failed download.
    static std::string TfrFailedText();
    void CreateMapChoices();
    // The choices show the map's level and chart type as they are now.
    void ShowMapChoices();
    void OnLevelChosen(int index);
    void OnChartTypeChosen(const std::string& name);

    CSplitWnd* m_pInnerSplit = nullptr;
    CTabChartTopPane* m_pMapPane = nullptr;
    CToolBarWnd* m_pToolBar = nullptr;
    int m_nProfileShown = 1;
    QLabel* m_pStatus = nullptr;
    QComboBox* m_pChartType = nullptr;
    QComboBox* m_pLevel = nullptr;
    // Nothing fetches winds at start-up (an import logs on to DUATS only when
    // the pilot asks), so none are said to be loading until a list comes.
    std::string m_strWindsText = "Winds: None";
    std::string m_strTFRText = "TFRs: Loading...";
};
