#include "AtomicFile.h"
#include "KilledWriter.h"
#include "SaveTextFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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

} // namespace
