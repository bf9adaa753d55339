#pragma once
// Reads the installed data sets on a worker thread while the main window
// comes up. First stage: the pending-data install (start-up waits for it).
// Second stage: every navigation list and the directory's HTML blocks, one
// after the other; each finished object goes into its result slot under the
// lock, and the loader posts WM_APP_NAVDATA_PROGRESS so that the main thread
// takes it into its global. WM_APP_NAVDATA_LOADED follows the last one. The
// airport directory's regions come last, read by the builder the program
// hands in (none: the directory has no data set).
//
// Once every data set is handed over, and before WM_APP_NAVDATA_LOADED, the
// loader prepares the lists for their first use (the airway graph, the point
// lists' record texts). The lists do that work once, under their own locks,
// for whichever thread asks first: a search the main thread runs meanwhile
// waits for it or does it. The main thread deletes the lists only once the
// loader's thread has ended.
//
// Stop makes Run return at its next test (between data sets, or between
// lists it prepares); whatever the main thread has not taken is deleted with
// the loader. The loader reads a list it prepares only through the list's
// own thread-safe calls, and writes no global.

#include "CoreThreadObject.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CDataFileAccess;
class CWinThread;

class CDataLoader : public CCoreThreadObject {
public:
    // The result slots, in loading order.
    enum Row {
        Airports,
        VORs,
        NDBs,
        Fixes,
        Obstacles,
        Airways,
        Airspace,
        TerminalAreas,
        SIDs,
        STARs,
        Runways,
        HTMLBlocks,
        Charts,
        Directory,
        kRowCount
    };

    // dataRoot: the current data root; servicesFolder: the folder holding
    // "Services\" (the directory's HTML blocks). access may be null (no data).
    CDataLoader(const CDataFileAccess* access, std::string dataRoot, std::string servicesFolder);
    ~CDataLoader() override;
    CDataLoader(const CDataLoader&) = delete;
    CDataLoader& operator=(const CDataLoader&) = delete;

    // The data sets the start-up status counts: the navigation lists, the
    // charts, the directory and the subscription updates.
    static constexpr int kDataSetCount = 17;
    // How often each side looks whether the first stage has finished.
    static constexpr DWORD kFirstStagePollMs = 100;

    // The first stage's pending-data install (runs on the loader thread).
    void SetPendingInstall(std::function<void()> install) { m_pendingInstall = std::move(install); }
    // Reads the directory's regions from their folder; set before the thread starts.
    using DirectoryBuilder = std::function<CObject*(const std::string& folder)>;
    void SetDirectoryBuilder(DirectoryBuilder build) { m_buildDirectory = std::move(build); }
    // The folder of the directory's region files under the data root.
    std::string GetDirectoryFolder() const;

    void Stop();
    void SetFirstStageDone();
    // Callers hold the lock.
    bool IsStopped() const { return m_bStop; }
    bool IsFirstStageDone() const { return m_bFirstStageDone; }

    const std::string& GetDataRoot() const { return m_strDataRoot; }
    // "<file>: <what is wrong>" for each data file that was present but could
    // not be read, complete once WM_APP_NAVDATA_LOADED is posted. Callers
    // hold the lock.
    const std::vector<std::string>& GetBadFiles() const { return m_badFiles; }
    // True once an airport, VOR, NDB or fix was read; a data root without
    // any holds no navigation data. Callers hold the lock.
    bool HasNavigationPoints() const { return m_bNavigationPoints; }
    // How many of the kDataSetCount data sets are finished, in their order.
    // Callers hold the lock.
    int GetFinishedCount() const { return m_nFinished; }

    // The slot's object, which becomes the caller's; null when not loaded
    // yet or taken already. Callers hold the lock.
    CObject* Take(Row row);

    // The thread's work.
    void Run();
    // Starts Run on a thread of its own (not deleted automatically).
    CWinThread* StartThread();

    // The text the status bar shows while this row is awaited (null: none).
    static const char* GetStatusText(Row row);

private:
    bool TestStopped();
    CObject* Build(Row row) const;
    // Does now the work a list would otherwise do at its first use (the
    // airway graph, the point lists' record texts), so that neither the first
    // route nor the first map pays for it. The object may be in the main
    // thread's hands already.
    static void Prepare(Row row, const CObject* object);
    static void DeleteResult(Row row, CObject* object);
    // The row is one of the point lists and read at least one point.
    static bool HoldsNavigationPoints(Row row, const CObject* object);

    bool m_bStop = false;
    const CDataFileAccess* m_pAccess;
    bool m_bFirstStageDone = false;
    std::array<CObject*, kRowCount> m_results{};
    std::string m_strDataRoot;
    std::string m_strServicesFolder;
    std::function<void()> m_pendingInstall;
    DirectoryBuilder m_buildDirectory;
    std::vector<std::string> m_badFiles;
    bool m_bNavigationPoints = false;
    int m_nFinished = 0;
};
