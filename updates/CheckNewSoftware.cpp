/*
 * Asks the server for an offer, fetches the offered installer and starts it, one worker thread at
 * a time. StartCheck runs RunCheck on a worker, which stores the offer under the object's lock.
 * OfferInstall, called again and again, waits for that thread to end, then asks its question and
 * may start RunDownload on a new thread held in the same pointer. GetVerifiedInstaller hashes the
 * file on disk again whenever it is called, so both the question and the launch rest on the file
 * as it is then. Locks are held just long enough to copy or publish fields, not across network,
 * file or user waits.
 */
#include "CheckNewSoftware.h"

#include "AtomicFile.h"
#include "CoreThread.h"
#include "HttpClient.h"
#include "PartFetcher.h"
#include "WinThread.h"

#include <openssl/evp.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr const char* kCheckScript = "updatesoftware.php";
constexpr const char* kDownloadFolder = "Download/";
// The download is a program to be started, so its owner needs the execute bit as well as read and
// write.
constexpr mode_t kOwnerRunnable = S_IRUSR | S_IWUSR | S_IXUSR;

struct EvpDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// SHA-256 over the bytes handed to it.
class CSha256 {
public:
    CSha256() : m_context(EVP_MD_CTX_new()) { EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr); }
    void Update(const char* data, std::size_t size) { EVP_DigestUpdate(m_context.get(), data, size); }
    // Finishes the context, so it can be called once per object and no Update may follow. The
    // letters are lower case because the result is compared as plain text with the offer's digest.
    std::string HexDigest()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        EVP_DigestFinal_ex(m_context.get(), digest, &length);
        std::string hex;
        for (unsigned i = 0; i < length; ++i) {
            // Two digits and the terminator; %02x keeps a leading zero, so byte 10 gives "0a" and
            // a 32-byte digest always gives 64 characters.
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", digest[i]);
            hex += pair;
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, EvpDeleter> m_context;
};

bool FileExists(const std::string& path)
{
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::string Sha256OfFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    CSha256 sha;
    char block[64 * 1024];
    // The last, short read sets the fail state but still delivers bytes, hence the gcount test. A
    // file of 150000 bytes gives blocks of 65536, 65536 and 18928, and then a read of 0 ends the
    // loop.
    while (file.read(block, sizeof block) || file.gcount() > 0)
        sha.Update(block, static_cast<std::size_t>(file.gcount()));
    return sha.HexDigest();
}

CCheckNewSoftware::CCheckNewSoftware(std::string dataRoot, std::string serverBase)
    : m_strDataRoot(std::move(dataRoot)), m_strServerBase(std::move(serverBase))
{
}

CCheckNewSoftware::~CCheckNewSoftware()
{
    // Set before the wait, since both workers watch this flag; otherwise closing the program could
    // last as long as a whole download.
    m_bStop = true;
    CCoreThread::WaitUntilFinished(m_pThread);
    delete m_pThread;
}

void CCheckNewSoftware::StartCheck(int softwareId, int revision)
{
    m_nSoftwareId = softwareId;
    m_nRevision = revision;
    if (CCoreThread::IsRunning(m_pThread))
        return;
    StartThread(CheckThreadProc);
}

// Callers make sure the previous thread has ended, because its object is deleted here.
void CCheckNewSoftware::StartThread(UINT (*proc)(void*))
{
    delete m_pThread;
    // Started suspended so that m_bAutoDelete is cleared before the thread can run. A thread that
    // finished first would delete itself and leave m_pThread dangling for IsRunning and the
    // destructor.
    m_pThread = AfxBeginThread(proc, this, 0, 0, CREATE_SUSPENDED);
    m_pThread->m_bAutoDelete = false;
    m_pThread->ResumeThread();
}

UINT CCheckNewSoftware::CheckThreadProc(void* checker)
{
    static_cast<CCheckNewSoftware*>(checker)->RunCheck();
    return 0;
}

UINT CCheckNewSoftware::DownloadThreadProc(void* checker)
{
    static_cast<CCheckNewSoftware*>(checker)->RunDownload();
    return 0;
}

void CCheckNewSoftware::RunCheck()
{
    char query[64];
    std::snprintf(query, sizeof query, "?softwareid=%d&rev=1", m_nSoftwareId);
    // The program's end (the destructor) waits for this thread: a silent server must not hold it.
    CHttpClient client;
    client.SetStopFlag(&m_bStop);
    const SHttpReply reply = client.Get(m_strServerBase + kCheckScript + query);
    SSoftwareOffer offer;
    bool offered = false;
    if (reply.IsSuccess()) {
        // Just the first line of the reply is parsed, without its line ending, whether that is
        // "\n" or "\r\n".
        std::string line = reply.body.substr(0, reply.body.find('\n'));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        offered = SSoftwareOffer::Parse(line, m_nRevision, m_strServerBase, offer);
    }
    // The offer, the path and the done flag change under one lock, so a reader that sees the check
    // done also sees its result. A failed request ends the check too, with no offer.
    const CSingleLock lock = ScopedLock();
    m_bHasOffer = offered;
    if (offered) {
        m_offer = offer;
        m_strInstallerPath = m_strDataRoot + kDownloadFolder + offer.fileName;
    }
    m_bCheckDone = true;
}

