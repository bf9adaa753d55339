#include "DirInfo.h"
#include "FileObject.h"
#include "FileString.h"

#include "Archive.h"

#include "AsOrdinaryUser.h"
#include "ScratchFolder.h"

#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ListedItem {
    std::string name, folder;
    std::uint64_t size;
    bool operator==(const ListedItem&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ListedItem& i)
{
    return out << '{' << i.folder << '|' << i.name << '|' << i.size << '}';
}

std::vector<ListedItem> ListedItems(const CDirInfo& info)
{
    std::vector<ListedItem> items;
    for (int i = 0; i < info.GetItemCount(); ++i) {
        ListedItem item;
        EXPECT_TRUE(info.GetItem(i, item.name, item.folder, item.size));
        items.push_back(item);
    }
    return items;
}

class DirInfoTest : public ScratchFolderTest {
protected:
    // A holds x, y and the folder S with z; S2 is empty.
    void MakeTree()
    {
        WriteWholeFile(root / "A/x", "xx");
        WriteWholeFile(root / "A/y", "yyy");
        WriteWholeFile(root / "A/S/z", "z");
        fs::create_directories(root / "A/S/S2");
    }
};

TEST_F(DirInfoTest, ListsChildFoldersFirstThenFiles)
{
    MakeTree();
    CDirInfo info(FolderAt("A"), "*.*", "");
    const std::vector<ListedItem> want = {
        {"", "S\\", 0}, {"", "S\\S2\\", 0}, {"z", "S\\", 1}, {"x", "", 2}, {"y", "", 3},
    };
    EXPECT_EQ(ListedItems(info), want);
    EXPECT_EQ(info.GetTotalSize(), 6u);

    std::string name = "?", folder = "?";
    std::uint64_t size = 9;
    EXPECT_FALSE(info.GetItem(5, name, folder, size));
    EXPECT_FALSE(info.GetItem(-1, name, folder, size));
    EXPECT_EQ(name + folder, "");
    EXPECT_EQ(CDirInfo(FolderAt("missing"), "*.*", "").GetItemCount(), 0);
}

TEST_F(DirInfoTest, MaskFiltersFilesAndFoldersWithoutRegardToCase)
{
    WriteWholeFile(root / "Aircraft/N123.acft", "a");
    WriteWholeFile(root / "Aircraft/n456.ACFT", "bb");
    WriteWholeFile(root / "Aircraft/notes.txt", "c");
    WriteWholeFile(root / "Aircraft/old.acft/inner.acft", "d");
    WriteWholeFile(root / "Aircraft/Sub/hidden.acft", "e");
    WriteWholeFile(root / "Aircraft/.dot.acft", "f");
    const std::vector<ListedItem> want = {
        {"", "old.acft\\", 0}, {"inner.acft", "old.acft\\", 1}, {".dot.acft", "", 1}, {"N123.acft", "", 1},
        {"n456.ACFT", "", 2},
    };
    EXPECT_EQ(ListedItems(CDirInfo(FolderAt("Aircraft"), "*.acft", "")), want);
}

