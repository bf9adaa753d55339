#pragma once
// Hands the work that cannot be done while this program holds its data files
// open to the helper program Shunter, and waits for it: moving the data and
// document roots to the folders the user chose, and installing downloads
// that wait in "Pending". The two programs share only the profile section
// "FilesMoved":
//   LastDataPath, LastDocumentPath  the roots Shunter last moved to (read here)
//   EmptyingDataPath,               the old root of a group moved whole,
//   EmptyingDocumentPath            whose old folders Shunter still deletes
//   MoveCustomDir                   1 while a folder move is waited for
//   Complete                        0 before each start; Shunter writes a
//                                   changing count while it works and a
//                                   negative value when it is done.
// The wait ends when Complete turns negative, when Shunter could not be
// started or has ended without that, or when Complete has not changed for
// the stall limit (Shunter stuck): start-up then goes on, and a folder move
// left unfinished is told and tried again at the next start (the recorded
// roots still differ). Meanwhile the run works at the recorded roots, which
// Shunter leaves whole until every file is at the new ones. Shunter is not started when
// the section cannot be written: the pilot is told instead. A root not yet
// recorded is recorded at start as the one in use, so that only a folder
// the pilot chooses later is moved to.

#include <chrono>
#include <functional>
#include <string>

class CAppDataPaths;
class CRegistryProfile;
class IPendingUpdates;

class CShunterHandOff {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sleeper = std::function<void(std::chrono::milliseconds)>;
    // Tells whether the started program has ended.
    using EndProbe = std::function<bool()>;
    // Starts the program with the working folder (empty: inherit ours); an
    // empty probe when it could not be started.
    using Launcher = std::function<EndProbe(const std::string& program, const std::string& workingFolder)>;
    using MessageShower = std::function<void(const std::string& text)>;

    static constexpr std::chrono::milliseconds kFolderMoveStall = std::chrono::minutes(15);
    static constexpr std::chrono::milliseconds kPendingInstallStall = std::chrono::minutes(3);
    static constexpr std::chrono::milliseconds kPollInterval{50};

    static constexpr const char* kSection = "FilesMoved";
    static constexpr const char* kProgramName = "Shunter";
    static constexpr const char* kNotAllUpdated =
        "Error: Not all files were updated.\nPlease restart the program.\n"
        "If this problem continues, please contact technical support.";
    static constexpr const char* kMoveNotFinished =
        "The data and document folders could not be moved to the folders you chose: "
        "Shunter did not finish.\nThis run uses the folders as they were; the move is tried again at the next "
        "start.";

    // The real clock, sleep, program start and message box.
    CShunterHandOff(CRegistryProfile& profile, std::string programFolder);

    void SetClock(Clock now, Sleeper sleep);
    void SetLauncher(Launcher launch);
    void SetMessageShower(MessageShower show);

    // Moves the roots when either differs (exactly, letter case included)
    // from the one Shunter last recorded, or an old root is still being
    // emptied; never in the portable layout, and never the data root
    // QZ_DATA_ROOT names for the run.
    // True when Shunter was started.
    bool RunFolderMove(const CAppDataPaths& paths);
    // After a folder move that did not finish: the roots Shunter last
    // recorded, where every file of a group still is, become this run's;
    // the preferences keep the roots chosen, for the next start's try.
    void UseRecordedRootsWhileUnmoved(CAppDataPaths& paths) const;
    // Installs waiting downloads when the manager (may be null) has some and
    // the user agrees. True when Shunter was started.
    bool RunPendingInstall(IPendingUpdates* manager);

    // Starts Shunter and waits as described above; true when Shunter told
    // its end.
    bool WaitForShunter(std::chrono::milliseconds stallLimit, const std::string& workingFolder);

private:
    // A root not yet recorded (a first start, or settings brought from
    // another home) is recorded as the one in use: nothing is moved unasked.
    void RecordRootsInUseIfNoneRecorded(const CAppDataPaths& paths);
    // A root differs from the one Shunter last recorded, or an old root is
    // still to be emptied.
    bool AnyRootToMove(const CAppDataPaths& paths) const;
    // A root differs from the one Shunter last recorded: its files are still
    // at the old place.
    bool AnyRootUnrecorded(const CAppDataPaths& paths) const;
    void TellProfileUnwritable(const std::string& what);

    CRegistryProfile& m_profile;
    std::string m_programFolder;
    Clock m_now;
    Sleeper m_sleep;
    Launcher m_launch;
    MessageShower m_showMessage;
};

// Starts a program without a shell (its path is taken as it is, never parsed)
// and without waiting for it.
CShunterHandOff::EndProbe StartProgramDetached(const std::string& program, const std::string& workingFolder);
