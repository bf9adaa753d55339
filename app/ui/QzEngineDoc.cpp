/*
 * Moves the current trip and its queued DUATS commands between memory and route files, and decides
 * when the pilot must be asked before they are replaced. Opening loads into a scratch trip and
 * list, copies them over only on success, then updates the views, notifies the application and
 * takes a text snapshot. A later comparison with that snapshot tells whether anything changed.
 * New, Open and the recent files pass through SaveModified first; OpenFlightPlan itself never
 * asks, so a caller that must protect the trip has to.
 */
#include "QzEngineDoc.h"

#include "DuatsRoute.h"
#include "EntireRouteList.h"
#include "File.h"
#include "IApplication.h"
#include "MainMenu.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "PendingList.h"
#include "RecentFileList.h"
#include "RouteList.h"
#include "WinApp.h"

#include <filesystem>
#include <regex>

namespace {

void Report(const std::string& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

// "plans/trip.dts" gives "trip.dts"; a path without a slash comes back whole.
std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path named from a shell, taken from the folder the program started in, so
// that its recent-file entry still opens it after a start from elsewhere.
std::string FullPathOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

// A file that opens for reading; the start-up test for the last route.
bool CanOpen(const std::string& path)
{
    CFile file;
    return file.Open(path, CFile::modeRead);
}

SFileDialogRequest RouteFileRequest(const std::string& folder)
{
    SFileDialogRequest request;
    request.filter = CQzEngineDoc::kFileFilter;
    request.defaultExt = "dts";
    request.folder = folder;
    return request;
}

// One leg with a SID or STAR name is enough. An empty trip has none and is therefore reversed
// without a question.
bool HasProcedures(CEntireRouteList& trip)
{
    for (int i = 0; i < trip.GetSize(); ++i) {
        const CRouteList* leg = trip.GetLegAt(i);
        if (!leg->GetSidName().empty() || !leg->GetStarName().empty())
            return true;
    }
    return false;
}

// The menu reads "&" as the mark of the shortcut letter; "&&" shows one.
std::string AsMenuText(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        shown += c;
        if (c == '&')
            shown += '&';
    }
    return shown;
}

// The range is half open: the id kSize above the first is already outside it. Callers rely on this
// test before they subtract the first id to get an index.
bool IsRecentFileCommand(UINT id)
{
    return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CRecentFileList::kSize;
}

} // namespace

CQzEngineDoc::CQzEngineDoc(CEntireRouteList* trip, CRegistryProfile* profile, const CAircraftList* aircraftList,
                           std::string settingsFolder, std::string documentsFolder)
    : m_pRoute(trip)
    , m_pProfile(profile)
    , m_pAircraftList(aircraftList)
    , m_strSettingsFolder(std::move(settingsFolder))
    , m_strDocumentsFolder(std::move(documentsFolder))
    , m_pPending(std::make_unique<CPendingList>())
{
    // The first snapshot needs both the trip and the pending list, since RouteText writes the two
    // together; the list is made in the initialisers above.
    MarkUnchanged();
}

CQzEngineDoc::~CQzEngineDoc() = default;

void CQzEngineDoc::SetTitle(const std::string& title)
{
    m_strTitle = title;
    if (m_titleChanged)
        m_titleChanged(title);
}

void CQzEngineDoc::UpdateAllViews(int hint)
{
    if (m_viewUpdate)
        m_viewUpdate(hint);
}

std::string CQzEngineDoc::LastRoutePath() const
{
    return NativePath(JoinPath(m_strSettingsFolder, kLastRouteFile));
}

std::string CQzEngineDoc::FlightPlansFolder() const
{
    return NativePath(JoinPath(m_strDocumentsFolder, kFlightPlansFolder));
}

bool CQzEngineDoc::OnNewDocument()
{
    // Title and snapshot are set before the last route is looked for, so a start without one still
    // leaves a complete, unchanged document. The CanOpen test keeps such a start silent, where
    // OpenFlightPlan would report an error.
    SetTitle(kNewDocumentTitle);
    MarkUnchanged();
    const std::string lastRoute = LastRoutePath();
    if (!m_pRoute || !CanOpen(lastRoute))
        return true;
    if (OpenFlightPlan(lastRoute, false)) {
        // Commands queued in the automatic copy never survive a restart.
        m_pPending->DeleteAll();
        SetTitle(FileNameOf(lastRoute));
    }
    return true;
}

