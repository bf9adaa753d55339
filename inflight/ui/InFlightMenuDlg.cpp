/*
 * Lets the user pick which entry of a list fills the top of a page and which the bottom. A click
 * marks the caller's list at once, and RefreshGrid then rebuilds the grid from that list and the
 * full-page box. Cancel does not undo the marks, so the caller should use the list only after
 * IDOK.
 */
#include "InFlightMenuDlg.h"

#include "ButtonEx.h"
#include "GDImage.h"
#include "InFlightGridCtrl.h"
#include "InFlightMenuList.h"
#include "RgbColours.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kTopColumn = 1;
// The bottom column has to stay last, because the full-page layout removes it by cutting the
// column count to 2.
constexpr int kBottomColumn = 2;
// Must differ from the tick's green, or the tick itself would turn transparent.
constexpr int kCheckKey = 0xF5F5FF;

CButtonEx* MakeButton(QWidget* parent, int id, const char* caption)
{
    auto* button = new CButtonEx(parent, id);
    button->SetButtonImage(id, "ifbuttonwide3.png");
    button->SetButtonCaption(id, kWhite, caption, 46);
    button->setObjectName(QString::number(id));
    return button;
}

// A tick of the grid's heading height on the transparent colour.
std::unique_ptr<CGDImage> CheckPicture(int side)
{
    auto picture = std::make_unique<CGDImage>(side, side);
    picture->FillAll(kCheckKey);
    picture->SetTransparentColor(kCheckKey);
    // Three passes, each one pixel further in y, thicken the strokes. At side 18 the first pass
    // runs from (3, 8) to (7, 12) and on to (15, 2).
    for (int thick = 0; thick < 3; ++thick) {
        picture->DrawLine(side / 6, side / 2 + thick - 1, side * 2 / 5, side * 3 / 4 + thick - 1, 0x008000);
        picture->DrawLine(side * 2 / 5, side * 3 / 4 + thick - 1, side * 5 / 6, side / 5 + thick - 1, 0x008000);
    }
    return picture;
}

}  // namespace

// Low screens get a dialog of full height with smaller text. For example, 800 by 480 gives a left
// edge of 200, a height of 480 and text of 18, while 1024 by 768 with text of 20 gives a left edge
// of 312 and a frame of 400 by 517.
CInFlightMenuDlg::SPlacement CInFlightMenuDlg::Place(int screenWidth, int screenHeight, int fontHeight)
{
    const int left = screenWidth / 2 - 200;
    if (screenHeight <= 499)
        return {QRect(left, 0, 400, screenHeight), 18};
    if (fontHeight > 22)
        return {QRect(left, 20, 450, 675), fontHeight};
    return {QRect(left, 20, 400, 517), fontHeight};
}

CInFlightMenuDlg::CInFlightMenuDlg(CInFlightMenuList* choices, QWidget* parent)
    : CDialog(kTemplateId, "Configure Page", parent),
      m_pChoices(choices),
      m_pGrid(new CInFlightGridCtrl(this)),
      m_pOk(MakeButton(this, IDOK, "OK")),
      m_pCancel(MakeButton(this, IDCANCEL, "Cancel")),
      m_pFullPage(new QCheckBox("Full Page Layout", this))
{
    SetControlId(m_pGrid, kGridId);
    SetControlId(m_pFullPage, kFullPageId);
    QFont font("Arial");
    font.setPixelSize(24);
    m_pFullPage->setFont(font);
    m_pOk->SetCommandHandler([this](int) { OnOK(); });
    m_pCancel->SetCommandHandler([this](int) { OnCancel(); });
    m_pGrid->SetClickHandler([this](int row, int column) { OnGridClick(row, column); });
    // This signal comes from the user's clicks and not from setChecked, so OnInitDialog can set
    // the box before the grid has its columns.
    connect(m_pFullPage, &QCheckBox::clicked, this, [this] { RefreshGrid(); });
    // Before the initialisation places the dialog on its screen.
    resize(400, 517);
}

CInFlightMenuDlg::~CInFlightMenuDlg() = default;

