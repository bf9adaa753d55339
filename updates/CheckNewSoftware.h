#pragma once
// Asks the maker's server once per run whether a newer program exists,
// downloads its installer into the data root's "Download" folder when the
// user agrees, and offers to close the program and start it.
//
// The check and the download run on worker threads; the questions are asked
// from OfferInstall on the main thread (its one-second timer), through the
// asker it is given. An installer downloaded in this run is not asked about
// but announced as ready, and the program asks in its own dialog. The installer comes only from the configured server,
// is kept only when its SHA-256 digest matches the server's reply, and is
// started as the user, never elevated.

#include "CoreThreadObject.h"
#include "SoftwareOffer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

class CWinThread;

class CCheckNewSoftware : public CCoreThreadObject {
public:
    static constexpr const char* kDownloadQuestion =
        "There is a new version of this application available from Quazel.  Software updates include enhancements "
        "to the application as well as patches and fixes to ensure that you always have the latest software "
        "installed.  These updates are provided free of charge to all Quazel customers.\r\n\r\n Would you like to "
        "start downloading this software update now?";
    static constexpr const char* kInstallQuestion =
        "Quazel has finished downloading your requested software update and is ready to install it.  Installing "
        "the update requires the application to be shut down in order to complete the update process.  You can "
        "delay this until the next time you run the application. \r\n\r\n Would you like to close the application "
        "and install the software update now?";

    // A Yes/No question to the user; true on Yes.
    using Ask = std::function<bool(const std::string& question)>;
    // Starts the installer as the user; true when it started. The program
    // then closes.
    using Launch = std::function<bool(const std::string& installerPath)>;
    using Notice = std::function<void()>;
    // The offer gives no size: a reply past this is no installer, and a
    // server that never ends its reply must not fill the disk.
    static constexpr std::int64_t kInstallerLimitBytes = std::int64_t{1} << 30;

    // dataRoot ends with a separator; serverBase is the maker's script
    // server, ending with "/".
    CCheckNewSoftware(std::string dataRoot, std::string serverBase);
    // Stops the check or download thread (a request waiting on a silent
    // server is given up) and waits for it.
    ~CCheckNewSoftware() override;
    CCheckNewSoftware(const CCheckNewSoftware&) = delete;
    CCheckNewSoftware& operator=(const CCheckNewSoftware&) = delete;

    void SetAsk(Ask ask) { m_ask = std::move(ask); }
    void SetLaunch(Launch launch) { m_launch = std::move(launch); }
    // Told on the main thread when a download starts (the Updater tab shows it)
    // and when the installer has started (the program closes).
    void SetOnDownloadStarted(Notice notice) { m_onDownloadStarted = std::move(notice); }
    void SetOnInstallerStarted(Notice notice) { m_onInstallerStarted = std::move(notice); }
    // Told on the main thread when the installer downloaded in this run is
    // here and checked: the update is ready to install.
    void SetOnUpdateReady(Notice notice) { m_onUpdateReady = std::move(notice); }
    // Before StartCheck; kInstallerLimitBytes unless set.
    void SetInstallerLimit(std::int64_t bytes) { m_nInstallerLimit = bytes; }

    // Starts the check unless one runs.
    void StartCheck(int softwareId, int revision);
    // The idle step: once the check has ended, asks to download a new
    // installer, or to install one that is here (or tells that the one just
    // downloaded is ready); each at most once.
    void OfferInstall();
    // Starts the checked installer; the program then closes. False when
    // there is none or it did not start.
    bool InstallNow();

    bool IsCheckFinished() const;
    // True once OfferInstall asked to install (whatever the answer).
    bool HasAsked() const { return m_nAsked != 0; }
    int IsDownloading() const;
    // True once the installer download of this run has ended, whether the
    // installer arrived or not.
    bool HasDownloadEnded() const;
    // True once the installer downloaded in this run is here whole with the
    // offer's digest; a download that failed leaves it false.
    bool HasInstallerArrived() const;
    std::int64_t GetDownloadedBytes() const;
    // data root + "Download/" + the installer's name; empty until an offer came.
    std::string GetInstallerPath() const;

private:
    static UINT CheckThreadProc(void* checker);
    static UINT DownloadThreadProc(void* checker);
    void RunCheck();
    void RunDownload();
    void StartThread(UINT (*proc)(void*));
    // The offered installer's path when it is here and its digest is the
    // offer's; empty otherwise.
    std::string GetVerifiedInstaller() const;

    const std::string m_strDataRoot;
    const std::string m_strServerBase;
    int m_nSoftwareId = 0;
    int m_nRevision = 0;
    int m_nAsked = 0;
    int m_nBusy = 0;
    int m_nDownloadAsked = 0;
    CWinThread* m_pThread = nullptr;
    std::atomic<bool> m_bStop{false};
    std::int64_t m_nInstallerLimit = kInstallerLimitBytes;

    // Under the lock.
    bool m_bCheckDone = false;
    bool m_bHasOffer = false;
    SSoftwareOffer m_offer;
    std::string m_strInstallerPath;
    int m_nDownloading = 0;
    std::int64_t m_nDownloadedBytes = -1;
    bool m_bInstallerArrived = false;

    Ask m_ask;
    Launch m_launch;
    Notice m_onDownloadStarted;
    Notice m_onInstallerStarted;
    Notice m_onUpdateReady;
};

// The lower-case hex SHA-256 digest of a file; empty when it cannot be read.
std::string Sha256OfFile(const std::string& path);
