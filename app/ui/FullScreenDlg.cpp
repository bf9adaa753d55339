/*
 * Fills a frameless dialog with a plate window, lays a toolbar over its top right corner, and
 * passes the plate, rotation and zoom on to that window. Toolbar clicks arrive at OnToolBarButton,
 * which changes the mouse mode or the fit, or ends the dialog. The plate window is given a pointer
 * to the image held in m_pImage, so that image must stay alive for as long as the window may draw
 * it.
 */
#include "FullScreenDlg.h"

#include "GDImage.h"
#include "PlateButtons.h"
#include "PlateWnd.h"
#include "ToolBarWnd.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace {

constexpr SPlateButton kFullScreenButtons[] = {
    {CFullScreenDlg::kCmdMove, "buttonhand.png", "Move Approach Plate Mode"},
    {CFullScreenDlg::kCmdZoomIn, "buttonszoomin.png", "Zoom In Mode"},
    {CFullScreenDlg::kCmdZoomOut, "buttonszoomout.png", "Zoom Out Mode"},
    {CFullScreenDlg::kCmdFitHeight, "fitvertical.png", "Fit Horizontal"},
    {CFullScreenDlg::kCmdFitWidth, "fithorizontal.png", "Fit Vertical"},
    {CFullScreenDlg::kCmdNormal, "fullscreen.png", "Normal"},
};
constexpr int kToolBarRightPx = 190;
constexpr int kToolBarMarginPx = 20;
constexpr int kToolBarHeightPx = 30;

} // namespace

CFullScreenDlg::CFullScreenDlg() : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle("Approach Plate");
    // Without a parent Qt would count the viewer among the windows that keep
    // the program running: Exit ends it while the plate is still up.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pPlateWnd = new CPlateWnd(this);
    m_pPlateWnd->setObjectName("Approach");
    m_pToolBar = MakePlateToolBar(this, kFullScreenButtons, [this](int id) { OnToolBarButton(id); });
    // The plate window covers the whole dialog, so the toolbar has to be stacked above it to be
    // seen and clicked.
    m_pToolBar->raise();
}

// Members are destroyed before the base class deletes its child widgets, so the plate window is
// deleted by hand ahead of m_pImage.
CFullScreenDlg::~CFullScreenDlg()
{
    // The window shows the image until it goes.
    delete m_pPlateWnd;
}

void CFullScreenDlg::ShowMaximized()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showMaximized();
}

void CFullScreenDlg::SetPlateRecord(const CPlate* plate)
{
    m_pPlateWnd->SetPlateRecord(plate);
}

void CFullScreenDlg::SetImage(const CGDImage& image)
{
    auto copy = std::make_unique<CGDImage>();
    copy->CopyFrom(image);
    // The window gets the new copy before the assignment below frees the old one, so it is not
    // left pointing at a deleted image.
    m_pPlateWnd->SetImage(copy.get(), CPlateWnd::kKeepZoom);
    m_pImage = std::move(copy);
}

void CFullScreenDlg::SetRotation(int degrees)
{
    m_pPlateWnd->SetRotation(degrees);
}

void CFullScreenDlg::SetZoomPercent(int zoom)
{
    m_pPlateWnd->SetZoomPercent(zoom);
}

void CFullScreenDlg::OnToolBarButton(int commandId)
{
    switch (commandId) {
    case kCmdMove: m_pPlateWnd->SetMouseMode(CPlateWnd::kModePan); break;
    case kCmdZoomIn: m_pPlateWnd->SetMouseMode(CPlateWnd::kModeZoomIn); break;
    case kCmdZoomOut: m_pPlateWnd->SetMouseMode(CPlateWnd::kModeZoomOut); break;
    case kCmdFitHeight: m_pPlateWnd->FitHeight(); break;
    case kCmdFitWidth: m_pPlateWnd->FitWidth(); break;
    case kCmdNormal: done(0); break;
    default: break;
    }
}

void CFullScreenDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_pPlateWnd->setGeometry(rect());
    // In a window 1000 wide the toolbar starts at 810 and is 170 wide, which leaves 20 pixels free
    // at the right.
    m_pToolBar->setGeometry(width() - kToolBarRightPx, 0, kToolBarRightPx - kToolBarMarginPx, kToolBarHeightPx);
}
