/*
 * Tests the path helpers, CFile and CArchive. The first path tests work on strings alone; the
 * others use the scratch folder of their fixture, since finding a name in another case needs real
 * entries on disk. The file and archive tests write a file in an inner block, so that it is closed
 * before being opened again to read, and then check both the data and how failures are reported.
 */
#include "Archive.h"
#include "File.h"
#include "ObArray.h"
#include "OutsideName.h"
#include "Path.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Backslashes become slashes and a drive letter is dropped with its colon, so "C:\Services" turns
// into "/Services"; native and empty paths stay as they are.
TEST(Path, MapsProgramSeparators)
{
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"Local\\UserPts.DAT", "Local/UserPts.DAT"},
        {"C:\\Services\\Quazel\\subdata.dat", "/Services/Quazel/subdata.dat"},
        {"/already/native", "/already/native"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToNativeSeparators(c.in), c.want) << c.in;

    // One separator stands between the parts, whether both bring one or neither does. An empty
    // folder adds none, so the result stays relative.
    EXPECT_EQ(JoinPath("/data/", "\\Local\\prefsV6.xml"), "/data/Local/prefsV6.xml");
    EXPECT_EQ(JoinPath("/", "x"), "/x");
    EXPECT_EQ(JoinPath("", "a\\b"), "a/b");
}

using PathOnDisk = ScratchFolderTest;

// A ".." component is refused wherever it stands, even in "US/../x", which would end up inside
// again. Dots within a name, as in "a..b", are fine. A leading separator or a drive is refused,
// also in "C:x" without a separator.
TEST(Path, TellsWhetherAnOutsideNameStaysInsideItsFolder)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true},           {"US\\Nav", true},     {"US/Nav/", true},        {"a..b\\..c", true},
        {"..", false},        {"..\\x", false},      {"US\\..\\..\\x", false}, {"US/../x", false},
        {"x\\..", false},    {"\\x", false},        {"/x", false},            {"C:\\x", false},
        {"C:x", false},
    };
    for (const auto& [path, inside] : cases)
        EXPECT_EQ(StaysInsideFolder(path), inside) << path;
}

TEST_F(PathOnDisk, FindsEntriesWithoutRegardToCase)
{
    WriteWholeFile(root / "Local" / "UserPts.DAT", "x");
    const std::string base = root.string();

    EXPECT_EQ(NativePath(base + "\\LOCAL\\userpts.dat"), base + "/Local/UserPts.DAT");
    // A new file in an existing folder keeps the folder's real name and its own spelling.
    EXPECT_EQ(NativePath(base + "\\local\\New.txt"), base + "/Local/New.txt");
}

TEST_F(PathOnDisk, TakesAFolderSpelledAsWrittenOverAnotherSpellingOfIt)
{
    // Folders of two spellings, made in both orders, the file in the one the
    // path names as written; the file's own name in another case.
    int sets = 0;
    // The last spelling, "us", differs from "US" in both letters, the first two in one. Each gets
    // a numbered folder of its own, so that the sets do not mix.
    for (const char* const other : {"Us", "uS", "us"}) {
        const std::filesystem::path set = root / std::to_string(++sets);
        std::filesystem::create_directories(set / other);
        WriteWholeFile(set / "US" / "airport.dat", "x");
        // Here "US" is made before the other spelling, above after it, so the result cannot hang
        // on the order of creation.
        std::filesystem::create_directories(set / "Later" / "US");
        std::filesystem::create_directories(set / "Later" / other);
        WriteWholeFile(set / "Later" / "US" / "airport.dat", "x");
        for (const char* folder : {"", "Later/"})
            EXPECT_EQ(NativePath(set.string() + "/" + folder + "US/AIRPORT.DAT"),
                      set.string() + "/" + folder + "US/airport.dat")
                << other << ' ' << folder;
    }
}

using FileOnDisk = ScratchFolderTest;

TEST_F(FileOnDisk, WritesReadsSeeksAndReportsFailures)
{
    const std::string name = At("a.bin");
    {
        CFile file(name, CFile::modeCreate | CFile::modeWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
    }
    CFile file;
    ASSERT_TRUE(file.Open(name, CFile::modeRead));
    char buffer[16] = {};
    // Position 6 of the 11 bytes leaves 5, fewer than the 16 asked for: Read returns what there
    // is. The zeroed buffer ends the text for EXPECT_STREQ.
    file.Seek(6, CFile::begin);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    // At the end of the file Read gives 0 and does not throw.
    EXPECT_EQ(file.Read(buffer, 4), 0u);

    // Open returns false and fills in the error it is given, while the constructor, having no
    // return value, throws.
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(file.Open(At("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(root.string(), CFile::modeRead, &error)) << "a folder is not a file";
    EXPECT_THROW(CFile(At("no/such"), CFile::modeRead), CFileException);
}

// A serialisable value for the archive test.
struct Pair : CObject {
    DECLARE_SERIAL(Pair)
public:
    int first = 0;
    std::string second;
    void Serialize(CArchive& ar) override
    {
        // Both branches must keep the same order and types, as the load reads back just what the
        // store wrote. The int goes through std::int32_t so that its size in the stream is fixed.
        if (ar.IsStoring())
            ar << static_cast<std::int32_t>(first) << second;
        else {
            std::int32_t v;
            ar >> v >> second;
            first = v;
        }
    }
};
IMPLEMENT_SERIAL(Pair, CObject, 1)

using ArchiveOnDisk = ScratchFolderTest;

TEST_F(ArchiveOnDisk, RoundTripsObjectsByClassName)
{
    const std::string name = At("objects.bin");
    {
        CObArray array;
        auto* p = new Pair;
        p->first = -5;
        p->second = "abc";
        array.Add(p);
        // A null entry has to keep its place in the array and come back as null.
        array.Add(nullptr);
        CFile file(name, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        array.Serialize(ar);
        ar.Close();
        // The array does not delete its objects, so the test does, here and again for the object
        // the load made.
        delete p;
    }
    CFile file(name, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObArray array;
    array.Serialize(ar);
    ASSERT_EQ(array.GetSize(), 2);
    // The cast succeeds only if the load made a real Pair and not some other CObject.
    auto* p = dynamic_cast<Pair*>(array[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->first, -5);
    EXPECT_EQ(p->second, "abc");
    EXPECT_EQ(array[1], nullptr);
    delete p;
    // With two entries the last index is 1, so 2 is the first one out of range.
    EXPECT_THROW(array.GetAt(2), CInvalidArgException);
}

TEST_F(ArchiveOnDisk, DamagedStreamsThrowInsteadOfAllocating)
{
    const std::string name = At("bad.bin");
    {
        CFile file(name, CFile::modeCreate | CFile::modeWrite);
        // The stream holds five bytes in all, fewer than the text it announces, so reading the
        // string must end in CArchiveException.
        const unsigned char hugeLength[] = {0xFF, 0xFF, 0xFF, 0x7F, 'x'};
        file.Write(hugeLength, sizeof hugeLength);
    }
    CFile file(name, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    std::string text;
    EXPECT_THROW(ar >> text, CArchiveException);

    // Opened anew to read from the first byte again, whatever the failed read above has consumed.
    // A double takes eight bytes.
    CFile truncated(name, CFile::modeRead);
    CArchive ar2(&truncated, CArchive::load);
    double value;
    EXPECT_THROW(ar2 >> value, CArchiveException) << "five bytes hold no double";
}

} // namespace
