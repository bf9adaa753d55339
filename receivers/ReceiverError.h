#pragma once
// Device failures of the receivers, posted to the application's main thread
// as WM_APP_RECEIVER_ERROR (wParam = the code, lParam = 0), and the text the
// application shows for each code.

#include "AppMessages.h"
#include "Types.h"

#include <string>

// Posts the code, with the reason as lParam, to the running application;
// nothing happens without one.
void PostReceiverError(WPARAM code, LPARAM reason = RECEIVER_REASON_DEVICE);

// The message-box text of a code; "An unknown error has occured." for a code
// no receiver posts.
std::string GetReceiverErrorText(WPARAM code);
