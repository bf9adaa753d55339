#include "AtomicFile.h"
#include "FileException.h"
#include "KilledWriter.h"
#include "SaveTextFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using AtomicFile = ScratchFolderTest;

unsigned ModeOf(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every name in the folder but the given one.
std::vector<std::string> OthersIn(const fs::path& folder, const std::string& except)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != except)
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(AtomicFile, OldFileStaysUntilCommitAndAfterAFailure)
{
    const fs::path path = root / "route.xml";
    WriteWholeFile(path, "old");
    {
        CAtomicFile file(path.string(), CFile::modeWrite);
        file.Write("new text", 8);
        EXPECT_EQ(ReadWholeFile(path), "old");
        EXPECT_EQ(OthersIn(root, "route.xml").size(), 1u);   // the temporary file
        // Never committed: dropped with the object.
    }
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_TRUE(OthersIn(root, "route.xml").empty());

    CAtomicFile file(path.string(), CFile::modeWrite);
    file.Write("new text", 8);
    file.Close();
    EXPECT_EQ(ReadWholeFile(path), "new text");
    EXPECT_TRUE(OthersIn(root, "route.xml").empty());

    // No folder: nothing written, reported.
    EXPECT_FALSE(SaveTextFile((root / "missing" / "x.xml").string(), "x"));
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(AtomicFile, ReplacementKeepsModeAndReplacesLinks)
{
    const fs::path secret = root / "Pilots.DAT";
    WriteWholeFile(secret, "old");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SaveTextFile(secret.string(), "new"));
    EXPECT_EQ(ModeOf(secret), 0600u);

    const fs::path shared = root / "plain.txt";
    WriteWholeFile(shared, "old");
    fs::permissions(shared, fs::perms(0644));
    CAtomicFile::WriteWhole(shared.string(), "new", 3, CFile::modeOwnerOnly);
    EXPECT_EQ(ModeOf(shared), 0600u);
    CAtomicFile::WriteWhole((root / "fresh.dat").string(), "new", 3, CFile::modeOwnerOnly);
    EXPECT_EQ(ModeOf(root / "fresh.dat"), 0600u);

    // A link at the name is replaced by the new file; what it led to stays
    // as it was.
    fs::create_directories(root / "elsewhere");
    WriteWholeFile(root / "elsewhere" / "real.xml", "sample");
    fs::create_symlink(root / "elsewhere" / "real.xml", root / "link.xml");
    ASSERT_TRUE(SaveTextFile((root / "link.xml").string(), "saved"));
    EXPECT_FALSE(fs::is_symlink(root / "link.xml"));
    EXPECT_EQ(ReadWholeFile(root / "link.xml"), "saved");
    EXPECT_EQ(ReadWholeFile(root / "elsewhere" / "real.xml"), "sample");
}

