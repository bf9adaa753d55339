#include "FileCombiner.h"

#include "SecureFile.h"

#include "AsOrdinaryUser.h"
#include "MutationRounds.h"
#include "ScratchFolder.h"

#include <bzlib.h>

#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string UInt32(std::uint32_t v)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(v >> (8 * i));
    return bytes;
}

std::string Text(const std::string& s)
{
    return UInt32(static_cast<std::uint32_t>(s.size())) + s + '\0';
}

std::string Bzip2(const std::string& bytes)
{
    std::vector<char> out(bytes.size() + bytes.size() / 100 + 600);
    unsigned length = static_cast<unsigned>(out.size());
    char none = 0;
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &length, bytes.empty() ? &none : const_cast<char*>(bytes.data()),
                                       static_cast<unsigned>(bytes.size()), 9, 0, 0),
              BZ_OK);
    return std::string(out.data(), length);
}

// A package written by hand, entry by entry.
struct Package {
    std::string bytes = UInt32(1);
    Package& Raw(const std::string& sub, const std::string& name, std::uint32_t size, const std::string& packed)
    {
        bytes += UInt32(1) + Text(sub) + Text(name) + UInt32(size) + UInt32(static_cast<std::uint32_t>(packed.size())) + packed;
        return *this;
    }
    Package& File(const std::string& sub, const std::string& name, const std::string& content)
    {
        return Raw(sub, name, static_cast<std::uint32_t>(content.size()), Bzip2(content));
    }
    std::string Done() const { return bytes + UInt32(0); }
};