void CInFlightMenuDlg::OnInitDialog()
{
    // A page without a bottom entry opens as a full page.
    m_pFullPage->setChecked(!m_pChoices->HasBottom());
    m_pGrid->SetColumnCount(3);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetScaledColumnWidth(0, 180);
    m_pGrid->SetScaledColumnWidth(kTopColumn, 100);
    m_pGrid->SetScaledColumnWidth(kBottomColumn, 100);
    m_pGrid->SetStretchColumn(0);
    // Made before RefreshGrid, which hands this pointer to the cells; the dialog keeps the picture
    // alive for them.
    m_pCheck = CheckPicture(m_pGrid->GetSmallSize());

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const SPlacement place = Place(screenSize.width(), screenSize.height(), m_pGrid->GetFontHeight());
    // Set before the headings are written, so that they are measured at the final text size.
    m_pGrid->SetFontHeight(place.fontHeight);
    setGeometry(place.frame);
    RefreshGrid();
}

// Unticking the box brings the bottom column back with its earlier mark, since the list still
// holds it until OK.
void CInFlightMenuDlg::RefreshGrid()
{
    const bool fullPage = m_pFullPage->isChecked();
    if (fullPage) {
        m_pGrid->SetColumnCount(2);
    } else {
        m_pGrid->setColumnWidth(0, 0);
        m_pGrid->SetScaledColumnWidth(kTopColumn, 100);
        m_pGrid->SetColumnCount(3);
        m_pGrid->SetScaledColumnWidth(kBottomColumn, 100);
    }
    // Row 0 is the heading, so entry i sits in row i + 1.
    m_pGrid->SetRowCount(m_pChoices->GetSize() + 1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetItemText(0, 0, "Panel Type");
    m_pGrid->SetItemText(0, kTopColumn, "Top");
    if (!fullPage)
        m_pGrid->SetItemText(0, kBottomColumn, "Bottom");
    for (int i = 0; i < m_pChoices->GetSize(); ++i) {
        const CInFlightMenuOb* entry = m_pChoices->GetEntry(i);
        m_pGrid->SetItemText(i + 1, 0, entry->GetName());
        // The null matters: it takes the tick off a row that was chosen before.
        m_pGrid->SetItemPicture(i + 1, kTopColumn, entry->IsTop() ? m_pCheck.get() : nullptr);
        if (!fullPage)
            m_pGrid->SetItemPicture(i + 1, kBottomColumn, entry->IsBottom() ? m_pCheck.get() : nullptr);
    }
    // The bottom column's scaled width was set after the last refill, so the name column is
    // settled again here.
    m_pGrid->FillStretchColumn();
    m_pGrid->viewport()->update();
}

// Clicks on a name or the heading row change nothing; row 3 stands for entry 2.
void CInFlightMenuDlg::OnGridClick(int row, int column)
{
    if (column < kTopColumn || row < 1 || row - 1 >= m_pChoices->GetSize())
        return;
    CInFlightMenuOb* entry = m_pChoices->GetEntry(row - 1);
    if (column == kTopColumn) {
        // Clearing first leaves one mark in the column. Clicking the marked row again marks it
        // anew, so a tick can be moved but not removed, and one entry may hold both top and
        // bottom.
        m_pChoices->ClearTop();
        entry->SetTop(1);
    } else if (column == kBottomColumn) {
        m_pChoices->ClearBottom();
        entry->SetBottom(1);
    }
    RefreshGrid();
}

void CInFlightMenuDlg::OnOK()
{
    // The bottom choice is dropped here and not when the box is ticked, so the user can change
    // back without losing it.
    if (m_pFullPage->isChecked())
        m_pChoices->ClearBottom();
    EndDialog(IDOK);
}

// At 400 by 517 the grid spans y 33 to 469 and the buttons start at 473, leaving a gap of 4
// pixels.
void CInFlightMenuDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_pFullPage->setGeometry(5, 2, w - 10, 30);
    m_pGrid->setGeometry(5, 33, w - 10, h - 48 - 33);
    m_pOk->setGeometry(50, h - 44, 100, 40);
    m_pCancel->setGeometry(w - 150, h - 44, 100, 40);
}