TEST_F(AtomicFile, TemporaryNamesAreKnownAndLeftoversOfDeadWritersGo)
{
    struct Case { const char* name; bool temporary; };
    const Case cases[] = {
        {".route.xml.~qz123-0", true},
        {".~qz1-1", true},
        {"route.xml", false},
        {".route.xml", false},
        {"route.xml.~qz123-0", false},
        {".route.xml.~qz-0", false},
        {".route.xml.~qz12x-0", false},
        {".route.xml.~qz-5-0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAtomicFile::IsTemporaryName(c.name), c.temporary) << c.name;

    // A writer that died half-way leaves its temporary file; the next writer
    // of the same name removes it, and a running writer's file is left alone.
    const fs::path path = root / "UserPts.DAT";
    WriteWholeFile(path, "old");
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".UserPts.DAT.~qz" + std::to_string(gone) + "-0";
    const std::string live = ".UserPts.DAT.~qz" + std::to_string(::getpid()) + "-999999";
    WriteWholeFile(root / dead, "half");
    WriteWholeFile(root / live, "busy");
    ASSERT_TRUE(SaveTextFile(path.string(), "new"));
    EXPECT_FALSE(fs::exists(root / dead));
    EXPECT_TRUE(fs::exists(root / live));
}

TEST_F(AtomicFile, KilledAtAnyByteLeavesOldOrWholeNewFile)
{
    const fs::path path = root / "prefs.xml";
    const std::string newText(100000, 'n');
    for (const std::uint64_t killAt : {0ull, 1ull, 4096ull, 99999ull, 200000ull}) {
        WriteWholeFile(path, "old");
        const EWriterEnd end = RunWriterKilledAt(killAt, [&] { return SaveTextFile(path.string(), newText); });
        EXPECT_EQ(end, killAt < newText.size() ? EWriterEnd::kKilled : EWriterEnd::kFinished) << killAt;
        const std::string left = ReadWholeFile(path);
        EXPECT_TRUE(left == "old" || left == newText) << killAt << ": " << left.size() << " bytes";
        for (const std::string& other : OthersIn(root, "prefs.xml"))
            EXPECT_TRUE(CAtomicFile::IsTemporaryName(other)) << other;
        ASSERT_TRUE(SaveTextFile(path.string(), newText));
        EXPECT_TRUE(OthersIn(root, "prefs.xml").empty()) << killAt;
    }
}

TEST_F(AtomicFile, FullDiskReaderAndSecondWriterLeaveWholeFiles)
{
    const fs::path path = root / "prefs.xml";
    WriteWholeFile(path, "old");
    // A full disk: writes fail (the size limit with its signal ignored);
    // the failure is reported and the old file stays with nothing beside it.
    const pid_t full = ::fork();
    if (full == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &size);
        bool threw = false;
        try {
            CAtomicFile::WriteWhole(path.string(), std::string(1000, 'n').data(), 1000);
        } catch (const CFileException& error) {
            // Both the name and the text the pilot reads name the file,
            // never its temporary name.
            threw = error.m_strFileName == path.string() &&
                    std::string(error.what()).rfind(path.string() + ": ", 0) == 0 &&
                    std::string(error.what()).find(".~qz") == std::string::npos;
        }
        ::_exit(threw ? 0 : 1);
    }
    int status = 0;
    ::waitpid(full, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_TRUE(OthersIn(root, "prefs.xml").empty());

    // A reader that holds the file open keeps reading the old bytes; the
    // name gives the new file.
    std::FILE* reader = std::fopen(path.c_str(), "rb");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(SaveTextFile(path.string(), "new from the writer"));
    char old[8] = {};
    EXPECT_EQ(std::fread(old, 1, sizeof old, reader), 3u);
    std::fclose(reader);
    EXPECT_EQ(std::string(old), "old");

    // Two processes saving at once: the name ends as one whole file.
    CAtomicFile mine(path.string(), CFile::modeWrite);
    mine.Write(std::string(5000, 'a').data(), 5000);
    const pid_t other = ::fork();
    if (other == 0)
        ::_exit(SaveTextFile(path.string(), std::string(7000, 'b')) ? 0 : 1);
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(mine.GetTemporaryPath()));   // a live writer's file is left alone
    EXPECT_EQ(ReadWholeFile(path), std::string(7000, 'b'));
    mine.Commit();
    EXPECT_EQ(ReadWholeFile(path), std::string(5000, 'a'));
    EXPECT_TRUE(OthersIn(root, "prefs.xml").empty());
}

// What a pilot reads when a file cannot be written.
TEST(FileException, SaysWhyAFileCouldNotBeWritten)
{
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "The disk is full."},        {EDQUOT, "The disk is full."},
        {EROFS, "The disk is read-only."},    {EACCES, "The folder or the file may not be written."},
        {ENOENT, "The folder does not exist."}, {0, "The file could not be written."},
        {EIO, "Input/output error."},
    };
    for (const auto& [error, reason] : cases)
        EXPECT_EQ(CFileException(CFileException::CauseFromErrno(error), "x", error).GetReason(), reason) << error;
}

} // namespace
