/*
 * Shows a text file and keeps the Agree button and the check box disabled until a timer finds the
 * scroll bar at its end. The timer starts in OnInitDialog, calls CheckScrolledToEnd on each tick
 * and is stopped by the check that succeeds. The button's enabled state is the only record of
 * this, and OnOK relies on it.
 */
#include "LicenseDlg.h"

#include "Path.h"
#include "WinApp.h"
#include "WindowTimers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

namespace {

// The height is in pixels, not points, so it does not follow the screen's font scaling.
QFont ArialPixels(int height, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

} // namespace

// The file is not read here; the folder is kept for OnInitDialog. The timer callback ignores its
// id because the dialog runs a single timer.
CLicenseDlg::CLicenseDlg(const std::string& servicesFolder, QWidget* parent)
    : CDialog(kTemplateId, "End User License Agreement", parent), m_strServicesFolder(servicesFolder),
      m_pText(new QPlainTextEdit(this)), m_pDoNotShow(new QCheckBox(QStringLiteral("Do not show this again"), this)),
      m_pTimers(std::make_unique<CWindowTimers>([this](UINT) { CheckScrolledToEnd(); }))
{
    SetControlId(m_pText, kTextId);
    SetControlId(m_pDoNotShow, kDoNotShowId);
    m_pText->setReadOnly(true);
    // A cursor of its own, so that Ctrl+End and Ctrl+Home reach the text's
    // ends as Page Down and Page Up walk it.
    m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pDoNotShow->setFont(ArialPixels(16, true));
    auto* quit = new QPushButton(QStringLiteral("Quit"), this);
    SetControlId(quit, IDCANCEL);
    auto* agree = new QPushButton(QStringLiteral("Agree"), this);
    SetControlId(agree, IDOK);
    quit->setAutoDefault(false);
    agree->setDefault(true);
    connect(quit, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(agree, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pDoNotShow);
    buttons->addStretch();
    buttons->addWidget(quit);
    buttons->addWidget(agree);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText, 1);
    layout->addLayout(buttons);
    resize(600, 450);
}

// Defined here, where CWindowTimers is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
CLicenseDlg::~CLicenseDlg() = default;

void CLicenseDlg::OnInitDialog()
{
    // A missing file leaves the box empty in the dialog's own font.
    std::ifstream file(NativePath(JoinPath(m_strServicesFolder, kFile)), std::ios::binary);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        m_pText->setPlainText(QString::fromStdString(text.str()));
        m_pText->setFont(ArialPixels(16, false));
    }
    // Both stay disabled until CheckScrolledToEnd enables them together.
    GetDlgItem(IDOK)->setEnabled(false);
    m_pDoNotShow->setEnabled(false);
    // The keys read the text from the start, not the Quit button.
    m_pText->setFocus();
    m_pTimers->SetTimer(kScrollTimerId, kScrollCheckMs);
}

void CLicenseDlg::CheckScrolledToEnd()
{
    const QScrollBar* bar = m_pText->verticalScrollBar();
    // One step short of the end counts as the end: with a maximum of 200, 198 returns and 199 goes
    // on. A text that fits without scrolling has a maximum of 0 and passes at once.
    if (bar->value() < bar->maximum() - 1)
        return;
    GetDlgItem(IDOK)->setEnabled(true);
    m_pDoNotShow->setEnabled(true);
    // With the timer gone, scrolling back up does not disable the controls again.
    m_pTimers->KillTimer(kScrollTimerId);
}

void CLicenseDlg::OnOK()
{
    // Enter agrees no sooner than the button.
    if (!GetDlgItem(IDOK)->isEnabled())
        return;
    // Stored as 0 when the box is ticked and 1 when it is not, before the base class ends the
    // dialog.
    if (CWinApp* app = CWinApp::GetApp())
        app->WriteProfileInt("License", "ShowIt", m_pDoNotShow->isChecked() ? 0 : 1);
    CDialog::OnOK();
}
