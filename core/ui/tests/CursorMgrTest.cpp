#include "CursorMgr.h"
#include "ScratchFolder.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A Windows cursor file of one size x size picture in 32-bit colour, its
// top-left pixel red and the rest opaque black.
Bytes CursorFile(int size, int hotX, int hotY)
{
    const int maskRowBytes = (size + 31) / 32 * 4;
    const std::uint32_t pictureBytes = 40 + size * size * 4 + maskRowBytes * size;
    Bytes out;
    Put(out, 0, 2);
    Put(out, 2, 2);   // a cursor
    Put(out, 1, 2);   // one picture
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    Put(out, 0, 2);
    Put(out, hotX, 2);
    Put(out, hotY, 2);
    Put(out, pictureBytes, 4);
    Put(out, 22, 4);
    // The bitmap: its header (twice the height, for the mask), rows bottom-up.
    Put(out, 40, 4);
    Put(out, size, 4);
    Put(out, 2 * size, 4);
    Put(out, 1, 2);
    Put(out, 32, 2);
    for (int i = 0; i < 6; ++i)
        Put(out, 0, 4);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put(out, x == 0 && y == 0 ? 0xFFFF0000 : 0xFF000000, 4);
    out.insert(out.end(), maskRowBytes * size, 0);
    return out;
}

struct CursorFiles : ScratchFolderTest {
    fs::path images;

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        images = root / "Services" / "Quazel" / "images";
        fs::create_directories(images);
    }
    void TearDown() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        ScratchFolderTest::TearDown();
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

TEST_F(CursorFiles, SwitchesTheApplicationCursorByMode)
{
    Write("openhand.cur", CursorFile(32, 5, 7));
    Write("route.cur", CursorFile(16, 2, 3));
    {
        CCursorMgr cursors(AppPath());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        cursors.SetCursorType(1);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(5, 7));

        for (int mode : {0, 7, -1}) {
            cursors.SetCursorType(mode);
            EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(5, 7)) << mode;
        }

        cursors.SetCursorType(3);
        EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(2, 3));
        // A mode whose file is missing hides the mouse cursor.
        cursors.SetCursorType(2);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        cursors.SetCursorType(1);
        EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(5, 7));
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the manager takes its cursor back with it";
}

} // namespace