std::string Noise(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// Every file below a folder with its bytes, keyed by relative path.
std::map<std::string, std::string> Tree(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadWholeFile(entry.path()) : "<dir>";
    return files;
}

class FileCombinerTest : public ScratchFolderTest {
protected:
    // Unpacks package bytes into root/out and says whether that succeeded.
    bool Unpack(const std::string& bytes)
    {
        WriteWholeFile(root / "in.qzb", bytes);
        return combiner.ExtractPackageFile(At("in.qzb"), FolderAt("out"));
    }
    CFileCombiner combiner;
};

TEST_F(FileCombinerTest, PacksInTreeOrderAndUnpacksByteForByte)
{
    const std::string a = "alpha\r\n";
    const std::string b = Noise(1000, 1);
    WriteWholeFile(root / "src/a.txt", a);
    WriteWholeFile(root / "src/Sub/b.dat", b);

    combiner.CombineFolder(FolderAt("src"), At("docs.qzb"));
    EXPECT_EQ(ReadWholeFile(At("docs.qzb")), Package().File("Sub\\", "b.dat", b).File("", "a.txt", a).Done());
    EXPECT_EQ(std::filesystem::status(At("docs.qzb")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "backups copy the pilots' passwords";

    EXPECT_TRUE(combiner.ExtractPackageFile(At("docs.qzb"), FolderAt("out")));
    EXPECT_EQ(Tree(root / "out"), Tree(root / "src"));
    EXPECT_EQ(combiner.GetError(), "");
}

TEST_F(FileCombinerTest, PacksANameHoldingABackslashAsTheFileOfThatName)
{
    // Unpacked from a Windows archive, beside a folder of the same stem.
    WriteWholeFile(root / "src/Flight\\Plan.txt", "one name");
    WriteWholeFile(root / "src/Flight/Plan.txt", "in the folder");

    combiner.CombineFolder(FolderAt("src"), At("p.qzb"));
    EXPECT_EQ(ReadWholeFile(At("p.qzb")), Package()
                                              .File("Flight\\", "Plan.txt", "in the folder")
                                              .File("", "Flight\\Plan.txt", "one name")
                                              .Done());
}

TEST_F(FileCombinerTest, StoresEmptyTinyAndMultiBlockFilesAsWholeStreams)
{
    // 2.5 MB of text makes three bzip2 blocks and many read chunks.
    std::string text;
    while (text.size() < 2500000)
        text += "KSEA 121853Z 17008KT 10SM FEW045 BKN250 12/06 A3012 " + std::to_string(text.size()) + "\n";
    const std::string noise = Noise(300000, 2);
    WriteWholeFile(root / "src/empty.bin", "");
    WriteWholeFile(root / "src/one.bin", "x");
    WriteWholeFile(root / "src/metar.txt", text);
    WriteWholeFile(root / "src/noise.bin", noise);
    fs::create_directories(root / "src/Nothing");

    combiner.CombineFolder(FolderAt("src"), At("p.qzb"));
    const std::string want = Package()
                                 .File("", "empty.bin", "")
                                 .File("", "metar.txt", text)
                                 .File("", "noise.bin", noise)
                                 .File("", "one.bin", "x")
                                 .Done();
    EXPECT_EQ(ReadWholeFile(At("p.qzb")), want) << "empty folders are not stored";
    EXPECT_GT(Bzip2("x").size(), 1u);

    EXPECT_TRUE(combiner.ExtractPackageFile(At("p.qzb"), FolderAt("out")));
    fs::remove(root / "src/Nothing");
    EXPECT_EQ(Tree(root / "out"), Tree(root / "src"));
}

TEST_F(FileCombinerTest, SkipsAndRenamesWithoutRegardToCase)
{
    for (const char* name : {"Local/image.png", "Local/IMAGE.PNG", "Local/Deep/Image.Png", "Local/image2.png",
                             "Local/prefsV6.xml", "Local/tools.ini"})
        WriteWholeFile(root / name, name);
    combiner.AddSkipName("IMAGE.png");
    combiner.AddRename("PREFSv6.XML", "first.xml");
    combiner.AddRename("prefsv6.xml", "Prefs.Saved");
    combiner.AddRename("nothing.txt", "never.txt");
    combiner.CombineFolder(FolderAt("Local"), At("local.qzb"));

    EXPECT_TRUE(Unpack(ReadWholeFile(At("local.qzb"))));
    // Deep held only a skipped file, so it is not made at all.
    const std::map<std::string, std::string> want = {
        {"Prefs.Saved", "Local/prefsV6.xml"},
        {"image2.png", "Local/image2.png"},
        {"tools.ini", "Local/tools.ini"},
    };
    EXPECT_EQ(Tree(root / "out"), want);
}

TEST_F(FileCombinerTest, RefusesEntriesNamedOutsideTheDestination)
{
    struct Case { const char* sub; const char* name; };
    const Case cases[] = {
        {"..\\", "evil"},  {"", "..\\evil"},    {"Sub\\..\\..\\", "evil"}, {"\\tmp\\", "evil"},
        {"/tmp/", "evil"}, {"C:\\Temp\\", "evil"}, {"", "../evil"},         {"Sub\\", ""},
        {"", "."},         {"..", ""},
    };
    fs::create_directories(root / "out");
    for (const Case& c : cases) {
        const std::string package = Package().File("", "fine.txt", "ok").File(c.sub, c.name, "bad").Done();
        EXPECT_FALSE(Unpack(package)) << c.sub << c.name;
        EXPECT_NE(combiner.GetError(), "") << c.sub << c.name;
        EXPECT_EQ(Tree(root / "out"), (std::map<std::string, std::string>{})) << "refused whole: " << c.sub << c.name;
    }
    EXPECT_FALSE(fs::exists(root / "evil"));
    EXPECT_FALSE(fs::exists("/tmp/evil"));
}

TEST_F(FileCombinerTest, NeverWritesThroughLinks)
{
    WriteWholeFile(root / "outside/target.txt", "keep");
    fs::create_directories(root / "out");
    fs::create_directory_symlink(root / "outside", root / "out/Linked");
    fs::create_symlink(root / "outside/target.txt", root / "out/file.txt");

    const std::string package = Package()
                                    .File("Linked\\", "x.txt", "through a linked folder")
                                    .File("Linked\\deep\\er\\", "z.txt", "no folder made through the link")
                                    .File("", "file.txt", "replaces the link")
                                    .File("Real\\", "y.txt", "fine")
                                    .Done();
    EXPECT_FALSE(Unpack(package));
    EXPECT_NE(combiner.GetError().find("Linked"), std::string::npos) << combiner.GetError();
    EXPECT_EQ(Tree(root / "outside"), (std::map<std::string, std::string>{{"target.txt", "keep"}}));
    EXPECT_FALSE(fs::is_symlink(root / "out/file.txt"));
    EXPECT_EQ(ReadWholeFile(root / "out/file.txt"), "replaces the link");
    EXPECT_EQ(ReadWholeFile(root / "out/Real/y.txt"), "fine");
}

TEST_F(FileCombinerTest, RefusesCutPackagesWhole)
{
    const std::string good = Package().File("Sub\\", "b.dat", "bee").File("", "a.txt", "ay").Done();
    for (size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(Unpack(good.substr(0, length))) << length;
        ASSERT_EQ(Tree(root / "out").size(), 0u) << "nothing written from " << length << " bytes";
    }
    EXPECT_TRUE(Unpack(good));

    // Lengths past what the file holds.
    fs::remove_all(root / "out");
    EXPECT_FALSE(Unpack(UInt32(1) + UInt32(1) + UInt32(0x7FFFFFF0) + "Sub\\"));
    EXPECT_FALSE(Unpack(Package().Raw("", "a", 3, "short").Done().substr(0, 40) + UInt32(0)));
    EXPECT_FALSE(Unpack(UInt32(1) + UInt32(1) + Text("") + Text("a") + UInt32(1) + UInt32(0x80000000u) + UInt32(0)));
    EXPECT_EQ(Tree(root / "out").size(), 0u);

    EXPECT_TRUE(Unpack(UInt32(1) + UInt32(0))) << "marks only: nothing to unpack";
    EXPECT_EQ(Tree(root / "out").size(), 0u);
    EXPECT_THROW(combiner.ExtractPackageFile(At("missing.qzb"), FolderAt("out")), CFileException);
}

TEST_F(FileCombinerTest, WritesOnlyFilesThatUnpackToTheirStatedSize)
{
    WriteWholeFile(root / "out/keep.txt", "the old file");
    std::string damaged = Bzip2("twelve bytes");
    damaged[damaged.size() / 2] ^= 0x55;
    const std::string package = Package()
                                    .Raw("", "keep.txt", 12, damaged)
                                    .Raw("", "longer.txt", 5, Bzip2("more than five"))
                                    .Raw("", "shorter.txt", 50, Bzip2("less than fifty"))
                                    .Raw("", "trailing.txt", 2, Bzip2("ok") + "junk")
                                    .Raw("", "cut.txt", 100, Bzip2(std::string(100, 'c')).substr(0, 20))
                                    .File("", "good.txt", "good")
                                    .Done();
    EXPECT_FALSE(Unpack(package));
    const std::map<std::string, std::string> want = {{"keep.txt", "the old file"}, {"good.txt", "good"}};
    EXPECT_EQ(Tree(root / "out"), want);
}

TEST_F(FileCombinerTest, ReportsFilesThatCannotBeWritten)
{
    fs::create_directories(root / "out/a.txt");   // a folder where the file should go
    WriteWholeFile(root / "out/Sub", "a file where the folder should go");
    const std::string package = Package().File("", "a.txt", "a").File("Sub\\", "b.txt", "b").File("", "c.txt", "c").Done();
    EXPECT_FALSE(Unpack(package));
    EXPECT_NE(combiner.GetError().find("a.txt"), std::string::npos) << combiner.GetError();
    EXPECT_EQ(ReadWholeFile(root / "out/c.txt"), "c");
    EXPECT_TRUE(fs::is_directory(root / "out/a.txt"));
    for (const auto& entry : fs::directory_iterator(root / "out"))
        EXPECT_EQ(entry.path().filename().string().find(".qz-unpack"), std::string::npos) << "no leftovers";

    EXPECT_THROW(combiner.CombineFolder(FolderAt("out"), At("no/such/folder/p.qzb")), CFileException);
}

// A backup that leaves out a folder it could not read would pass for the
// pilot's whole tree until the day it is restored.
TEST_F(FileCombinerTest, AFolderThatCannotBeReadFailsThePackageAndKeepsTheOldOne)
{
    WriteWholeFile(root / "src/a.txt", "a");
    WriteWholeFile(root / "src/Locked/plan.rte", "route");
    WriteWholeFile(root / "docs.qzb", "the last backup");
    fs::permissions(root / "src/Locked", fs::perms::none);
    const std::string locked = At("src/Locked");

    const int result = RunAsOrdinaryUser(root, [&] {
        try {
            combiner.CombineFolder(FolderAt("src"), At("docs.qzb"));
        } catch (const CFileException& e) {
            return std::string(e.what()).find(locked) == std::string::npos ? 2 : 0;
        }
        return 1;
    });
    fs::permissions(root / "src/Locked", fs::perms::owner_all);
    EXPECT_EQ(result, 0) << "1 written as if whole, 2 the message does not name the folder";
    EXPECT_EQ(ReadWholeFile(root / "docs.qzb"), "the last backup");
}

TEST_F(FileCombinerTest, UnpacksFromTheFilePosition)
{
    // A downloaded data package sits behind the data-file header.
    const std::string package = Package().File("Charts\\", "sea.dat", "chart").Done();
    {
        CSecureFile bin;
        ASSERT_TRUE(bin.Open(At("download.bin"), CFile::modeCreate | CFile::modeWrite));
        bin.WriteHeader();
        bin.Write(package.data(), static_cast<unsigned>(package.size()));
        bin.Write("after", 5);
    }
    CSecureFile bin;
    bin.OpenDataFile(At("download.bin"), 1, CFile::modeRead);
    bin.SeekData(0);
    EXPECT_TRUE(combiner.ExtractPackage(bin, FolderAt("out")));
    EXPECT_EQ(ReadWholeFile(root / "out/Charts/sea.dat"), "chart");
    EXPECT_EQ(bin.GetPosition(), 106 + package.size()) << "left just past the end mark";
}

TEST_F(FileCombinerTest, DamagedPackagesNeverEscapeOrCrash)
{
    // Changed, inserted and deleted bytes and cut ends; the seed is fixed so a
    // failure repeats.
    const std::string good =
        Package().File("Sub\\", "b.dat", Noise(3000, 3)).File("", "a.txt", "ay").File("", "e", "").Done();
    std::mt19937 random(7);
    fs::create_directories(root / "out");
    for (int round = 0; round < MutationRounds(1000); ++round) {
        std::string bytes = good;
        for (int edits = 1 + round % 3; edits > 0; --edits) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.insert(at, 1, static_cast<char>(random() % 2 ? random() : '.')); break;
            case 2: bytes.erase(at, 1); break;
            default: bytes.resize(std::max<size_t>(at, 1)); break;
            }
        }
        Unpack(bytes);
    }
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_TRUE(entry.path().filename() == "out" || entry.path().filename() == "in.qzb") << entry.path();
    for (const auto& entry : fs::recursive_directory_iterator(root / "out"))
        EXPECT_EQ(entry.path().filename().string().find(".qz-unpack"), std::string::npos) << entry.path();
}

} // namespace
