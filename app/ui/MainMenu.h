#pragma once
// The main window's menus: each entry's command id and text as the program
// shows them. A popup lists its entries; id 0 is a separator and an entry
// with a submenu opens it.

#include "Types.h"

#include <vector>

// Framework command ids the menus carry.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE4 = 57619;
// The application's backup of the pilot's files.
constexpr UINT ID_FILE_BACKUP = 32892;
constexpr UINT ID_FILE_RESTORE = 32893;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
// The frame's own.
constexpr UINT ID_VIEW_LATLONG = 32794;
constexpr UINT ID_VIEW_ROUTE_INFO = 32795;
// The view's tab strip switch.
constexpr UINT ID_VIEW_TAB_BAR = 32877;

struct SMenuEntry {
    UINT id;                                  // 0: separator, or a submenu
    const char* text;
    std::vector<SMenuEntry> submenu;
};

struct SMenuPopup {
    const char* title;
    std::vector<SMenuEntry> entries;
};

// The menu bar, left to right.
const std::vector<SMenuPopup>& MainMenuPopups();
// The entries only the portable layout's menu carries (File/Backup and
// File/Restore).
bool IsPortableOnly(UINT id);
