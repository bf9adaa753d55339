// Every source of the programs that renames, removes, copies or commits files
// is named here: either as a job of many files, which a kill between any two
// of its file operations must leave with the old set or the whole new one
// (its test stops it before each of them in turn, RunJobKilledAtFileOperation),
// or as a writer of one file at a time, which the writers' own kill tests
// stop at byte counts. A source that starts making file operations fails
// this test until it is named, so a new job of many files is noticed and
// gets its kill test.

#include "QzPaths.h"
#include "ScratchFolder.h"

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
    {"app/QzEngineApp.cpp", {"the updater program renamed into place", nullptr}},
};

// The program's sources: no tests, test support, benchmarks, fuzz programs or tools.
bool IsProgramSource(const fs::path& relative)
{
    if (relative.extension() != ".cpp")
        return false;
    for (const fs::path& part : relative) {
        const std::string name = part.string();
        if (name == "tests" || name == "testing" || name == "bench" || name == "fuzz" || name == "tools")
            return false;
    }
    return true;
}

// Calls visit with every file of the checkout (its path and the path below
// the checkout), hidden folders and the builds ("build", "build-asan", ...)
// left out.
template <class Visit>
void ForEachFileOfTheCheckout(Visit visit)
{
    const fs::path checkout = qz::SourceDir();
    for (auto entry = fs::recursive_directory_iterator(checkout); entry != fs::recursive_directory_iterator();
         ++entry) {
        const fs::path relative = fs::relative(entry->path(), checkout);
        const std::string name = relative.filename().string();
        const bool isBuild = entry.depth() == 0 && name.rfind("build", 0) == 0;
        if (entry->is_directory() && (name.front() == '.' || isBuild))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            visit(entry->path(), relative);
    }
}

std::set<std::string> SourcesWithFileOperations()
{
    static const std::regex operation(
        R"(\b(fs::rename|std::rename|::rename|fs::remove_all|fs::remove|::unlink|::rmdir|DeleteTree|CopyWhole|)"
        R"(CFile::Remove|CFile::Rename|copy_file|DeleteFile)\s*\(|(\.|->)Commit\(\))");
    std::set<std::string> found;
    ForEachFileOfTheCheckout([&](const fs::path& path, const fs::path& relative) {
        if (IsProgramSource(relative) && std::regex_search(ReadWholeFile(path), operation))
            found.insert(relative.generic_string());
    });
    return found;
}

// The source of the test named Suite.Test, below any tests folder; empty when none.
std::string TestSource(const std::string& name)
{
    const std::string declared = "(" + name.substr(0, name.find('.')) + ", " + name.substr(name.find('.') + 1) + ")";
    std::string source;
    ForEachFileOfTheCheckout([&](const fs::path& path, const fs::path&) {
        if (source.empty() && path.extension() == ".cpp" && path.parent_path().filename() == "tests") {
            std::string text = ReadWholeFile(path);
            if (text.find(declared) != std::string::npos)
                source = std::move(text);
        }
    });
    return source;
}

} // namespace

TEST(MultiFileJobs, EverySourceThatMakesFileOperationsIsNamedWithItsKillTest)
{
    const std::set<std::string> found = SourcesWithFileOperations();
    for (const std::string& source : found)
        EXPECT_TRUE(kSourcesWithFileOperations.count(source))
            << source << " renames, removes, copies or commits files: name it here, and when it makes "
            << "more than one of them for one job, kill that job between each two (RunJobKilledAtFileOperation)";
    for (const auto& [source, operations] : kSourcesWithFileOperations) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(found.count(source)) << "makes no file operation any more: take it out of the list";
        if (!operations.killTest)
            continue;
        const std::string test = TestSource(operations.killTest);
        EXPECT_FALSE(test.empty()) << operations.killTest << " not found";
        EXPECT_NE(test.find("RunJobKilledAtFileOperation"), std::string::npos)
            << operations.killTest << " never stops a job between two file operations";
    }
}
