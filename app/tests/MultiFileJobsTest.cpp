// Every source of the programs that renames, removes, copies or commits files
// is named here: either as a job of many files, which a kill between any two
// of its file operations must leave with the old set or the whole new one
// (its test stops it before each of them in turn, RunJobKilledAtFileOperation),
// or as a writer of one file at a time, which the writers' own kill tests
// stop at byte counts. A source that starts making file operations fails
// this test until it is named, so a new job of many files is noticed and
// gets its kill test.

#include "ProgramSources.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct SFileOperations {
    const char* job;        // what the source does with files
    const char* killTest;   // Suite.Test that kills the job between its file operations; null: one file at a time
};

// By source path below the checkout.
const std::map<std::string, SFileOperations> kSourcesWithFileOperations = {
    {"updates/PartDownload.cpp",
     {"download: the parts joined into the package, then deleted",
      "PendingInstall.AKillBetweenAnyTwoFileOperationsEndsWithTheWholeNewSetAtTheNextStart"}},
    {"updates/BinPackageExtractor.cpp",
     {"package extraction: every entry, then the seal",
      "PendingInstall.AKillBetweenAnyTwoFileOperationsEndsWithTheWholeNewSetAtTheNextStart"}},
    {"updates/PackageExtraction.cpp",
     {"package extraction and its clean-up",
      "PendingInstall.AKillBetweenAnyTwoFileOperationsEndsWithTheWholeNewSetAtTheNextStart"}},
    {"updates/PendingInstall.cpp",
     {"package install: the pending set moved into the data folders",
      "PendingInstall.AKillBetweenAnyTwoFileOperationsEndsWithTheWholeNewSetAtTheNextStart"}},
    {"Programs/Applications/Shunter/FolderMove.cpp",
     {"Shunter's move of the data and document folders",
      "ShunterJob.AKillBetweenAnyTwoFileOperationsOfTheMoveLosesNoFile"}},
    {"core/DirInfo.cpp",
     {"tree copy and delete, for Shunter's move", "ShunterJob.AKillBetweenAnyTwoFileOperationsOfTheMoveLosesNoFile"}},
    {"app/UserBackup.cpp",
     {"restore of the documents and Local",
      "UserBackupTest.ARestoreKilledAtAnyFileOperationIsUndoneOrFinishedWholeAtTheNextStart"}},
    {"core/FileCombiner.cpp",
     {"backup: the pair of packages", "UserBackupTest.ABackupKilledAtAnyFileOperationLeavesOneWholePairForTheNextRestore"}},
    {"platform/AtomicFile.cpp", {"one file through a temporary one", nullptr}},
    {"platform/File.cpp", {"rename and remove of one file", nullptr}},
    {"core/MemoryFile.cpp", {"one file saved whole", nullptr}},
    {"planning/waypoint/RecordFile.cpp", {"one record file saved whole", nullptr}},
    {"planning/Aircraft.cpp", {"one aircraft file deleted", nullptr}},
    {"planning-ui/AircraftProfiles.cpp", {"one aircraft file copied or deleted", nullptr}},
    {"planning-ui/ui/AircraftListDlg.cpp", {"one aircraft file deleted", nullptr}},
    {"core/prefs/AllPrefs.cpp", {"a copy of the preferences file", nullptr}},
    {"updates/SubscriptionMngr.cpp", {"a package copied from an update disk", nullptr}},
    {"updates/CheckNewSoftware.cpp", {"the software installer downloaded", nullptr}},
    {"duats/DuatsThreadWnd.cpp", {"one briefing file removed", nullptr}},
    {"app/ui/TabReportRightPane.cpp", {"one report copied for printing", nullptr}},
    {"app/QzEngineApp.cpp", {"the updater program renamed into place", nullptr}},
};

// The program sources (not their headers, which only declare) that make file operations.
std::set<std::string> SourcesWithFileOperations(const fs::path& root)
{
    static const std::regex operation(
        R"(\b(fs::rename|std::rename|::rename|fs::remove_all|fs::remove|::unlink|::rmdir|DeleteTree|CopyWhole|)"
        R"(CFile::Remove|CFile::Rename|copy_file|DeleteFile)\s*\(|(\.|->)Commit\(\))");
    std::set<std::string> found;
    for (const SProgramSource& source : ProgramSources(root))
        if (fs::path(source.path).extension() == ".cpp" && std::regex_search(source.text, operation))
            found.insert(source.path);
    return found;
}

} // namespace

TEST(MultiFileJobs, EverySourceThatMakesFileOperationsIsNamedWithItsKillTest)
{
    const fs::path root = qz::SourceDir();
    const std::set<std::string> found = SourcesWithFileOperations(root);
    for (const std::string& source : found)
        EXPECT_TRUE(kSourcesWithFileOperations.count(source))
            << source << " renames, removes, copies or commits files: name it here, and when it makes "
            << "more than one of them for one job, kill that job between each two (RunJobKilledAtFileOperation)";
    for (const auto& [source, operations] : kSourcesWithFileOperations) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(found.count(source)) << "makes no file operation any more: take it out of the list";
        if (!operations.killTest)
            continue;
        const std::string test = TestSourceOf(root, operations.killTest);
        EXPECT_FALSE(test.empty()) << operations.killTest << " not found";
        EXPECT_NE(test.find("RunJobKilledAtFileOperation"), std::string::npos)
            << operations.killTest << " never stops a job between two file operations";
    }
}
