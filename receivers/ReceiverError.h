#pragma once
// Device failures of the receivers, posted to the application's main thread
// as WM_APP_RECEIVER_ERROR (wParam = the code, lParam = the reason), and the
// text the application shows for each.

#include "AppMessages.h"
#include "Types.h"

#include <string>

// Posts the code, with the reason as lParam, to the running application;
// nothing happens without one.
void PostReceiverError(WPARAM code, LPARAM reason = RECEIVER_REASON_DEVICE);

// The status of a receiver whose port this user may not open.
constexpr const char* kPortNotPermittedStatus =
    "Could not open COM port: this user may not open it (permission denied).";

// The message-box text of a code: the receiver line, the condition line and
// the advice, one a line; "An unknown error has occured." alone for a code no
// receiver posts. A port this user may not open (RECEIVER_REASON_NOT_PERMITTED)
// is told as such, not as a fault of the device's connection.
std::string GetReceiverErrorText(WPARAM code, LPARAM reason = RECEIVER_REASON_DEVICE);

// Whether the code is the could-not-connect code a serial receiver posts
// right behind the code of its port's failed set-up (previous): the one
// failure is told in the first message box, not again in a second.
bool FollowsSetUpFailure(WPARAM previous, WPARAM code);
