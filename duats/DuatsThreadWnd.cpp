/*
 * Answers a weather request either from a recently kept text or by running a session with the
 * host. OnImportRequest tries the kept texts first, then sets the credentials before StartSession,
 * which reads them. Each OnTimer call moves the session on and watches for silence, and EndSession
 * keeps a complete text and decodes it. Both ways meet in ImportWeatherText, which posts the lists
 * to the application. The object owns the session, the requests and the credentials, but not the
 * queue.
 */
#include "DuatsThreadWnd.h"

#include "AppMessages.h"
#include "AtomicFile.h"
#include "CoreList.h"
#include "DUATSConnect.h"
#include "DirInfo.h"
#include "DuatsLog.h"
#include "File.h"
#include "IApplication.h"
#include "MasterWindList.h"
#include "MetarList.h"
#include "ProcessCommands.h"
#include "ProcessDuats.h"

#include <cstdio>
#include <vector>

namespace {

// A kept fetch is the text of one session; anything far larger is not one.
constexpr std::uint64_t kMaxKeptFetch = 64ull * 1024 * 1024;

bool ReadWholeFile(const std::string& diskPath, std::vector<char>& text)
{
    try {
        CFile file(diskPath, CFile::modeRead | CFile::modeDiskPath);
        const std::uint64_t length = file.GetLength();
        if (length > kMaxKeptFetch)
            return false;
        // The extra zero byte lets the text be used as a C string. A read that comes up short
        // answers false, so a partial text is not decoded.
        text.assign(static_cast<size_t>(length) + 1, '\0');
        return file.Read(text.data(), static_cast<unsigned>(length)) == length;
    } catch (const CFileException&) {
        return false;
    }
}

// The winds line of the chart tab counted the bytes of an import that
// brought no winds; the program's list stays, and the line says so.
void PostNoNewWinds(IApplication& app)
{
    app.PostThreadMessage(WM_APP_WINDS_FAILED, 0, 0);
}

} // namespace

CDuatsThreadWnd::CDuatsThreadWnd(std::string dataFolder, const CDuatsPrefs& prefs, ClockSource clock)
    : m_strDataFolder(std::move(dataFolder)), m_prefs(prefs), m_clock(std::move(clock))
{
}

CDuatsThreadWnd::~CDuatsThreadWnd()
{
    DeleteRequests();
    delete m_pSession;
}

std::string CDuatsThreadWnd::StampName(std::time_t time)
{
    CRootTime stamp;
    stamp.SetFromTime(time);
    char name[32];
    // Fields run from year to second with fixed widths and leading zeros (07:05:02 becomes
    // 070502), so comparing names as text compares their times. ImportRecentFetch depends on this.
    std::snprintf(name, sizeof(name), "%04d%02d%02d%02d%02d%02d.txt", stamp.GetYear(), stamp.GetMonth(),
                  stamp.GetDay(), stamp.GetHour(), stamp.GetMinute(), stamp.GetSecond());
    return name;
}

void CDuatsThreadWnd::OnImportRequest(CCoreList* requests, CDUATSConnect* credentials, CCoreList* queue)
{
    if (ImportRecentFetch()) {
        SafeDeleteList(requests);
        delete credentials;
        return;
    }
    SetCredentials(credentials);
    StartSession(requests, queue);
}

bool CDuatsThreadWnd::ImportRecentFetch()
{
    // At 12:20:00 the cut-off ends in 120500: a text kept at 12:10:00 is newer and is used, one
    // from 12:00:00 is removed. The first newer one met is taken.
    const std::string cutOff = StampName(m_clock() - kKeepFetchSeconds);
    const CDirInfo folder(TempFolder(), "*.txt", "");
    for (int i = 0; i < folder.GetItemCount(); ++i) {
        std::string name;
        std::string relative;
        std::uint64_t size = 0;
        if (!folder.GetItem(i, name, relative, size) || name.empty() || !relative.empty())
            continue;
        const std::string path = folder.GetItemDiskPath(i);
        if (name > cutOff) {
            std::vector<char> text;
            if (!ReadWholeFile(path, text)) {
                LogDuats("the kept weather text " + path + " cannot be read");
                // Answering false makes the caller start a session, so an unreadable text costs a
                // new fetch and not the weather.
                return false;
            }
            ImportWeatherText(text.data());
            return true;
        }
        try {
            CFile::Remove(path);
        } catch (const CFileException&) {
            // One that cannot go is passed over.
        }
    }
    return false;
}

void CDuatsThreadWnd::SetCredentials(CDUATSConnect* credentials)
{
    m_pCredentials.reset(credentials);
}

