#include "CursorFileWriter.h"
#include "CursorMgr.h"
#include "QzPaths.h"
#include "ScratchFolder.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A cursor file of one size x size picture, its top-left pixel red and the
// rest opaque black.
Bytes CursorFile(int size, int hotX, int hotY)
{
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(size * size), 0xFF000000u);
    argb[0] = 0xFFFF0000u;
    return CursorFileBytes(size, hotX, hotY, argb);
}

struct CursorFiles : ScratchFolderTest {
    fs::path images;

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        images = root / "Services" / "Quazel" / "images";
        fs::create_directories(images);
    }
    void Write(const char* name, const Bytes& bytes)
    {
        WriteWholeFile(images / name, std::string(bytes.begin(), bytes.end()));
    }
    std::string AppPath() const { return root.string() + "/"; }
};

TEST_F(CursorFiles, LoadsEachModeFromItsFileAtItsOwnSize)
{
    Write("openhand.cur", CursorFile(32, 5, 7));
    Write("closedhand.cur", CursorFile(48, 47, 0));
    Write("route.cur", CursorFile(16, 200, 300));   // a hot spot outside the picture
    Bytes cut = CursorFile(32, 1, 1);
    cut.resize(100);
    Write("ruler.cur", cut);
    Write("zoomin.cur", Bytes(40, 0));
    // no zoomout.cur
    CCursorMgr cursors(AppPath());

    struct SCase {
        int mode;
        int size;
        QPoint hotSpot;
    };
    for (const SCase& c : {SCase{1, 32, {5, 7}}, SCase{2, 48, {47, 0}}, SCase{3, 16, {15, 15}}}) {
        const QCursor* cursor = cursors.GetCursor(c.mode);
        ASSERT_NE(cursor, nullptr) << c.mode;
        const QImage picture = cursor->pixmap().toImage();
        EXPECT_EQ(picture.size(), QSize(c.size, c.size)) << c.mode;
        EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000u) << c.mode << ": rows are bottom-up";
        EXPECT_EQ(picture.pixel(1, 1), 0xFF000000u) << c.mode;
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot) << c.mode;
    }
    for (int mode : {4, 5, 6, 0, 7})
        EXPECT_EQ(cursors.GetCursor(mode), nullptr) << mode;
}

TEST_F(CursorFiles, SwitchesTheWindowsCursorByMode)
{
    Write("openhand.cur", CursorFile(32, 5, 7));
    Write("route.cur", CursorFile(16, 2, 3));
    const CCursorMgr cursors(AppPath());
    QWidget map;
    QWidget dialog;

    cursors.SetCursorType(1, map);
    EXPECT_EQ(map.cursor().hotSpot(), QPoint(5, 7));
    for (int mode : {0, 7, -1}) {
        cursors.SetCursorType(mode, map);
        EXPECT_EQ(map.cursor().hotSpot(), QPoint(5, 7)) << mode;
    }
    cursors.SetCursorType(3, map);
    EXPECT_EQ(map.cursor().hotSpot(), QPoint(2, 3));
    // A mode whose file is missing hides the mouse cursor over the window.
    cursors.SetCursorType(2, map);
    EXPECT_EQ(map.cursor().shape(), Qt::BlankCursor);
    cursors.SetCursorType(1, map);
    EXPECT_EQ(map.cursor().hotSpot(), QPoint(5, 7));

    // The map's cursor is the map's alone: the pointer over menus, dialogs and
    // the other windows stays theirs.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST(SampleCursors, EveryModeHasItsCursorBesideTheIconPackage)
{
    // A mode without its file would hide the pointer over the map.
    const CCursorMgr cursors(std::string(qz::SourceDir()) + "/data/");
    for (int mode = 1; mode <= CCursorMgr::kCursorCount; ++mode) {
        const QCursor* cursor = cursors.GetCursor(mode);
        ASSERT_NE(cursor, nullptr) << mode;
        const QImage picture = cursor->pixmap().toImage();
        EXPECT_EQ(picture.size(), QSize(32, 32)) << mode;
        EXPECT_GT(picture.pixelColor(cursor->hotSpot()).alpha() + picture.pixelColor(16, 16).alpha(), 0) << mode;
    }
}

} // namespace
