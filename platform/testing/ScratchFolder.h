#pragma once
// A scratch folder per test under the system's temporary folder, removed
// afterwards, and small helpers to write and read whole files in it. Never
// the home folder: tests must not see or change a pilot's own files.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// Removes a scratch folder, also after a test took its permissions away.
inline void RemoveScratchFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder, ignored);
}

// Removes the folders below under named prefix-<process>- of processes that
// are gone: a run killed before its fixtures went leaves them, and in a
// memory file system they would hold memory until the computer restarts.
inline void RemoveScratchFoldersOfEndedRuns(const std::string& prefix, const std::filesystem::path& under)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(under, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix + "-", 0) != 0)
            continue;
        const std::size_t start = prefix.size() + 1;
        const std::size_t end = name.find('-', start);
        if (end == std::string::npos || end == start ||
            name.find_first_not_of("0123456789", start) != end)
            continue;
        const pid_t process = static_cast<pid_t>(std::stol(name.substr(start, end - start)));
        if (process != ::getpid() && ::kill(process, 0) != 0 && errno == ESRCH)
            RemoveScratchFolder(entry.path());
    }
}

// An empty folder named after the process and the running test (the "/" of a
// parameterised test's name becomes "_"), made afresh below under: a leftover
// of a crashed or killed run is removed first.
inline std::filesystem::path MakeScratchFolder(const std::string& prefix,
                                               const std::filesystem::path& under = std::filesystem::temp_directory_path())
{
    RemoveScratchFoldersOfEndedRuns(prefix, under);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const std::filesystem::path folder = under / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A test body's own scratch folder, removed as it goes out of scope. Made
// before the objects that write into it (a profile writes itself back as it
// goes), it is removed after them, also when a failed check ends the test.
class ScopedScratchFolder {
public:
    explicit ScopedScratchFolder(const std::string& prefix) : m_folder(MakeScratchFolder(prefix)) {}
    ~ScopedScratchFolder() { RemoveScratchFolder(m_folder); }
    ScopedScratchFolder(const ScopedScratchFolder&) = delete;
    ScopedScratchFolder& operator=(const ScopedScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

class ScratchFolderTest : public ::testing::Test {
protected:
    // Removed once the whole fixture is gone: its members (a profile that
    // writes itself back, a job) may still write into it as they go.
    ~ScratchFolderTest() override
    {
        if (!root.empty())
            RemoveScratchFolder(root);
    }
    void SetUp() override { root = MakeScratchFolder("qz-test"); }

    // The path of a name below the scratch folder, as text.
    std::string At(const std::string& relative) const { return (root / relative).string(); }
    // The scratch path of a folder, ending with a separator.
    std::string FolderAt(const std::string& relative) const { return At(relative) + "/"; }

    std::filesystem::path root;
};

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text file without their line ends; none when it is missing.
inline std::vector<std::string> ReadFileLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
