#pragma once
// The right pane of the Approaches tab: the chosen plate in a plate window
// with a zoom choice and a toolbar (search, pan, zoom in and out, rotate,
// full screen). Without plates it shows the upgrade placeholder; while the
// plates still load it says so.

#include "SplitDialog.h"

#include <memory>

class CFullScreenDlg;
class CGDImage;
class CNoChartsWnd;
class CPlate;
class CPlateWnd;
class CToolBarWnd;
class QComboBox;

class CTabApproachRightPane : public CSplitDialog {
public:
    static constexpr int kZoomChoiceId = 1160;
    static constexpr int kTopStripPx = 35;
    enum { kCmdSearch = 58, kCmdMove = 63, kCmdZoomIn = 66, kCmdZoomOut = 67, kCmdRotate = 78, kCmdFullScreen = 79 };
    // The zoom choice's entry of a zoom value and back; "Fit To Window" is -1.
    static int ZoomOfChoice(int index);

    CTabApproachRightPane(UINT templateId, QWidget* parent);
    ~CTabApproachRightPane() override;

    int OnAppNotify(int code, void* data) override;
    void OnToolBarButton(int commandId);
    void ShowPlate(CPlate* plate);

    CPlateWnd* GetPlateWnd() const { return m_pPlateWnd; }
    CNoChartsWnd* GetPlaceholder() const { return m_pPlaceholder; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }
    QComboBox* GetZoomChoice() const { return m_pZoomChoice; }
    CFullScreenDlg* GetFullScreen() const { return m_pFullScreen.get(); }
    int GetRotation() const { return m_rotation; }
    const CPlate* GetPlate() const { return m_pPlate; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenFullScreen();
    void UpdateInstalled();
    void UpdateButtonStates();
    void RecalcLayout();

    QComboBox* m_pZoomChoice = nullptr;
    CPlateWnd* m_pPlateWnd = nullptr;
    CNoChartsWnd* m_pPlaceholder = nullptr;
    CToolBarWnd* m_pToolBar = nullptr;
    std::unique_ptr<CFullScreenDlg> m_pFullScreen;
    std::unique_ptr<CGDImage> m_pPageImage;
    CPlate* m_pPlate = nullptr;
    bool m_noPlates = true;
    bool m_plateShown = true;
    int m_rotation = 0;
};
