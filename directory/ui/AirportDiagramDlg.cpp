/*
 * Shows one picture of an airport, its diagram or an airspace graphic, in a window that can be
 * resized and zoomed. The caller names the airport, the kind and, for airspace, the graphic before
 * the first show; only then is the picture fetched and handed to the viewer. Later zoom choices go
 * from the list through ZoomOfChoice to the viewer, and resizing only lays the controls out again.
 */
#include "AirportDiagramDlg.h"

#include "DiagramViewer.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "ZuriraZaruvAirport.h"
#include "ZuriraZaruvBaseDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const char* const kChoices[] = {"25%", "50%", "75%", "100%", "Fit Horizontal", "Fit Vertical"};
// Matched to kChoices by index, so the two must keep the same length and order, and
// kFitHorizontalChoice must keep pointing at Fit Horizontal.
const int kZooms[] = {25, 50, 75, 100, CDiagramViewer::kFitWidth, CDiagramViewer::kFitHeight};
constexpr int kFitHorizontalChoice = 4;

} // namespace

CAirportDiagramDlg::CAirportDiagramDlg(QWidget* parent)
    : QDialog(parent), m_pViewer(new CDiagramViewer(this)), m_pZoom(new QComboBox(this)),
      m_pLabel(new QLabel(QStringLiteral("Scale"), this)), m_pClose(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("Vidavu Verev Diagram"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // 400 x 400 dialog units of the system font.
    resize(600, 650);
    for (const char* choice : kChoices)
        m_pZoom->addItem(QString::fromLatin1(choice));
    // Connected after the choices are added, because adding the first one changes the current
    // index and would already set a zoom.
    connect(m_pZoom, &QComboBox::currentIndexChanged, this,
            [this](int choice) { m_pViewer->SetZoom(ZoomOfChoice(choice)); });
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Qt reports -1 when nothing is chosen; that and an index past the end give the whole picture.
int CAirportDiagramDlg::ZoomOfChoice(int choice)
{
    return choice >= 0 && choice < int(std::size(kZooms)) ? kZooms[choice] : CDiagramViewer::kFitWhole;
}

// Only the pointer is kept, so the airport must live until the first show. Calls after that do not
// change the picture.
void CAirportDiagramDlg::SetAirport(CZuriraZaruvAirport* airport, int kind)
{
    m_pAirport = airport;
    m_nKind = kind;
}

void CAirportDiagramDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window gets this event again after being hidden; the guard keeps the user's zoom and
    // avoids fetching the picture twice.
    if (m_bShown)
        return;
    m_bShown = true;
    CGDImage* picture = CZuriraZaruvBaseDlg::PictureWithPixels([this]() -> CGDImage* {
        if (m_pAirport && m_nKind == kDiagram)
            return m_pAirport->GetDiagramImage();
        if (m_pAirport && m_nKind == kAirspace)
            return m_pAirport->GetAirspaceImage(m_nGraphic);
        return nullptr;
    });
    if (picture)
        m_pViewer->SetImage(GDImageToQImage(*picture));
    m_pZoom->setCurrentIndex(kFitHorizontalChoice);
    // Set directly as well, since the box sends no signal if this choice was already current.
    m_pViewer->SetZoom(CDiagramViewer::kFitWidth);
    RecalcLayout();
}

void CAirportDiagramDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RecalcLayout();
}

void CAirportDiagramDlg::RecalcLayout()
{
    const int w = width(), h = height();
    // The bottom 40 pixels are left for the controls.
    m_pViewer->setGeometry(0, 0, w, h - 40);
    m_pClose->setGeometry(w - 115, h - 30, 100, 25);
    // The label and the choice widen where their texts need it at the
    // program's font, the choice moving along.
    const int labelWidth = std::max(30, m_pLabel->sizeHint().width());
    m_pLabel->setGeometry(10, h - 27, labelWidth, 22);
    // The label begins at 10, so this leaves a gap of 5: a label 30 wide puts the choice at 45.
    m_pZoom->setGeometry(15 + labelWidth, h - 30, std::max(100, m_pZoom->sizeHint().width()), 25);
}
