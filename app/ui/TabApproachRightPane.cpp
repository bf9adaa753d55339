/*
 * Shows the plate the pilot chose and keeps the zoom choice, toolbar and plate window in step with
 * each other. A chosen plate arrives through OnAppNotify, ShowPlate loads its page and hands it to
 * the plate window, and RecalcLayout decides which child widgets are visible. The pane owns the
 * page image while the plate window works on a plain pointer to it, so the order in which images
 * are replaced and destroyed matters. Visibility hangs on whether the plates database is loaded
 * and whether it holds a book.
 */
#include "TabApproachRightPane.h"

#include "ChartGlobals.h"
#include "FileException.h"
#include "FullScreenDlg.h"
#include "GDImage.h"
#include "NoChartsWnd.h"
#include "NotifyCodes.h"
#include "Plate.h"
#include "PlateButtons.h"
#include "PlateWnd.h"
#include "Plates.h"
#include "SearchDlg.h"
#include "ToolBarWnd.h"

#include <QComboBox>
#include <QPainter>

#include <stdexcept>

namespace {

constexpr SPlateButton kApproachButtons[] = {
    {CTabApproachRightPane::kCmdSearch, "buttonsearch.png", "Search for Approaches"},
    {CTabApproachRightPane::kCmdMove, "buttonhand.png", "Move Approach Plate Mode"},
    {CTabApproachRightPane::kCmdZoomIn, "buttonszoomin.png", "Zoom In Mode"},
    {CTabApproachRightPane::kCmdZoomOut, "buttonszoomout.png", "Zoom Out Mode"},
    {CTabApproachRightPane::kCmdRotate, "rotate90.png", "Rotate Approach Plate 90\xB0"},
    {CTabApproachRightPane::kCmdFullScreen, "fullscreen.png", "Full Screen Mode"},
};
constexpr const char* kZoomLabels[] = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "Fit To Window"};
// Position of "100%" in kZoomLabels, counted from 0; it must move with that label.
constexpr int kHundredChoice = 3;
constexpr int kBlankPagePx = 16;

} // namespace

// The cases follow the order of kZoomLabels, so a label added there needs its case here. Index 5,
// "150%", gives 150. Index 3 has no case of its own and takes the default of 100, as does an index
// out of range, such as -1.
int CTabApproachRightPane::ZoomOfChoice(int index)
{
    switch (index) {
    case 0: return 25;
    case 1: return 50;
    case 2: return 75;
    case 4: return 125;
    case 5: return 150;
    case 6: return 200;
    case 7: return CGDImageWnd::kFitWhole;
    default: return 100;
    }
}

CTabApproachRightPane::CTabApproachRightPane(UINT templateId, QWidget* parent) : CSplitDialog(templateId, parent)
{
    m_pToolBar = MakePlateToolBar(this, kApproachButtons, [this](int id) { OnToolBarButton(id); });

    m_pPlateWnd = new CPlateWnd(this);
    m_pPlateWnd->setObjectName("Approach");
    m_pPlateWnd->hide();
    // A small white page gives the plate window an image to show before a plate is chosen.
    m_pPageImage = std::make_unique<CGDImage>(kBlankPagePx, kBlankPagePx);
    m_pPageImage->FillAll(0xFFFFFF);
    m_pPlateWnd->SetImage(m_pPageImage.get(), CGDImageWnd::kKeepZoom);
    // The zoom choice is still null here and is created further down, so nothing before that point
    // may make the plate window report a zoom change.
    m_pPlateWnd->SetZoomChangedHandler([this](int index) { m_pZoomChoice->setCurrentIndex(index); });

    m_pPlaceholder = new CNoChartsWnd(this);
    m_pPlaceholder->SetProgramContent("NoApproaches.jpg", 520, "forward.php?id=161",
                                      "No approach plates are installed. Upgrade shows the data updates that add them.");

    m_pZoomChoice = new QComboBox(this);
    m_pZoomChoice->setObjectName(QString::number(kZoomChoiceId));
    for (const char* choice : kZoomLabels)
        m_pZoomChoice->addItem(choice);
    m_pZoomChoice->setCurrentIndex(kHundredChoice);
    // The activated signal comes from the pilot's own choice and not from setCurrentIndex, so a
    // zoom reported by the plate window updates the box without being sent back to it.
    connect(m_pZoomChoice, &QComboBox::activated, this,
            [this](int index) { m_pPlateWnd->SetZoomPercent(ZoomOfChoice(index)); });
    // This runs RecalcLayout, which touches the toolbar, plate window, placeholder and zoom
    // choice, so it has to follow the creation of all four.
    UpdateInstalled();
    UpdateButtonStates();
}

// Members are destroyed before the QWidget base deletes its children. Left to the base, the plate
// window would outlive m_pPageImage and hold a pointer to a freed image.
CTabApproachRightPane::~CTabApproachRightPane()
{
    // The plate window shows the page image until it goes.
    delete m_pPlateWnd;
}

// Codes handled here are also passed on to the plate window afterwards, and its answer is the one
// returned.
int CTabApproachRightPane::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_APPROACH_CHOSEN:
        ShowPlate(static_cast<CPlate*>(data));
        break;
    case NOTIFY_APPROACH_ZOOM: {
        // The pointer carries the index itself, not an address. The range check keeps it to the
        // entries of the box, 0 to 7, and other values are ignored.
        const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        if (index >= 0 && index < m_pZoomChoice->count())
            m_pZoomChoice->setCurrentIndex(index);
        break;
    }
    case NOTIFY_APPROACH_ZOOM_VALUE:
        m_pPlateWnd->SetZoomPercent(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
        break;
    case NOTIFY_PLATES_LOADED:
        UpdateInstalled();
        break;
    default:
        break;
    }
    return m_pPlateWnd->OnAppNotify(code, data);
}

