#pragma once
// The approach plate over the whole screen: a borderless window with the
// plate and a floating toolbar of mouse modes, the two fits and "Normal",
// which closes it. It shows its own copy of the page, so the pane may load
// the next plate while it is open.

#include <QDialog>

#include <memory>

class CGDImage;
class CPlate;
class CPlateWnd;
class CToolBarWnd;

class CFullScreenDlg : public QDialog {
public:
    static constexpr int kTemplateId = 219;
    enum { kCmdMove = 63, kCmdZoomIn = 66, kCmdZoomOut = 67, kCmdFitHeight = 80, kCmdFitWidth = 81, kCmdNormal = 82 };

    CFullScreenDlg();
    ~CFullScreenDlg() override;

    // Covers the screen, also where no window manager maximises it.
    void ShowMaximized();
    void SetPlateRecord(const CPlate* plate);
    // Shows a copy of the image with the zoom mode kept.
    void SetImage(const CGDImage& image);
    void SetRotation(int degrees);
    void SetZoomPercent(int zoom);
    void OnToolBarButton(int commandId);

    CPlateWnd* GetPlateWnd() const { return m_pPlateWnd; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CPlateWnd* m_pPlateWnd = nullptr;
    CToolBarWnd* m_pToolBar = nullptr;
    std::unique_ptr<CGDImage> m_pImage;
};
