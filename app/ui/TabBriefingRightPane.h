#pragma once
// The right pane of the DUATS tab: the briefing text in a terminal-like box
// that also echoes a live DUATS session and passes the pilot's keys to it,
// or the chosen downloaded chart; a toolbar (view the briefing in the text
// editor, stretch the chart) and a font size choice for the text.

#include "SplitDialog.h"

#include <string>

class CBriefEdit;
class CToolBarWnd;
class CWeatherChartWnd;
class QComboBox;

class CTabBriefingRightPane : public CSplitDialog {
public:
    static constexpr int kFontSizeId = 1248;
    static constexpr int kEditId = 1002;
    enum { kCmdViewInEditor = 32, kCmdExpand = 39 };
    enum { kViewText = 0, kViewChart = 1 };
    // The text heights of "Small", "Medium", "Large" and "Very Large".
    static constexpr int kFontHeights[] = {13, 14, 16, 18};
    // Shown while the text box is empty, so that a blank box is never taken
    // for an empty briefing.
    static constexpr const char* kNoBriefingShown =
        "No weather briefing is shown.\n\n"
        "Pick a saved briefing in the WX Text list at the left. When the list is empty, no weather has been "
        "fetched yet: pick a weather request in the DUATS list below it, press Add, then choose Connect in the DUATS "
        "menu.";
    static constexpr const char* kNoBriefingToPrint =
        "No briefing is shown: choose one in the WX Text list to print it.";

    CTabBriefingRightPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    void OnToolBarButton(int commandId);

    CWeatherChartWnd* GetChartWnd() const { return m_pChartWnd; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }
    CBriefEdit* GetEdit() const { return m_pEdit; }
    QComboBox* GetFontSize() const { return m_pFontSize; }
    int GetShownView() const { return m_nShownView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Replaces the edit box's text, scrolled to its end.
    void ShowText(const std::string& text);
    void ApplyFontSize(int index);
    void ShowView(int view);
    void ExportPdf(const std::string& path);
    void RecalcLayout();

    CToolBarWnd* m_pToolBar;
    CWeatherChartWnd* m_pChartWnd;
    QComboBox* m_pFontSize;
    CBriefEdit* m_pEdit;
    int m_nShownView = kViewText;
    // The text last shown, and the edit box's document as it left it.
    std::string m_shownText;
    int m_nShownRevision = -1;
};