TEST_F(DirInfoTest, CountsFileSizesInFull64Bits)
{
    // A sparse file takes no room on disk.
    const std::uint64_t fiveGiB = 5ull << 30;
    fs::create_directories(root / "big");
    {
        int fd = ::open((root / "big/chart.dat").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(fiveGiB)), 0);
        ::close(fd);
    }
    WriteWholeFile(root / "big/small", "abc");
    CDirInfo info(FolderAt("big"), "*.*", "");
    EXPECT_EQ(info.GetTotalSize(), fiveGiB + 3);

    // The stored form keeps the low 32 bits that its readers expect.
    {
        CFile file(At("snapshot.bin"), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << &info;
        ar.Close();
    }
    CFile file(At("snapshot.bin"), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* loaded = nullptr;
    ar >> loaded;
    auto* reread = dynamic_cast<CDirInfo*>(loaded);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(ListedItems(*reread), (std::vector<ListedItem>{{"chart.dat", "", 1ull << 30}, {"small", "", 3}}));
    delete loaded;
}

TEST_F(DirInfoTest, SerialisesChildrenAndFileRecords)
{
    MakeTree();
    CDirInfo info(FolderAt("A"), "*.*", "");
    CFileObject record("route.dts", 1234);
    {
        CFile file(At("snapshot.bin"), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << &info << &record;
        ar.Close();
    }
    CFile file(At("snapshot.bin"), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* tree = nullptr;
    CObject* item = nullptr;
    ar >> tree >> item;
    ASSERT_NE(dynamic_cast<CDirInfo*>(tree), nullptr);
    EXPECT_EQ(ListedItems(*static_cast<CDirInfo*>(tree)), ListedItems(info));
    auto* fileObject = dynamic_cast<CFileObject*>(item);
    ASSERT_NE(fileObject, nullptr);
    EXPECT_EQ(fileObject->m_strFileName, "route.dts");
    EXPECT_EQ(fileObject->m_nSize, 1234);
    delete tree;
    delete item;
}

// A file still being written is no file of the snapshot; one that a writer
// that died left behind does not keep its folder from being deleted.
TEST_F(DirInfoTest, PassesOverTemporaryFilesAndDeletesThoseOfDeadWriters)
{
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    WriteWholeFile(root / "A/route.dts", "r");
    WriteWholeFile(root / "A/S" / (".route.dts.~qz" + std::to_string(gone) + "-0"), "half");
    const CDirInfo info(FolderAt("A"), "*.*", "");
    EXPECT_EQ(ListedItems(info), (std::vector<ListedItem>{{"", "S\\", 0}, {"route.dts", "", 1}}));
    DeleteDirectory(FolderAt("A"), false);
    EXPECT_FALSE(fs::exists(root / "A"));
}

TEST_F(DirInfoTest, DeletesTreesAndKeepsFilesWhenAsked)
{
    MakeTree();
    DeleteDirectory(FolderAt("A"), true);
    EXPECT_FALSE(fs::exists(root / "A/S/S2")) << "empty folders go";
    EXPECT_TRUE(fs::exists(root / "A/S/z"));
    EXPECT_TRUE(fs::exists(root / "A/x"));

    // Links are removed as links; what they lead to stays.
    WriteWholeFile(root / "outside/keep.txt", "k");
    fs::create_symlink(root / "outside/keep.txt", root / "A/S/file-link");
    DeleteDirectory(FolderAt("A"), false);
    EXPECT_FALSE(fs::exists(root / "A"));
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt"));

    MakeTree();
    fs::create_directory_symlink(root / "outside", root / "A/S/folder-link");
    DeleteDirectory(FolderAt("A"), false);
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt")) << "a linked folder is never walked into";
    EXPECT_FALSE(fs::exists(root / "A/x"));
    EXPECT_TRUE(fs::is_symlink(root / "A/S/folder-link")) << "and its link stays, with the folders that hold it";
}

TEST_F(DirInfoTest, CopiesTreesReplacingFiles)
{
    MakeTree();
    WriteWholeFile(root / "B/x", "old");
    EXPECT_TRUE(CopyDirectory(FolderAt("A"), FolderAt("B")));
    EXPECT_EQ(ReadWholeFile(root / "B/x"), "xx");
    EXPECT_EQ(ReadWholeFile(root / "B/S/z"), "z");
    EXPECT_TRUE(fs::is_directory(root / "B/S/S2"));
    EXPECT_EQ(ReadWholeFile(root / "A/y"), "yyy") << "the source stays";

    // A file in the way of a folder fails that part and no other.
    WriteWholeFile(root / "C/S", "blocks the folder");
    EXPECT_FALSE(CopyDirectory(FolderAt("A"), FolderAt("C")));
    EXPECT_EQ(ReadWholeFile(root / "C/y"), "yyy");
}

TEST_F(DirInfoTest, MovesEveryFileThatDoesNotReplaceOne)
{
    MakeTree();
    WriteWholeFile(root / "B/y", "already here");
    EXPECT_FALSE(MoveDirectory(FolderAt("A"), FolderAt("B")));
    EXPECT_EQ(ReadWholeFile(root / "B/y"), "already here");
    EXPECT_EQ(ReadWholeFile(root / "A/y"), "yyy");
    EXPECT_EQ(ReadWholeFile(root / "B/x"), "xx");
    EXPECT_EQ(ReadWholeFile(root / "B/S/z"), "z");
    EXPECT_FALSE(fs::exists(root / "A/x"));
    EXPECT_TRUE(fs::is_directory(root / "A/S")) << "source folders stay";
}

// A folder that cannot be read lists as empty; copying or moving the tree
// then leaves its files behind, which must not read as success.
TEST_F(DirInfoTest, AFolderThatCannotBeReadFailsTheCopyAndTheMove)
{
    WriteWholeFile(root / "A/a.txt", "a");
    WriteWholeFile(root / "A/Locked/data.bin", "kept");
    fs::create_directories(root / "B");
    fs::create_directories(root / "C");
    fs::permissions(root / "A/Locked", fs::perms::none);

    const int result = RunAsOrdinaryUser(root, [&] {
        const CDirInfo tree(FolderAt("A"), "*.*", "");
        return (tree.IsComplete() ? 1 : 0) | (tree.CopyTo(FolderAt("B")) ? 2 : 0) | (tree.MoveTo(FolderAt("C")) ? 4 : 0);
    });
    fs::permissions(root / "A/Locked", fs::perms::owner_all);
    EXPECT_EQ(result, 0) << "1 complete, 2 copied, 4 moved";
    EXPECT_EQ(ReadWholeFile(root / "B/a.txt"), "a") << "what could be read is copied all the same";
    EXPECT_EQ(ReadWholeFile(root / "A/Locked/data.bin"), "kept");
    EXPECT_TRUE(CDirInfo(FolderAt("A"), "*.*", "").IsComplete()) << "a readable tree is complete";
    EXPECT_TRUE(CDirInfo(FolderAt("missing"), "*.*", "").IsComplete()) << "a missing folder is just empty";
}

// Files unpacked from Windows archives may hold a "\" in their names; each
// stays one name on disk, beside the folder whose path it looks like.
TEST_F(DirInfoTest, NamesHoldingABackslashStayOneName)
{
    const auto makeTree = [this] {
        WriteWholeFile(root / "A/Flight/Plan.txt", "folder's plan");
        WriteWholeFile(root / "A/Flight\\Plan.txt", "one name");
        WriteWholeFile(root / "A/Old\\Docs/Note.txt", "note");
    };
    struct Case {
        const char* name;
        std::function<bool()> transfer;
        bool sourceStays;
    };
    const Case cases[] = {
        {"copy", [this] { return CopyDirectory(FolderAt("A"), FolderAt("B")); }, true},
        {"move", [this] { return MoveDirectory(FolderAt("A"), FolderAt("B")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "A");
        fs::remove_all(root / "B");
        makeTree();
        EXPECT_TRUE(c.transfer());
        EXPECT_EQ(ReadWholeFile(root / "B/Flight/Plan.txt"), "folder's plan");
        EXPECT_EQ(ReadWholeFile(root / "B/Flight\\Plan.txt"), "one name");
        EXPECT_EQ(ReadWholeFile(root / "B/Old\\Docs/Note.txt"), "note");
        EXPECT_EQ(fs::exists(root / "A/Flight\\Plan.txt"), c.sourceStays);
    }

    DeleteDirectory(FolderAt("B"), false);
    EXPECT_FALSE(fs::exists(root / "B"));
    DeleteDirectory(FolderAt("A"), true);
    EXPECT_FALSE(fs::exists(root / "A")) << "the moved tree left only empty folders";
}

TEST_F(DirInfoTest, ReportsFreeSpace)
{
    EXPECT_GT(GetFreeDiskSpace(root.string()), 0u);
    EXPECT_EQ(GetFreeDiskSpace(At("no/such/folder")), 0u);
}

using FileString = ScratchFolderTest;

TEST_F(FileString, ReadsOnlyWhatTheFileHolds)
{
    struct Case { const char* what; std::string bytes; bool ok; std::string text; std::uint64_t consumed; };
    const Case cases[] = {
        {"abc", std::string("\3\0\0\0abc\0", 8), true, "abc", 8},
        {"empty", std::string("\0\0\0\0\0", 5), true, "", 5},
        {"inner zero", std::string("\3\0\0\0a\0c\0", 8), true, "a", 8},
        {"past the end", std::string("\5\0\0\0abc\0", 8), false, "", 4},
        {"no terminator", std::string("\3\0\0\0abc", 7), false, "", 4},
        {"negative", std::string("\xff\xff\xff\xff", 4), false, "", 4},
        {"huge", std::string("\xff\xff\xff\x7f" "abc", 7), false, "", 4},
        {"short length", std::string("\3\0", 2), false, "", 2},
    };
    for (const Case& c : cases) {
        WriteWholeFile(At("s.bin"), c.bytes);
        CFile file(At("s.bin"), CFile::modeRead);
        std::string text = "previous";
        EXPECT_EQ(ReadFileString(file, text), c.ok) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(file.GetPosition(), c.consumed) << c.what;
    }

    {
        CFile file(At("w.bin"), CFile::modeCreate | CFile::modeWrite);
        WriteFileString(file, "");
        WriteFileString(file, "Sub\\");
    }
    EXPECT_EQ(ReadWholeFile(At("w.bin")), std::string("\0\0\0\0\0\4\0\0\0Sub\\\0", 14));
}

} // namespace
