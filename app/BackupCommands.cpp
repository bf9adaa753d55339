#include "BackupCommands.h"

#include "AppDataPaths.h"
#include "FileException.h"
#include "IMessageBox.h"
#include "Path.h"
#include "UserBackup.h"
#include "WinApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace {

// Where a job stands: a Cancel and the job's start of changing things are
// each taken only while it runs, so a Cancel the job can no longer heed is
// refused on the window rather than taken and ignored.
enum JobState { kRunning, kCancelled, kChanging };

// How far a backup or restore has got, with its Cancel; closing it asks to
// cancel too, and it stays until the job has stopped.
class CJobProgressWnd : public QDialog {
public:
    CJobProgressWnd(const char* title, const char* doing, std::atomic<int>& state)
        : m_state(state), m_pBar(new QProgressBar(this)), m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
    {
        setObjectName(QStringLiteral("BackupProgress"));
        setWindowTitle(QString::fromLatin1(title));
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QString::fromLatin1(doing), this));
        m_pBar->setRange(0, 100);
        m_pBar->setMinimumWidth(320);
        layout->addWidget(m_pBar);
        layout->addWidget(m_pCancel, 0, Qt::AlignRight);
        m_pCancel->setObjectName(QString::number(IDCANCEL));
        QObject::connect(m_pCancel, &QPushButton::clicked, this, [this] { reject(); });
    }
    void SetPercent(int percent)
    {
        m_pBar->setValue(percent);
        m_pCancel->setEnabled(m_state == kRunning);
    }
    void reject() override
    {
        int running = kRunning;
        m_state.compare_exchange_strong(running, kCancelled);
        m_pCancel->setEnabled(false);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        reject();
        event->ignore();
    }

private:
    std::atomic<int>& m_state;
    QProgressBar* m_pBar;
    QPushButton* m_pCancel;
};

} // namespace

// The job on a thread of its own while the progress window shows how far it
// has got, and the program's windows go on being drawn; Cancel asks the job
// to stop at its next step. What the job throws is thrown here.
void CBackupCommands::RunShowingProgress(const char* title, const char* doing, CUserBackup& backup,
                                         const std::function<void()>& job)
{
    std::atomic<int> state{kRunning};
    std::atomic<int> percent{0};
    std::atomic<bool> done{false};
    backup.SetProgress([&](int reached) {
        percent = reached;
        if (reached < 100)
            return state == kRunning;
        int running = kRunning;
        return state.compare_exchange_strong(running, kChanging);
    });
    CJobProgressWnd window(title, doing, state);
    window.show();
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    while (!done) {
        // A job that has begun to change things runs to the end.
        window.SetPercent(percent);
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    worker.join();
    backup.SetProgress({});
    if (failure)
        std::rethrow_exception(failure);
}

CBackupCommands::CBackupCommands(SFolders folders, std::function<void(const std::string&)> restored,
                                 JobRunner runner)
    : m_folders(std::move(folders)), m_restored(std::move(restored)), m_runner(std::move(runner))
{
}

CBackupCommands::SFolders CBackupCommands::PortableFolders(const CAppDataPaths& paths)
{
    return {paths.GetDocumentPath(), JoinPath(paths.GetSettingsPath(), "Local\\"), paths.GetDownloadPath()};
}

void CBackupCommands::FinishInterruptedJobs(const SFolders& folders)
{
    CUserBackup backup(folders.documents, folders.local, folders.backup);
    if (!backup.FinishInterrupted())
        AfxMessageBox("A backup or restore that was cut short could not be finished: " + backup.GetError(),
                      MB_ICONERROR);
}

bool CBackupCommands::HasCommand(UINT id) const
{
    return id == kBackupCommand || id == kRestoreCommand;
}

bool CBackupCommands::OnCommand(UINT id)
{
    if (id == kBackupCommand)
        Backup();
    else if (id == kRestoreCommand)
        Restore();
    else
        return false;
    return true;
}

void CBackupCommands::Backup() const
{
    CUserBackup backup(m_folders.documents, m_folders.local, m_folders.backup);
    try {
        bool inPlace = true;
        m_runner("Backup", "Backing up your aircraft and preferences...", backup,
                 [&] { inPlace = backup.Backup(); });
        // Written but not in place is no failure to write: the new backup
        // already stands for the old one, and a restore would bring it back.
        if (!inPlace)
            AfxMessageBox(kBackupNotInPlace + backup.GetError(), MB_ICONWARNING);
    } catch (const CWorkCancelled&) {
        // The old backup stays as it was; the pilot asked for nothing more.
    } catch (const CFileException& e) {
        // A backup the pilot believes made but is not would be lost at the
        // next restore.
        AfxMessageBox(std::string("The backup could not be written: ") + e.what(), MB_ICONERROR);
    }
}

void CBackupCommands::Restore() const
{
    if (AfxMessageBox(kRestoreQuestion, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    CUserBackup backup(m_folders.documents, m_folders.local, m_folders.backup);
    CUserBackup::RestoreResult result = CUserBackup::RestoreResult::Unreadable;
    m_runner("Restore", "Restoring your aircraft and preferences...", backup,
             [&] { result = backup.Restore(); });
    switch (result) {
    case CUserBackup::RestoreResult::Cancelled:
        return;
    case CUserBackup::RestoreResult::NoBackup:
        AfxMessageBox(kNoBackup, MB_ICONWARNING);
        return;
    case CUserBackup::RestoreResult::Unreadable:
        AfxMessageBox("The backup could not be read; nothing was changed.\n" + backup.GetError(), MB_ICONERROR);
        return;
    case CUserBackup::RestoreResult::Incomplete:
        AfxMessageBox("The backup could not be restored completely: " + backup.GetError(), MB_ICONERROR);
        break;
    case CUserBackup::RestoreResult::Restored:
        break;
    }
    if (m_restored)
        m_restored(m_folders.local + kLastRouteFile);
}
