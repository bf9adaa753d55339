#include "ShunterHandOff.h"

#include "AppDataPaths.h"
#include "PendingUpdates.h"
#include "RegistryProfile.h"
#include "WinApp.h"

#include <atomic>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

CShunterHandOff::CShunterHandOff(CRegistryProfile& profile, std::string programFolder)
    : m_profile(profile),
      m_programFolder(std::move(programFolder)),
      m_now([] { return std::chrono::steady_clock::now(); }),
      m_sleep([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }),
      m_launch(&StartProgramDetached),
      m_showMessage([](const std::string& text) { AfxMessageBox(text); })
{
}

void CShunterHandOff::SetClock(Clock now, Sleeper sleep)
{
    m_now = std::move(now);
    m_sleep = std::move(sleep);
}

void CShunterHandOff::SetLauncher(Launcher launch)
{
    m_launch = std::move(launch);
}

void CShunterHandOff::SetMessageShower(MessageShower show)
{
    m_showMessage = std::move(show);
}

bool CShunterHandOff::RunFolderMove(const CAppDataPaths& paths)
{
    RecordRootsInUseIfNoneRecorded(paths);
    if (paths.IsPortable() || !AnyRootToMove(paths))
        return false;

    if (!m_profile.WriteProfileInt(kSection, "MoveCustomDir", 1) || !m_profile.WriteProfileInt(kSection, "Complete", 0)) {
        TellProfileUnwritable("The data and document folders could not be moved to the folders you chose");
        return false;
    }
    const bool finished = WaitForShunter(kFolderMoveStall, {});
    m_profile.WriteProfileInt(kSection, "MoveCustomDir", 0);
    // Ended before its last word but after recording the new roots: moved,
    // even when some of the old folders are still to be deleted.
    if (!finished && AnyRootUnrecorded(paths))
        m_showMessage(kMoveNotFinished);
    return true;
}

void CShunterHandOff::RecordRootsInUseIfNoneRecorded(const CAppDataPaths& paths)
{
    // Settings brought from another home name that home's folders: this
    // home's default folders are then no root the pilot moved from. Only a
    // root recorded here is ever moved from, and one recorded in another
    // home is no root of this pilot's: it is neither moved from nor emptied,
    // nor worked in while a move is waited for. A data root named for the run
    // is not the pilot's and is never recorded.
    const auto unrecorded = [&](const char* key) {
        const std::string recorded = m_profile.GetProfileString(kSection, key, "");
        return recorded.empty() || paths.IsInAnotherHome(recorded);
    };
    if (unrecorded("LastDocumentPath"))
        m_profile.WriteProfileString(kSection, "LastDocumentPath", paths.GetDocumentPath());
    if (!paths.IsDataRootFixed() && unrecorded("LastDataPath"))
        m_profile.WriteProfileString(kSection, "LastDataPath", paths.GetDataPath());
    for (const char* emptying : {"EmptyingDocumentPath", "EmptyingDataPath"})
        if (!m_profile.GetProfileString(kSection, emptying, "").empty() && unrecorded(emptying))
            m_profile.WriteProfileString(kSection, emptying, "");
}

void CShunterHandOff::UseRecordedRootsWhileUnmoved(CAppDataPaths& paths) const
{
    if (!AnyRootToMove(paths))
        return;
    const std::string lastData = m_profile.GetProfileString(kSection, "LastDataPath", paths.GetDataDefaultPath());
    const std::string lastDocuments =
        m_profile.GetProfileString(kSection, "LastDocumentPath", paths.GetDocumentDefaultPath());
    paths.SetFromPrefs(lastData, lastDocuments);   // a fixed data root stays
}

bool CShunterHandOff::AnyRootUnrecorded(const CAppDataPaths& paths) const
{
    const std::string lastData = m_profile.GetProfileString(kSection, "LastDataPath", paths.GetDataDefaultPath());
    const std::string lastDocuments =
        m_profile.GetProfileString(kSection, "LastDocumentPath", paths.GetDocumentDefaultPath());
    return (lastData != paths.GetDataPath() && !paths.IsDataRootFixed()) || lastDocuments != paths.GetDocumentPath();
}

bool CShunterHandOff::AnyRootToMove(const CAppDataPaths& paths) const
{
    // A move cut short while it deleted the old folders is finished too.
    const bool dataToEmpty =
        !m_profile.GetProfileString(kSection, "EmptyingDataPath").empty() && !paths.IsDataRootFixed();
    return AnyRootUnrecorded(paths) || dataToEmpty ||
           !m_profile.GetProfileString(kSection, "EmptyingDocumentPath").empty();
}

bool CShunterHandOff::RunPendingInstall(IPendingUpdates* manager)
{
    if (!manager || !manager->IsUpdateReady() || !manager->AskToApply())
        return false;
    // A run killed while it waited for a folder move left the mark behind.
    if (!m_profile.WriteProfileInt(kSection, "MoveCustomDir", 0) || !m_profile.WriteProfileInt(kSection, "Complete", 0)) {
        TellProfileUnwritable("The downloaded data could not be installed");
        return false;
    }
    WaitForShunter(kPendingInstallStall, m_programFolder);
    manager->BuildItemList();
    if (manager->IsUpdateReady())
        m_showMessage(kNotAllUpdated);
    return true;
}

void CShunterHandOff::TellProfileUnwritable(const std::string& what)
{
    // Shunter learns its job from the profile, and the wait would take the
    // last run's end for this one's.
    m_showMessage(what + ": the settings file " + m_profile.GetFilePath() +
                  " cannot be written.\nIt is tried again at the next start.");
}

bool CShunterHandOff::WaitForShunter(std::chrono::milliseconds stallLimit, const std::string& workingFolder)
{
    auto deadline = m_now() + stallLimit;
    int last = m_profile.GetProfileInt(kSection, "Complete", -1);
    const EndProbe ended = m_launch(m_programFolder + kProgramName, workingFolder);
    if (!ended)
        return false;
    while (true) {
        // Asked before Complete is read, so that a last value written just
        // before the end is seen.
        const bool gone = ended();
        const int complete = m_profile.GetProfileInt(kSection, "Complete", -1);
        if (complete < 0)
            return true;
        if (gone)
            return false;
        if (complete != last) {
            last = complete;
            deadline = m_now() + stallLimit;
        } else if (m_now() >= deadline) {
            return false;
        }
        m_sleep(kPollInterval);
    }
}

CShunterHandOff::EndProbe StartProgramDetached(const std::string& program, const std::string& workingFolder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    std::string argument0 = program;
    char* argv[] = {argument0.data(), nullptr};
    pid_t child = 0;
    CShunterHandOff::EndProbe probe;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0) {
        // Reaped by a watcher of its own, so that no finished child lingers.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::thread([child, ended] {
            waitpid(child, nullptr, 0);
            *ended = true;
        }).detach();
        probe = [ended] { return ended->load(); };
    }
    posix_spawn_file_actions_destroy(&actions);
    return probe;
}
