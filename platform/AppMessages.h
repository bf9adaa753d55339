#pragma once
// Message ids of the application range. Workers post the first group to the
// application's main thread (IApplication::PostThreadMessage); windows post or
// send the second group to one another. Each id has one fixed meaning for
// wParam and lParam, noted beside it. Heap objects travel as payloads that the
// receiving handler takes over.

#include "Types.h"

// Posted to the application by workers.
constexpr UINT WM_APP_WINDS_LOADED = 0x8012;            // new CMasterWindList (payload) / 0
constexpr UINT WM_APP_SOFTWARE_UPDATE_READY = 0x8015;   // 0 / 0
constexpr UINT WM_APP_TFR_RECEIVED = 0x8016;            // the TFR thread's text (stays the thread's) / 0
constexpr UINT WM_APP_WINDS_IMPORTED = 0x8017;          // station count / 0
constexpr UINT WM_APP_METARS_LOADED = 0x8027;           // new CMetarList (payload) / 0
constexpr UINT WM_APP_DATA_UPDATE_READY = 0x803B;       // 0 / 0
constexpr UINT WM_APP_NAVDATA_LOADED = 0x803C;          // 0 / 0
constexpr UINT WM_APP_SUBSCRIPTIONS_CREATED = 0x803D;   // new CSubscriptionMngr (payload) / 0
constexpr UINT WM_APP_NAVDATA_PROGRESS = 0x8041;        // 0 / 0
constexpr UINT WM_APP_RECEIVER_ERROR = 0x8042;          // receiver error code (below) / 0
constexpr UINT WM_APP_TFR_FAILED = 0x8043;              // 0 / 0
constexpr UINT WM_APP_DOWNLOAD_TICK = 0x8045;           // 0 / 0
constexpr UINT WM_APP_DATA_UPDATE_FAILED = 0x8047;      // a std::string payload: the downloads that failed / 0
constexpr UINT WM_APP_WINDS_FAILED = 0x8046;            // 0 / 0: an import ended without new winds
constexpr UINT WM_APP_DUATS_STATUS = 0x83E9;            // a std::string payload: the session's status text / 0
constexpr UINT WM_APP_DUATS_BYTES = 0x83EA;             // a std::string payload: "Received %d Bytes" / 0
constexpr UINT WM_APP_XM_PRODUCT = 0x85DD;              // 0 / notification code of the product kind
constexpr UINT WM_APP_SHOW_WEBINFO = 0x86A4;            // the page / 0
constexpr UINT WM_APP_ACCOUNT_INFO = 0x86A5;            // 0 / 0
constexpr UINT WM_APP_ACCOUNT_LOOKED_UP = 0x86A6;       // new CUserInfo (payload) / 0
constexpr UINT WM_APP_REQUEST_DONE = 0x86A7;            // a finished CWorkerRequest's run (payload) / 0
constexpr UINT WM_APP_SOFTWARE_DOWNLOAD = 0x8CE4;       // 0 / 0