bool CQzEngineDoc::OnOpenDocument(const std::string& path)
{
    OpenFlightPlan(FullPathOf(path), true);
    return true;
}

void CQzEngineDoc::OnFileNew()
{
    if (!m_pRoute || !SaveModified())
        return;
    // From here nothing can be cancelled. The emptied path makes the next Save ask for a name
    // instead of writing over the old file, and the snapshot comes last so that changes made by
    // the views' update count as unchanged.
    SetTitle(kUnsavedTitle);
    m_strPath.clear();
    m_pRoute->Clear();
    m_pRoute->SetInsertIndex(-1);
    m_pPending->DeleteAll();
    UpdateAllViews(kHintRouteLoaded);
    MarkUnchanged();
}

void CQzEngineDoc::OnFileOpen()
{
    CWinApp* app = CWinApp::GetApp();
    std::string path;
    // The file is chosen before the save question is put, so cancelling the file dialog asks
    // nothing and leaves the trip alone.
    if (app && app->GetFileDialog().GetOpenFileName(RouteFileRequest(FlightPlansFolder()), path) && SaveModified())
        OpenFlightPlan(path, true);
}

void CQzEngineDoc::OnFileMruFile(int index)
{
    // An unused entry gives an empty path, and the command then does nothing.
    const std::string path = CRecentFileList(m_pProfile).GetFile(index);
    if (!path.empty() && SaveModified())
        OpenFlightPlan(path, true);
}

bool CQzEngineDoc::OpenFlightPlan(const std::string& path, bool addToRecent)
{
    if (!m_pRoute || !m_pProfile)
        return false;
    // Read aside, so that a file that fails leaves the open trip and commands whole.
    CEntireRouteList read(*m_pProfile, m_pAircraftList);
    CPendingList pending;
    // On both failures the function returns before it touches a member; the scratch trip and list
    // simply go out of scope.
    switch (CDuatsRoute(&read, &pending).Load(path, m_requestFolders)) {
    case CDuatsRoute::ELoad::Read:
        break;
    case CDuatsRoute::ELoad::CannotOpen:
        Report(kCannotOpen + path);
        return false;
    case CDuatsRoute::ELoad::Damaged:
        Report(kDamaged + path);
        return false;
    }

    m_pRoute->Clear();
    m_pRoute->CopyFrom(read);
    // With -1 there is no insertion point, and the view appends the next clicked waypoint to the
    // end of the trip.
    m_pRoute->SetInsertIndex(-1);
    // The views hold the list itself: its requests change hands.
    m_pPending->DeleteAll();
    for (int i = 0; i < pending.GetSize(); ++i)
        m_pPending->Add(pending.GetAt(i));
    // The scratch list lets go of the requests, which m_pPending now holds, before it is destroyed
    // at the end of this function.
    pending.RemoveAll();
    SetTitle(FileNameOf(path));
    m_strPath = path;

    UpdateAllViews(kHintRouteLoaded);
    NotifyApplication(NOTIFY_ROUTE_CHANGED);
    NotifyApplication(NOTIFY_SHOW_ROUTE);
    if (addToRecent)
        CRecentFileList(m_pProfile).Add(path);
    // Taken after the update and the notifications, because their handlers work on the same trip,
    // for example by setting its winds; an earlier snapshot could make a freshly opened file look
    // changed.
    MarkUnchanged();
    return true;
}

void CQzEngineDoc::OnFileSave()
{
    if (m_strPath.empty())
        OnFileSaveAs();
    else
        SaveFlightPlan(m_strPath);
}

void CQzEngineDoc::OnFileSaveAs()
{
    CWinApp* app = CWinApp::GetApp();
    std::string path;
    if (!m_pRoute || !app || !app->GetFileDialog().GetSaveFileName(RouteFileRequest(FlightPlansFolder()), path))
        return;
    // Only the file name is searched, so a dot in a folder name does not count: "my.plans/trip"
    // becomes "my.plans/trip.dts", while "trip.xml" keeps its ending.
    if (FileNameOf(path).find('.') == std::string::npos)
        path += ".dts";
    // The path is adopted only after a successful write; otherwise the next Save still goes to the
    // earlier file.
    if (SaveFlightPlan(path))
        m_strPath = path;
}