void CDuatsThreadWnd::StartSession(CCoreList* requests, CCoreList* queue)
{
    // The same list may be handed in again; deleting it then would leave the new session with a
    // dead pointer.
    if (requests != m_pRequests)
        DeleteRequests();
    m_pRequests = requests;
    m_pQueue = queue;
    delete m_pSession;
    const std::string accessCode = m_pCredentials ? m_pCredentials->GetAccessCode() : "";
    const std::string password = m_pCredentials ? m_pCredentials->GetPassword() : "";
    m_pSession = new CProcessCommands(m_strDataFolder, requests, accessCode, password, m_prefs, m_clock);
    m_pSession->BuildBriefingScript();
    m_pSession->SetQuiet(true);
    // No capture has this length, so the first tick counts as a change.
    m_nLastCaptureLength = -1;
    m_lastChangeTime = m_clock();
}

bool CDuatsThreadWnd::OnTimer()
{
    if (!m_pSession)
        return false;
    if (m_pSession->ProcessInput() || m_pSession->IsAborted()) {
        EndSession();
        return false;
    }
    const int length = m_pSession->GetCaptureLength();
    // Time spent connecting does not count as silence; the clock starts to run once the session is
    // through with that.
    if (length != m_nLastCaptureLength || m_pSession->IsConnecting()) {
        m_lastChangeTime = m_clock();
        m_nLastCaptureLength = length;
    }
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_WINDS_IMPORTED, static_cast<WPARAM>(m_nLastCaptureLength), 0);
    if (m_clock() - m_lastChangeTime > kSilenceSeconds) {
        LogDuats("the weather session has been silent for " + std::to_string(kSilenceSeconds) + " seconds; it ends");
        // The session is not ended here: the next tick sees the abort and calls EndSession. The
        // answer stays true so that this tick comes.
        m_pSession->SetAborted(true);
    }
    return true;
}

void CDuatsThreadWnd::EndSession()
{
    m_nLastCaptureLength = -1;
    if (const char* text = m_pSession->GetSessionText()) {
        // Decoding changes the text in place, so it works on a copy, terminator included.
        // KeepFetch must run before the import for the same reason, or the cache would hold the
        // altered text.
        std::vector<char> copy(text, text + std::char_traits<char>::length(text) + 1);
        // Only a whole fetch stands for the starts of the next 15 minutes; a
        // session cut short (host silent, log-on refused, line dropped) is
        // decoded for this run and the next start asks the host again. What
        // it did not bring leaves the program's list as it is.
        const bool cutShort = m_pSession->IsAborted();
        if (!cutShort)
            KeepFetch(copy);
        ImportWeatherText(copy.data(), cutShort);
    } else if (IApplication* app = AfxGetApp()) {
        PostNoNewWinds(*app);
    }
    DeleteRequests();
    delete m_pSession;
    // HasSession reads this pointer, and both the destructor and StartSession delete through it,
    // so it must not keep the old address.
    m_pSession = nullptr;
}

void CDuatsThreadWnd::KeepFetch(const std::vector<char>& text) const
{
    const std::string path = TempFolder() + StampName(m_clock());
    try {
        CAtomicFile file(path, CFile::modeWrite);
        // The last byte is the terminator and stays out of the file; ReadWholeFile adds it again.
        // A failed write is only logged, and the import goes on.
        file.Write(text.data(), static_cast<unsigned>(text.size() - 1));
        file.Close();
    } catch (const CFileException&) {
        LogDuats("the weather text " + path + " cannot be kept");
    }
}

void CDuatsThreadWnd::DeleteRequests()
{
    SafeDeleteList(m_pRequests);
    // StartSession and the destructor call this again, so the pointer must not outlive the list.
    m_pRequests = nullptr;
}

bool CDuatsThreadWnd::ImportWeatherText(char* text, bool keepWhenEmpty)
{
    const CProcessDuats reply(text);
    auto winds = std::make_unique<CMasterWindList>();
    winds->ParseDuatsReply(reply);
    auto metars = std::make_unique<CMetarList>();
    metars->ParseDuatsReply(reply);
    // Worked out before the lists are moved into the messages, after which these pointers are
    // empty.
    const bool found = winds->GetSize() > 0 || metars->GetSize() > 0;
    IApplication* app = AfxGetApp();
    if (!app)
        return found;
    // Kept lists are replaced only by lists that hold something: a reply cut
    // off after its METARs leaves the winds the program has.
    if (!keepWhenEmpty || metars->GetSize() > 0)
        app->PostThreadMessage(WM_APP_METARS_LOADED, std::move(metars));
    // With keepWhenEmpty false an empty list is posted as well, so a complete reply without winds
    // replaces the winds from before.
    if (!keepWhenEmpty || winds->GetSize() > 0)
        app->PostThreadMessage(WM_APP_WINDS_LOADED, std::move(winds));
    else
        PostNoNewWinds(*app);
    return found;
}