// wParam of WM_APP_RECEIVER_ERROR. The NMEA, Garmin serial and Garmin text
// receivers add one of the eight conditions to their group's base.
constexpr WPARAM RECEIVER_ERROR_NMEA = 0;
constexpr WPARAM RECEIVER_ERROR_GARMIN_SERIAL = 8;
constexpr WPARAM RECEIVER_ERROR_GARMIN_TEXT = 16;
constexpr WPARAM RECEIVER_ERROR_CANNOT_CONNECT = 1;
constexpr WPARAM RECEIVER_ERROR_LOST_SIGNAL = 2;
constexpr WPARAM RECEIVER_ERROR_TERMINATED = 3;
constexpr WPARAM RECEIVER_ERROR_READ_SETTINGS = 4;
constexpr WPARAM RECEIVER_ERROR_WRITE_SETTINGS = 5;
constexpr WPARAM RECEIVER_ERROR_READ_TIMEOUTS = 6;
constexpr WPARAM RECEIVER_ERROR_WRITE_TIMEOUTS = 7;
constexpr WPARAM RECEIVER_ERROR_OPEN_PORT = 8;
// The Garmin USB receiver and the traffic receiver have codes of their own.
constexpr WPARAM RECEIVER_ERROR_USB_OS_VERSION = 25;
constexpr WPARAM RECEIVER_ERROR_USB_OS_INCOMPATIBLE = 26;
constexpr WPARAM RECEIVER_ERROR_USB_NO_LIBRARY = 27;
constexpr WPARAM RECEIVER_ERROR_USB_OPEN_PORT = 28;
constexpr WPARAM RECEIVER_ERROR_USB_LOST_SIGNAL = 29;
constexpr WPARAM RECEIVER_ERROR_USB_TERMINATED = 30;
constexpr WPARAM RECEIVER_ERROR_TRAFFIC_OPEN_PORT = 31;
// The lParam of a receiver error: why the port could not be opened, where
// the cause is known and is not the device.
constexpr LPARAM RECEIVER_REASON_DEVICE = 0;
constexpr LPARAM RECEIVER_REASON_NOT_PERMITTED = 1;   // this user may not open the port

// Between windows (and from the main view to the DUATS worker thread).
constexpr UINT WM_VIEW_DUATS_PREFS = 0x8009;            // opens Preferences on its General page
constexpr UINT WM_DUATS_THREAD_REQUEST = 0x800C;        // the batch request
constexpr UINT WM_DUATS_THREAD_QUIT = 0x800D;           // ends the session and the thread
constexpr UINT WM_WIZARD_ENABLE_NEXT = 0x8020;          // 0: also focus Next
constexpr UINT WM_WIZARD_DISABLE_NEXT = 0x8021;
constexpr UINT WM_APP_EXIT_INFLIGHT = 0x8028;
constexpr UINT WM_PLATE_MAP_REBUILT = 0x8029;
constexpr UINT WM_TILE_PAGE_DEFERRED = 0x802E;
constexpr UINT WM_MAP_LEVEL_UP = 0x802F;
constexpr UINT WM_MAP_LEVEL_DOWN = 0x8030;
constexpr UINT WM_INFLIGHT_SHOW_PLATE = 0x8032;         // the plate
constexpr UINT WM_INFLIGHT_CLOSE_MODAL = 0x8034;
constexpr UINT WM_INFLIGHT_SELECTION_CHANGED = 0x8035;
constexpr UINT WM_INFLIGHT_CLOSE_INFO = 0x8036;
constexpr UINT WM_PLATE_PICKED = 0x8037;                // the chosen plate entry
constexpr UINT WM_SEARCH_EDIT_ENTER = 0x8038;           // sent
constexpr UINT WM_PAGE_MAP_CLICK = 0x8039;              // clicked object / action 0, 1 or 2
constexpr UINT WM_FG_SEARCH = 0x803E;
constexpr UINT WM_FG_RESULT_CHOSEN = 0x803F;            // the chosen row
constexpr UINT WM_FG_SHOW_PAGE = 0x8040;                // page 0 to 4
constexpr UINT WM_RASTER_MAP_CLICKED = 0x8044;          // CChartPoint*, valid during the call only
constexpr UINT WM_SPLITTER_SHOW = 0x80C8;
constexpr UINT WM_SPLITTER_MOVE = 0x80C9;               // 5000 + (start - current coordinate)
constexpr UINT WM_SPLITTER_END = 0x80CA;                // as WM_SPLITTER_MOVE
constexpr UINT WM_TOOLBAR_BUTTON = 0x8640;              // sent; the button's id
constexpr UINT WM_MAP_BUILD_DONE = 0x8834;
constexpr UINT WM_IMAGE_ZOOM_CHANGED = 0x8FA1;          // sent; zoom step 0 to 6
