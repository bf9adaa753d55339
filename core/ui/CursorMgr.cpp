#include "CursorMgr.h"

#include "ByteOrder.h"
#include "File.h"
#include "Path.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr const char* kCursorFiles[CCursorMgr::kCursorCount] = {
    "openhand.cur", "closedhand.cur", "route.cur", "ruler.cur", "zoomin.cur", "zoomout.cur",
};
constexpr const char* kCursorFolder = "Services\\Quazel\\images\\";

// Far more than the largest picture a cursor file holds; a larger file is not one.
constexpr std::uint64_t kMaxCursorFileBytes = 1 << 20;

// A cursor file: a 6-byte header (0, type 2, picture count), 16-byte picture
// entries, then the pictures. The first entry gives the hot spot.
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::uint16_t kTypeCursor = 2;

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return false;
        const std::uint64_t length = file.GetLength();
        if (length > kMaxCursorFileBytes)
            return false;
        bytes.resize(static_cast<std::size_t>(length));
        return file.Read(bytes.data(), static_cast<unsigned>(length)) == length;
    } catch (const CFileException&) {
        return false;
    }
}

} // namespace

CCursorMgr::CCursorMgr(const std::string& appPath)
{
    for (int i = 0; i < kCursorCount; ++i)
        m_cursors[i] = LoadCursorFile(JoinPath(appPath, std::string(kCursorFolder) + kCursorFiles[i]));
}

CCursorMgr::~CCursorMgr() = default;

std::unique_ptr<QCursor> CCursorMgr::LoadCursorFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() < kHeaderBytes + kEntryBytes)
        return nullptr;
    if (GetUInt16(bytes.data()) != 0 || GetUInt16(bytes.data() + 2) != kTypeCursor || GetUInt16(bytes.data() + 4) == 0)
        return nullptr;
    const std::size_t entry = kHeaderBytes;
    const std::uint64_t pictureBytes = GetUInt32(bytes.data() + entry + 8);
    const std::uint64_t pictureOffset = GetUInt32(bytes.data() + entry + 12);
    if (pictureOffset + pictureBytes > bytes.size())
        return nullptr;

    QImage picture;
    if (!picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "CUR") || picture.isNull())
        return nullptr;
    const int hotX = std::min(static_cast<int>(GetUInt16(bytes.data() + entry + 4)), picture.width() - 1);
    const int hotY = std::min(static_cast<int>(GetUInt16(bytes.data() + entry + 6)), picture.height() - 1);
    return std::make_unique<QCursor>(QPixmap::fromImage(picture), hotX, hotY);
}

void CCursorMgr::SetCursorType(int mode, QWidget& window) const
{
    if (mode < 1 || mode > kCursorCount)
        return;
    const QCursor* chosen = GetCursor(mode);
    window.setCursor(chosen ? *chosen : QCursor(Qt::BlankCursor));
}

const QCursor* CCursorMgr::GetCursor(int mode) const
{
    return mode >= 1 && mode <= kCursorCount ? m_cursors[mode - 1].get() : nullptr;
}
