#include "SoftwareUpdateOffer.h"

#include "AppMessages.h"
#include "CheckNewSoftware.h"
#include "IApplication.h"
#include "IMessageBox.h"
#include "WinApp.h"

#include <QProcess>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kMapcrateEdition = 42;
constexpr int kMapcrateSoftwareId = 10;
constexpr int kAurifalSoftwareId = 9;

} // namespace

CSoftwareUpdateOffer::CSoftwareUpdateOffer(CCheckNewSoftware* checker, int edition, QWidget* mainWindow, int timerMs)
    : QObject(mainWindow), m_pChecker(checker), m_pTimer(new QTimer(this))
{
    if (!m_pChecker)
        return;
    m_pChecker->SetAsk([](const std::string& question) {
        return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
    // Started as the user, never elevated: the installer asks for what it needs.
    m_pChecker->SetLaunch([](const std::string& installer) {
        return QProcess::startDetached(QString::fromStdString(installer), {});
    });
    m_pChecker->SetOnDownloadStarted([] {
        if (IApplication* app = AfxGetApp())
            app->PostThreadMessage(WM_APP_SOFTWARE_DOWNLOAD, 0, 0);
    });
    m_pChecker->SetOnUpdateReady([] {
        if (IApplication* app = AfxGetApp())
            app->PostThreadMessage(WM_APP_SOFTWARE_UPDATE_READY, 0, 0);
    });
    m_pChecker->SetOnInstallerStarted(
        [mainWindow] { QTimer::singleShot(0, mainWindow, [mainWindow] { mainWindow->close(); }); });
    m_pChecker->StartCheck(edition == kMapcrateEdition ? kMapcrateSoftwareId : kAurifalSoftwareId, kRevision);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    m_pTimer->start(timerMs);
}

bool CSoftwareUpdateOffer::IsRunning() const
{
    return m_pTimer->isActive();
}

void CSoftwareUpdateOffer::OnTimer()
{
    if (m_pChecker->HasAsked()) {
        m_pTimer->stop();
        return;
    }
    // Read first: a download that ends after this still gets the tick below.
    const bool downloadEnded = m_pChecker->HasDownloadEnded();
    // The download manager's ticks refresh the Updater views only while data
    // download; the installer's row follows these, up to its last bytes.
    if (m_pChecker->IsDownloading())
        if (IApplication* app = AfxGetApp())
            app->PostThreadMessage(WM_APP_DOWNLOAD_TICK, 0, 0);
    // An installer that arrived is announced here; a download that failed
    // leaves nothing to offer until the next run.
    m_pChecker->OfferInstall();
    if (downloadEnded)
        m_pTimer->stop();
}
