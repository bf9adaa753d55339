/*
 * Builds the raster chart dialog in two stages: the constructor makes the frame and button, and
 * the first show creates the split window and pane. The route data has to be set before that show,
 * because it is handed to the split window only then. Closing writes the size to the preferences,
 * from which the next dialog takes it.
 */
#include "RasterChartDlg.h"

#include "AllPrefs.h"
#include "DialogWndSizePrefs.h"
#include "SizeWithinScreen.h"
#include "SplitWnd.h"
#include "TabRasterChartRightPane.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The template's 484 x 326 dialog units in the dialog font.
constexpr int kTemplateWidthPx = 726;
constexpr int kTemplateHeightPx = 530;
constexpr int kButtonStripPx = 40;
constexpr UINT kSplitId = 2002;

CDialogWndSizePrefs* SizePrefs()
{
    return theAllPrefs ? theAllPrefs->GetDialogWndSizePrefs() : nullptr;
}

} // namespace

CRasterChartDlg::CRasterChartDlg(QWidget* parent) : CDialog(kTemplateId, "Raster Chart", parent)
{
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(close, IDCANCEL);
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    m_pCloseButton = close;
    resize(kTemplateWidthPx, kTemplateHeightPx);
}

CRasterChartDlg::~CRasterChartDlg() = default;

void CRasterChartDlg::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    m_pRoute = route;
    m_pPending = pending;
}

void CRasterChartDlg::OnInitDialog()
{
    // Each show comes through here, so the flag keeps a second one from building another split
    // window and pane.
    if (m_initialised)
        return;
    m_initialised = true;
    m_pSplit = new CSplitWnd;
    m_pSplit->Create(this, "Panel", kSplitId);
    m_pPane = new CTabRasterChartRightPane(CTabRasterChartRightPane::kTemplateId, m_pSplit);
    m_pSplit->SetLeftPane(m_pPane, CTabRasterChartRightPane::kTemplateId, 0);
    m_pSplit->SetPaneRouteData(m_pRoute, m_pPending);
    // A saved size survives as far as the screen holds it; the dialog is
    // centred on its parent either way.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (const CDialogWndSizePrefs* sizes = SizePrefs(); sizes && sizes->HasRasterChartDlgRect())
        resize(SavedSizeFor(*this, sizes->GetRasterChartDlgWidth(), sizes->GetRasterChartDlgHeight()));
    const QRect available = screen->availableGeometry();
    const QRect around = parentWidget() ? parentWidget()->window()->geometry() : available;
    const QPoint centred = around.center() - QPoint(width() / 2, height() / 2);
    // The outer max lets the left and top edges win when the dialog is larger than the screen.
    // QRect's right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a 726
    // wide dialog starts at 1194 at most.
    move(std::max(available.left(), std::min(centred.x(), available.right() + 1 - width())),
         std::max(available.top(), std::min(centred.y(), available.bottom() + 1 - height())));
    RecalcLayout();
}

void CRasterChartDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    CDialog::showEvent(event);
}

void CRasterChartDlg::OnCancel()
{
    // The size has to be stored before EndDialog; without preferences the dialog just closes.
    if (CDialogWndSizePrefs* sizes = SizePrefs()) {
        const QRect frame = frameGeometry();
        sizes->SetRasterChartDlgX(frame.x());
        sizes->SetRasterChartDlgY(frame.y());
        sizes->SetRasterChartDlgWidth(width());
        sizes->SetRasterChartDlgHeight(height());
        theAllPrefs->Save();
    }
    EndDialog(IDCANCEL);
}

void CRasterChartDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    RecalcLayout();
}

void CRasterChartDlg::RecalcLayout()
{
    // A resize can arrive before the first show has made the split window.
    if (!m_pSplit)
        return;
    // At 726 x 530 the split window gets 726 x 490, and the button sits at (626, 495), 5 pixels
    // from the right and bottom edges.
    m_pSplit->setGeometry(0, 0, width(), std::max(0, height() - kButtonStripPx));
    m_pCloseButton->setGeometry(width() - 100, height() - 35, 95, 30);
}
