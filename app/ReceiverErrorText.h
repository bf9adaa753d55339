#pragma once
// The message shown when a GPS or traffic receiver reports an error
// (WM_APP_RECEIVER_ERROR): the receiver line, the condition line and the
// advice, one a line; a code outside 1 to 31 gives the unknown-error text alone.
// A port this user may not open (reason RECEIVER_REASON_NOT_PERMITTED) is
// told as such, not as a fault of the device's connection.

#include "AppMessages.h"
#include "Types.h"

#include <string>

std::string ReceiverErrorText(WPARAM code, LPARAM reason = RECEIVER_REASON_DEVICE);
