#pragma once
// The six mouse cursors of the map and image windows, read at start-up from
// the cursor files beside the icon package, and the switch between them by
// mode number:
//   1 open hand, 2 closed hand, 3 route editing, 4 ruler, 5 zoom in, 6 zoom out.
//
// The chosen cursor is the one of the window that asks for it, shown while
// the mouse is over that window: menus, dialogs and the other windows keep
// their own.

#include "Object.h"

#include <array>
#include <memory>
#include <string>

class QCursor;
class QWidget;

class CCursorMgr : public CObject {
public:
    static constexpr int kCursorCount = 6;

    // appPath: the folder whose Services\Quazel\images holds the icon package.
    explicit CCursorMgr(const std::string& appPath);
    ~CCursorMgr() override;
    CCursorMgr(const CCursorMgr&) = delete;
    CCursorMgr& operator=(const CCursorMgr&) = delete;

    // Makes the cursor of the mode the window's; a mode outside 1 to 6
    // changes nothing. A cursor whose file could not be read hides the mouse
    // cursor over the window.
    void SetCursorType(int mode, QWidget& window) const;

    // The cursor of the mode, null when its file could not be read or the
    // mode is outside 1 to 6.
    const QCursor* GetCursor(int mode) const;

    // Reads a Windows cursor file at its own size with its hot spot; null
    // when the file is missing or is not a cursor.
    static std::unique_ptr<QCursor> LoadCursorFile(const std::string& path);

private:
    std::array<std::unique_ptr<QCursor>, kCursorCount> m_cursors;
};
