/*
 * Warns about expired or missing navigation data and offers two ways to update it. The buttons
 * lead either straight to EndDialog or to a handler that closes the dialog once its update path
 * has been taken. IDOK is returned for View alone; both updates and "Use Expired Data" end with
 * IDCANCEL, so the caller cannot tell these three apart by the result.
 */
#include "ExpiredDataDlg.h"

#include "Internet.h"
#include "MessageDlg.h"
#include "ServerBase.h"
#include "SubscriptionMngr.h"
#include "UpdateDiskSearch.h"
#include "WinApp.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr const char* kExpiredText =
    "Portions of your navigation data are expired or not installed!\r\n\r\n"
    "Quazel highly recommends that you use the built in capability of the program to update your navigation data "
    "via the Internet or from Disk Media.  To update your navigation data from the Internet, click the Update from "
    "Internet button below.  To update your navigation data from disk media, insert the disk into your computer DVD "
    "drive and click Update from Disk.\r\n\r\n"
    "Please use the Update tab to obtain current navigation data before planning any flights.";

} // namespace

// The buttons are children of the dialog, so Qt deletes them with it. The control ids let code
// address a button by number.
CExpiredDataDlg::CExpiredDataDlg(CSubscriptionMngr* manager, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_pManager(manager), m_pText(MakeExplanationText(kTextId, this))
{
    auto* view = new QPushButton("View", this);
    auto* update = new QPushButton("Update from Internet", this);
    auto* disk = new QPushButton("Update from Disk", this);
    auto* useExpired = new QPushButton("Use Expired Data", this);
    SetControlId(view, IDOK);
    SetControlId(update, kUpdateButtonId);
    SetControlId(disk, kDiskButtonId);
    SetControlId(useExpired, IDCANCEL);
    // Enter therefore picks View, which starts no update.
    view->setDefault(true);
    connect(view, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(update, &QPushButton::clicked, this, [this] { OnUpdateFromInternet(); });
    connect(disk, &QPushButton::clicked, this, [this] { OnUpdateFromDisk(); });
    connect(useExpired, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(view);
    buttons->addWidget(update);
    buttons->addWidget(disk);
    buttons->addWidget(useExpired);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addLayout(buttons);
    resize(480, 300);
}

void CExpiredDataDlg::OnInitDialog()
{
    // The text edit needs just the line feeds, so the carriage returns are taken out.
    m_pText->setPlainText(QString::fromLatin1(kExpiredText).remove('\r'));
}

// Centres the dialog on the primary screen's free area whenever it is shown, after the base class
// has handled the event. With 1920 x 1040 free from (0, 0) and a 480 x 300 dialog, the centres
// (959, 519) and (239, 149) put its corner at (720, 370).
void CExpiredDataDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CExpiredDataDlg::OnUpdateFromInternet()
{
    // Kept in a variable because it also picks the message below. Without a server address the
    // connection is not tested at all.
    const bool serverSet = IsServerBaseSet();
    if (!serverSet || !CInternet::CheckConnection()) {
        if (CWinApp* app = CWinApp::GetApp())
            app->GetMessageBox().Show(serverSet ? kNoConnection : kNoServer,
                                      serverSet ? kNoConnectionCaption : kNoServerCaption, MB_OK);
        // The dialog stays open, so the user can still choose the disk or the expired data.
        return;
    }
    // Without a manager nothing is queued, but the dialog closes all the same.
    if (m_pManager)
        m_pManager->QueueDownloads(nullptr);
    EndDialog(IDCANCEL);
}

// Closes the dialog when the disk update reports success; otherwise it stays open for another
// choice.
void CExpiredDataDlg::OnUpdateFromDisk()
{
    if (UpdateDiskSearch::UpdateFromDisk(m_pManager, this))
        EndDialog(IDCANCEL);
}