// Loads the plate's page and swaps it in; a null plate leaves the present one showing. A page that
// fails to load, by exception or by a null result, still becomes the current plate, with a blank
// page.
void CTabApproachRightPane::ShowPlate(CPlate* plate)
{
    if (!plate)
        return;
    std::unique_ptr<CGDImage> page;
    try {
        page.reset(plate->LoadPageImage());
    } catch (const CFileException&) {
    } catch (const std::invalid_argument&) {
    }
    if (!page) {
        // A damaged page shows blank rather than the plate before.
        page = std::make_unique<CGDImage>(kBlankPagePx, kBlankPagePx);
        page->FillAll(0xFFFFFF);
    }
    m_pPlate = plate;
    m_pPlateWnd->SetPlateRecord(plate);
    // The window gets the new page before the move below frees the old one, so it is not left
    // pointing at a deleted image in between.
    m_pPlateWnd->SetImage(page.get(), CGDImageWnd::kKeepZoom);
    m_pPageImage = std::move(page);
    m_plateShown = true;
    RecalcLayout();
}

void CTabApproachRightPane::OnToolBarButton(int commandId)
{
    switch (commandId) {
    case kCmdSearch: {
        // Its "Approaches" answer brings the airport's plates here.
        CSearchDlg dialog(this);
        dialog.DoModal();
        break;
    }
    case kCmdMove: m_pPlateWnd->SetMouseMode(CGDImageWnd::kModePan); break;
    case kCmdZoomIn: m_pPlateWnd->SetMouseMode(CGDImageWnd::kModeZoomIn); break;
    case kCmdZoomOut: m_pPlateWnd->SetMouseMode(CGDImageWnd::kModeZoomOut); break;
    case kCmdRotate:
        // Each press steps back a quarter turn: 0, 270, 180, 90, 0. Adding 270 instead of
        // subtracting 90 keeps the angle from going negative.
        m_rotation = (m_rotation + 270) % 360;
        m_pPlateWnd->SetRotation(m_rotation);
        break;
    case kCmdFullScreen: OpenFullScreen(); break;
    default: break;
    }
    // The pressed buttons are read back from the plate window's mode, whichever command ran.
    UpdateButtonStates();
}

// Opens a new full screen window with the present page, zoom and rotation; the one opened before
// is destroyed when its pointer is replaced. Before a plate is chosen the record is null and the
// image is the blank page.
void CTabApproachRightPane::OpenFullScreen()
{
    m_pFullScreen = std::make_unique<CFullScreenDlg>();
    m_pFullScreen->ShowMaximized();
    m_pFullScreen->SetPlateRecord(m_pPlate);
    m_pFullScreen->SetImage(*m_pPageImage);
    m_pFullScreen->SetZoomPercent(m_pPlateWnd->GetZoomMode());
    m_pFullScreen->SetRotation(m_rotation);
}

void CTabApproachRightPane::UpdateInstalled()
{
    const CPlates* plates = thePlates.load();
    // True both while the database is loading and when it has no books; RecalcLayout tells the two
    // apart by looking at thePlates itself.
    m_noPlates = !plates || plates->GetBookCount() == 0;
    RecalcLayout();
}

void CTabApproachRightPane::UpdateButtonStates()
{
    const int mode = m_pPlateWnd->GetMouseMode();
    // Dragging is part of moving the plate, so the hand button stays pressed during it.
    m_pToolBar->SetButtonState(kCmdMove, mode == CGDImageWnd::kModePan || mode == CGDImageWnd::kModeDrag);
    m_pToolBar->SetButtonState(kCmdZoomIn, mode == CGDImageWnd::kModeZoomIn);
    m_pToolBar->SetButtonState(kCmdZoomOut, mode == CGDImageWnd::kModeZoomOut);
}

void CTabApproachRightPane::RecalcLayout()
{
    const int toolBarWidth = m_pToolBar->GetTotalWidth();
    m_pPlaceholder->setGeometry(rect());
    m_pPlateWnd->setGeometry(0, kTopStripPx, width(), std::max(0, height() - kTopStripPx));
    m_pToolBar->setGeometry(0, 4, toolBarWidth, 30);
    m_pZoomChoice->setGeometry(toolBarWidth + 5, 4, 75, 20);
    // Three states: while loading, all four children are hidden and paintEvent writes its message;
    // loaded without books, the placeholder alone shows; loaded with books, the toolbar, zoom
    // choice and plate window show.
    const bool loaded = thePlates.load() != nullptr;
    const bool installed = loaded && !m_noPlates;
    m_pZoomChoice->setVisible(installed);
    m_pToolBar->setVisible(installed);
    m_pPlateWnd->setVisible(installed && m_plateShown);
    m_pPlaceholder->setVisible(loaded && m_noPlates);
    update();
}

void CTabApproachRightPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}

void CTabApproachRightPane::paintEvent(QPaintEvent* event)
{
    if (thePlates.load()) {
        CSplitDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont font("Arial");
    font.setPixelSize(36);
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    // drawText takes the point as the baseline, so the ascent is added to put the top of the
    // letters 5 pixels down.
    painter.drawText(QPoint(5, 5 + painter.fontMetrics().ascent()), "Approach Plates Still Loading");
}
