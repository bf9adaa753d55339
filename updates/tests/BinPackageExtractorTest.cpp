// Unpacking downloaded ".bin" packages: the three codecs, empty entries, the
// trailer, and packages that are bad or try to write outside their folder.

#include "BinPackageExtractor.h"
#include "BinPackageWriter.h"
#include "ExtractBINException.h"
#include "FileException.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

class BinPackageExtraction : public ScratchFolderTest {
protected:
    // Writes the package to disk, makes the target folder and runs the current extractor. The
    // archive lies beside "target", not in it, so that the checks for an empty folder see
    // extracted files alone.
    std::int64_t Extract(const CBinPackageWriter& package)
    {
        WriteWholeFile(root / "package.bin", package.GetBytes());
        std::filesystem::create_directories(root / "target" / "inner");
        return extractor.Extract(At("package.bin"));
    }

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        extractor = CBinPackageExtractor(FolderAt("target/inner"));
    }

    CBinPackageExtractor extractor{""};
};

TEST_F(BinPackageExtraction, MixedCodecsAndEmptyEntriesUnpackInOrder)
{
    // Large once unpacked, yet below the 2,000,001 bytes that the refused chunks further down use.
    const std::string big(1500000, 'z');
    CBinPackageWriter package(500);
    package.AddChunkEntry("mixed.dat", {{0, "stored-"}, {1, "zlib-"}, {2, "bzip2-"}, {1, big}});
    package.AddRawEntry(0, "empty.dat", "");
    package.AddZlibEntry("plain.dat", {"one", "two"});
    const std::int64_t total = Extract(package);
    EXPECT_EQ(ReadWholeFile(root / "target/inner/mixed.dat"), "stored-zlib-bzip2-" + big);
    EXPECT_EQ(ReadWholeFile(root / "target/inner/empty.dat"), "");
    EXPECT_EQ(ReadWholeFile(root / "target/inner/plain.dat"), "onetwo");
    // 7 + 5 + 6 = 18 bytes for the three short chunks, the big one, then 6 for "onetwo": 1,500,024
    // in total. The empty entry adds nothing to the sum but still counts as a written file.
    EXPECT_EQ(total, static_cast<std::int64_t>(18 + big.size() + 6));
    EXPECT_EQ(extractor.GetWrittenFiles().size(), 3u);
}

// A refused package must also leave the target folder empty, so output from chunks or entries that
// came before the bad spot has to be gone again.
TEST_F(BinPackageExtraction, BadPackagesAreRefused)
{
    struct SCase {
        const char* what;
        CBinPackageWriter package;
    };
    std::vector<SCase> cases;
    cases.push_back({"codec 3", CBinPackageWriter(500)});
    // The first chunk is valid, so the failure comes in the middle of an entry.
    cases.back().package.AddChunkEntry("a.dat", {{0, "ok"}, {3, "bad"}});
    cases.push_back({"negative method", CBinPackageWriter(500)});
    cases.back().package.AddRawEntry(-1, "a.dat", "");
    cases.push_back({"first chunk size negative", CBinPackageWriter(500)});
    // The -5 stands where the size of the first zlib chunk is read.
    cases.back().package.AddRawEntry(1, "a.dat", CBinPackageWriter::Int32(-5));
    cases.push_back({"chunk past the end", CBinPackageWriter(500)});
    // The size promises 1,000,000 bytes and the zero byte selects the stored codec, but just five
    // bytes and the trailer follow. The promised size is itself below the limit, so the missing
    // data must cause the refusal.
    cases.back().package.AddRawEntry(2, "a.dat", CBinPackageWriter::Int32(1000000) + '\0' + "short");
    cases.push_back({"chunk over the limit", CBinPackageWriter(500)});
    // Here the data are all present, which leaves the size, one byte over 2,000,000, as the reason
    // to refuse.
    cases.back().package.AddRawEntry(2, "a.dat", CBinPackageWriter::Int32(2000001) + '\0' + std::string(2000001, 'x'));
    cases.push_back({"zlib that does not unpack", CBinPackageWriter(500)});
    // The framing is right, with a size of 4, four bytes and the closing zero; the content is no
    // zlib stream.
    cases.back().package.AddRawEntry(1, "a.dat", CBinPackageWriter::Int32(4) + "junk" + CBinPackageWriter::Int32(0));
    cases.push_back({"unpacks past the limit", CBinPackageWriter(500)});
    // The packed chunk is tiny, so the limit must also hold for what comes out of the codec.
    cases.back().package.AddChunkEntry("a.dat", {{2, std::string(2000001, 'y')}});
    // 20 MB of zeros from a package of some 40 KB, over two entries.
    cases.push_back({"unpacks to far more than its size", CBinPackageWriter(500)});
    // Each chunk stays one byte below the size refused above, and each entry holds 10 MB, so no
    // single chunk gives a reason to refuse.
    const std::vector<std::string> zeros(5, std::string(2000000, '\0'));
    cases.back().package.AddZlibEntry("a.dat", zeros);
    cases.back().package.AddZlibEntry("b.dat", zeros);
    for (SCase& bad : cases) {
        CBinPackageExtractor fresh(FolderAt("target/inner"));
        // A new extractor for each case keeps the record of written files from carrying over.
        extractor = std::move(fresh);
        EXPECT_THROW(Extract(bad.package), CExtractBINException) << bad.what;
        EXPECT_TRUE(std::filesystem::is_empty(root / "target/inner")) << bad.what;
    }
}

TEST_F(BinPackageExtraction, NamesThatLeaveTheTargetWriteNothing)
{
    for (const char* name : {"..\\escape.dat", "../escape.dat", "/tmp/escape.dat", "..", "sub\\a.dat", "C:escape", ""}) {
        // A harmless entry goes first, so the refusal comes after extraction has begun.
        CBinPackageWriter package(500);
        package.AddRawEntry(0, "first.dat", "");
        package.AddRawEntry(0, name, "");
        CBinPackageExtractor fresh(FolderAt("target/inner"));
        extractor = std::move(fresh);
        EXPECT_THROW(Extract(package), CExtractBINException) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "target/escape.dat"));
    // Where a backslash is no separator, this name would be an ordinary file inside the target, so
    // it is looked for there too.
    EXPECT_FALSE(std::filesystem::exists(root / "target/inner/..\\escape.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "target"), {}), 1);   // only inner/
}

TEST_F(BinPackageExtraction, PackageWithoutVersionTwoHeaderIsAFileError)
{
    CBinPackageWriter package(500, 1);
    package.AddRawEntry(0, "a.dat", "");
    // A wrong header version raises the same exception type as a package that does not exist, not
    // the one for bad entries.
    EXPECT_THROW(Extract(package), CFileException);
    EXPECT_TRUE(std::filesystem::is_empty(root / "target/inner"));
    EXPECT_THROW(extractor.Extract(At("missing.bin")), CFileException);
}

TEST_F(BinPackageExtraction, TrailerIsNeverRead)
{
    CBinPackageWriter package(500);
    package.AddRawEntry(0, "only.dat", "");
    // The total is 0 because the one entry is empty; its file must exist all the same.
    EXPECT_EQ(Extract(package), 0);   // the 112 trailer bytes would read as a bad entry
    EXPECT_TRUE(std::filesystem::exists(root / "target/inner/only.dat"));
}

} // namespace
