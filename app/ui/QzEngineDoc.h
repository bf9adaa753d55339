#pragma once
// The one document: the route file (".dts") behind the current trip. The
// trip is the application's; the document clears it, fills it from a file,
// writes it to a file, and keeps an automatic copy in the settings folder's
// "Local\LastRoute.dts", which the next start opens again. It serves the
// File menu (New, Open, Save, Save As, the four recent files) and Reverse
// Route.
//
// A file that cannot be read is reported and changes nothing: the trip,
// the file name and the title stay as they were, so no later Save can write
// an empty trip over the file that failed to open.
//
// A route changed since it was opened, saved or begun is not dropped without
// a word: New, Open, a recent file and the end of the program ask whether
// to save it first.

#include "CommandTarget.h"
#include "DuatsRequestKinds.h"

#include <functional>
#include <memory>
#include <string>

class CAircraftList;
class CEntireRouteList;
class CPendingList;
class CRegistryProfile;

class CQzEngineDoc : public CCommandTarget {
public:
    static constexpr const char* kUnsavedTitle = "Unsaved Flight Plan";
    static constexpr const char* kNewDocumentTitle = "Untitled";
    static constexpr const char* kFileFilter = "Quazel Flight Plan (*.dts)|*.dts|All Files (*.*)|*.*||";
    static constexpr const char* kLastRouteFile = "Local\\LastRoute.dts";
    static constexpr const char* kFlightPlansFolder = "FlightPlans";
    static constexpr const char* kCannotOpen = "The flight plan could not be opened:\n";
    static constexpr const char* kDamaged = "The flight plan is damaged and was not opened:\n";
    static constexpr const char* kCannotSave = "The flight plan could not be saved:\n";
    static constexpr const char* kReverseWarning = "Warning, all sid and star waypoints will be removed.";
    // Followed by the title and "?".
    static constexpr const char* kSaveChangesTo = "Save changes to ";
    // The hint of the views' update after New and every open.
    static constexpr int kHintRouteLoaded = 21;
    static constexpr UINT kReverseRouteCommand = 32854;

    // The trip (null when the start made none: every command then does
    // nothing), the profile and aircraft list a scratch trip is made with,
    // and the settings and documents folders (each ending with a separator).
    CQzEngineDoc(CEntireRouteList* trip, CRegistryProfile* profile, const CAircraftList* aircraftList,
                 std::string settingsFolder, std::string documentsFolder);
    ~CQzEngineDoc() override;
    // What the pending DUATS commands of an opened file are made with.
    void SetRequestFolders(const SDuatsRequestFolders& folders) { m_requestFolders = folders; }

    // What "update all views" does; the title shown with the program's name.
    void SetViewUpdate(std::function<void(int hint)> update) { m_viewUpdate = std::move(update); }
    void SetTitleChanged(std::function<void(const std::string&)> changed) { m_titleChanged = std::move(changed); }

    // Start-up without a file named: reopens the last route, if there is one,
    // without its queued commands. True in every case.
    bool OnNewDocument();
    // Start-up with a file named (or the shell asking): opens it, a relative
    // path taken from the current folder, and adds it to the recent files.
    // True in every case.
    bool OnOpenDocument(const std::string& path);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Entry 0 to 3 of the recent files.
    void OnFileMruFile(int index);
    void OnReverseRoute();

    // Reads path into the trip and the queued commands; on success the views
    // update, route changed (73) and route shown (38) go out and, when asked,
    // the path joins the recent files. False, after telling the user, when
    // the file could not be read.
    bool OpenFlightPlan(const std::string& path, bool addToRecent);
    // Writes the XML form to path and shows it as the title. False, after
    // telling the user, when the file could not be written.
    bool SaveFlightPlan(const std::string& path);
    // Writes the automatic copy; the title and path stay.
    void SaveLastRoute();
    // Whether the route or its queued commands differ from what was last
    // opened, saved or begun.
    bool IsModified() const;
    // Before the route is dropped: a changed route is saved or left as the
    // pilot answers. False when the pilot cancels, or the save did not
    // happen; the route must then stay.
    bool SaveModified();

    CEntireRouteList* GetRoute() const { return m_pRoute; }
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetTitle() const { return m_strTitle; }
    // The document's pending DUATS commands; the same list for the
    // document's life, its requests replaced by each file opened.
    CPendingList* GetPendingList() const { return m_pPending.get(); }

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    // The recent-file entries show their paths; the first reads "Recent File",
    // disabled, while there is none, and the others are hidden.
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

private:
    void SetTitle(const std::string& title);
    void UpdateAllViews(int hint);
    bool WriteRouteFile(const std::string& path, std::string* reason = nullptr) const;
    std::string LastRoutePath() const;
    std::string FlightPlansFolder() const;
    std::string RouteText() const;
    // What the route now is counts as unchanged.
    void MarkUnchanged() { m_strUnchangedText = RouteText(); }

    CEntireRouteList* m_pRoute;
    CRegistryProfile* m_pProfile;
    const CAircraftList* m_pAircraftList;
    std::string m_strSettingsFolder;
    std::string m_strDocumentsFolder;
    std::string m_strPath;
    std::string m_strTitle = kNewDocumentTitle;
    std::string m_strUnchangedText;
    std::unique_ptr<CPendingList> m_pPending;
    SDuatsRequestFolders m_requestFolders;
    std::function<void(int)> m_viewUpdate;
    std::function<void(const std::string&)> m_titleChanged;
};