// Touches neither title, path nor snapshot, which lets the automatic copy use it without marking
// the trip as saved. Without a trip it returns false and leaves reason as it was.
bool CQzEngineDoc::WriteRouteFile(const std::string& path, std::string* reason) const
{
    return m_pRoute && CDuatsRoute(m_pRoute, m_pPending.get()).Save(path, reason);
}

bool CQzEngineDoc::SaveFlightPlan(const std::string& path)
{
    std::string reason;
    if (!WriteRouteFile(path, &reason)) {
        Report(kCannotSave + path + "\n" + reason);
        return false;
    }
    // The title becomes the whole path here, while opening shows the file name alone. m_strPath is
    // left to the caller.
    SetTitle(path);
    MarkUnchanged();
    return true;
}

void CQzEngineDoc::SaveLastRoute()
{
    // The copy is a convenience; a failure to write it is not the user's concern.
    WriteRouteFile(LastRoutePath());
}

std::string CQzEngineDoc::RouteText() const
{
    // The values the navigation log and the airway labelling compute again
    // (after a wind or an airway list arrives) are no change of the pilot's.
    static const std::regex computed(
        "<(ActualAlt|AirwayName|AirwayMEA|FuelUsed|Time|Distance|Heading|GS)(/>|>[^<]*</\\1>)");
    // Both written forms are removed, so "<Distance/>" before a computation and
    // "<Distance>52.3</Distance>" after it compare as equal. The back reference ties the closing
    // tag to the opening one, and an element holding other elements would not match.
    return m_pRoute ? std::regex_replace(CDuatsRoute(m_pRoute, m_pPending.get()).GetXmlText(), computed, "")
                    : std::string();
}

// Writes the whole trip out as text on each call, so it suits a question before a command better
// than a frequent check.
bool CQzEngineDoc::IsModified() const
{
    return m_pRoute && RouteText() != m_strUnchangedText;
}

bool CQzEngineDoc::SaveModified()
{
    if (!IsModified())
        return true;
    switch (AfxMessageBox(kSaveChangesTo + m_strTitle + "?", MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
        OnFileSave();
        // OnFileSave returns nothing, so the comparison tells the outcome: after a cancelled Save
        // As or a failed write the text still differs, and the caller must keep the route.
        return !IsModified();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CQzEngineDoc::OnReverseRoute()
{
    if (!m_pRoute)
        return;
    if (!HasProcedures(*m_pRoute) || AfxMessageBox(kReverseWarning, MB_OKCANCEL) == IDOK)
        m_pRoute->Reverse();
    NotifyApplication(NOTIFY_ROUTE_CHANGED);
}

// Names the same ids as OnCommand below; a command added to one belongs in the other as well.
bool CQzEngineDoc::HasCommand(UINT id) const
{
    switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case kReverseRouteCommand:
        return true;
    default:
        return IsRecentFileCommand(id);
    }
}

bool CQzEngineDoc::OnCommand(UINT id)
{
    switch (id) {
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        OnFileSave();
        return true;
    case ID_FILE_SAVE_AS:
        OnFileSaveAs();
        return true;
    case kReverseRouteCommand:
        OnReverseRoute();
        return true;
    default:
        break;
    }
    if (IsRecentFileCommand(id)) {
        OnFileMruFile(static_cast<int>(id - ID_FILE_MRU_FILE1));
        return true;
    }
    return false;
}

bool CQzEngineDoc::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    const UINT id = cmdUI.GetID();
    if (!IsRecentFileCommand(id))
        return false;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    const std::string path = CRecentFileList(m_pProfile).GetFile(index);
    if (path.empty()) {
        cmdUI.SetText(index == 0 ? "Recent File" : "");
        cmdUI.Enable(false, "No route file has been opened yet.");
    } else {
        // Entry 0 with the path "A&B.dts" reads "&1 A&&B.dts": the first mark makes 1 the shortcut
        // letter, the doubled one shows a plain ampersand.
        cmdUI.SetText("&" + std::to_string(index + 1) + " " + AsMenuText(path));
    }
    return true;
}