void CCheckNewSoftware::RunDownload()
{
    // Working copies, so the lock is free during the transfer and the main thread can read the
    // progress.
    std::string url, digest, installer;
    {
        const CSingleLock lock = ScopedLock();
        url = m_offer.url;
        digest = m_offer.sha256;
        installer = m_strInstallerPath;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_strDataRoot + kDownloadFolder, ignored);
    // The installer takes its name only once it is whole and its digest
    // holds; a download cut short leaves nothing that is ever offered.
    CAtomicFile file;
    if (!file.Open(installer, CFile::modeWrite | CFile::modeDiskPath))
        return;
    CSha256 sha;
    std::int64_t received = 0;
    const CPartFetcher::EResult result = CPartFetcher::Fetch(
        url,
        [&](const char* data, std::size_t size) {
            // Tested before the write, so the file never grows past the limit: with a limit of 100
            // and 90 received, a block of 20 is refused whole. Returning false ends the fetch.
            if (received + static_cast<std::int64_t>(size) > m_nInstallerLimit)
                return false;
            // A failed write, such as on a full disk, becomes a refusal here, so the exception
            // does not pass through the fetcher.
            try {
                file.Write(data, static_cast<unsigned>(size));
            } catch (const CFileException&) {
                return false;
            }
            sha.Update(data, size);
            received += static_cast<std::int64_t>(size);
            const CSingleLock lock = ScopedLock();
            m_nDownloadedBytes = received;
            return true;
        },
        [this] { return !m_bStop.load(); });
    // The digest is worked out only for a complete transfer; a mismatch leaves by the same way as
    // a broken one, before Commit.
    if (result != CPartFetcher::EResult::kComplete || sha.HexDigest() != digest)
        return;
    try {
        // Done before Commit, so the installer does not appear under its final name without the
        // right to run.
        file.SetPermissions(kOwnerRunnable);
        file.Commit();
    } catch (const CFileException&) {
        return;
    }
    const CSingleLock lock = ScopedLock();
    m_bInstallerArrived = true;
}

std::string CCheckNewSoftware::GetVerifiedInstaller() const
{
    // Path and digest are copied together so that they belong to the same offer; hashing a large
    // file then happens outside the lock.
    std::string path, digest;
    {
        const CSingleLock lock = ScopedLock();
        if (!m_bHasOffer)
            return {};
        path = m_strInstallerPath;
        digest = m_offer.sha256;
    }
    return FileExists(path) && Sha256OfFile(path) == digest ? path : std::string();
}

// With an offer and no file, the first call asks to download and a Yes starts the thread. Calls
// return early while it runs; once the file verifies, the next one announces it. A file left by an
// earlier run leads to the install question instead. After a failed download m_nDownloadAsked is
// already 1, so nothing more is asked.
void CCheckNewSoftware::OfferInstall()
{
    if (m_nBusy || m_nAsked || !IsCheckFinished())
        return;
    // A question may keep the main thread's timer going while it is open; this turns such a nested
    // call away before it can ask twice.
    m_nBusy = 1;
    bool hasOffer = false;
    bool downloaded = false;
    std::string installer;
    {
        const CSingleLock lock = ScopedLock();
        hasOffer = m_bHasOffer;
        downloaded = m_nDownloading != 0;
        installer = m_strInstallerPath;
    }
    if (!GetVerifiedInstaller().empty()) {
        m_nAsked = 1;
        if (downloaded) {
            if (m_onUpdateReady)
                m_onUpdateReady();
        } else if (m_ask && m_ask(kInstallQuestion)) {
            InstallNow();
        }
    } else if (hasOffer && !m_nDownloadAsked) {
        // A file that is not the offered installer is no installer.
        std::error_code ignored;
        std::filesystem::remove(installer, ignored);
        m_nDownloadAsked = 1;
        if (m_ask && m_ask(kDownloadQuestion)) {
            {
                // Set before the thread starts, so the notice and the later calls already see a
                // download under way. It is not reset when the download ends, which
                // HasDownloadEnded relies on.
                const CSingleLock lock = ScopedLock();
                m_nDownloading = 1;
            }
            if (m_onDownloadStarted)
                m_onDownloadStarted();
            StartThread(DownloadThreadProc);
        }
    }
    m_nBusy = 0;
}

bool CCheckNewSoftware::InstallNow()
{
    // Verified again at the moment of launch, because the file may have changed or gone while the
    // question was open.
    const std::string installer = GetVerifiedInstaller();
    if (installer.empty() || !m_launch || !m_launch(installer))
        return false;
    if (m_onInstallerStarted)
        m_onInstallerStarted();
    return true;
}

bool CCheckNewSoftware::IsCheckFinished() const
{
    // One pointer serves both workers, so this is false before StartCheck, during the check and
    // again during the download.
    if (!m_pThread || CCoreThread::IsRunning(m_pThread))
        return false;
    const CSingleLock lock = ScopedLock();
    return m_bCheckDone || m_nDownloading;
}

int CCheckNewSoftware::IsDownloading() const
{
    const CSingleLock lock = ScopedLock();
    return m_nDownloading;
}

bool CCheckNewSoftware::HasDownloadEnded() const
{
    // The download runs on the thread the check ran on.
    return IsDownloading() && IsCheckFinished();
}

bool CCheckNewSoftware::HasInstallerArrived() const
{
    const CSingleLock lock = ScopedLock();
    return m_bInstallerArrived;
}

// Gives -1 until the first block has been written, which tells "nothing yet" from a count.
std::int64_t CCheckNewSoftware::GetDownloadedBytes() const
{
    const CSingleLock lock = ScopedLock();
    return m_nDownloadedBytes;
}

std::string CCheckNewSoftware::GetInstallerPath() const
{
    const CSingleLock lock = ScopedLock();
    return m_strInstallerPath;
}
