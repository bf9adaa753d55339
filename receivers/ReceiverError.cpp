/*
 * Posts receiver failures to the application as thread messages and turns their codes back into
 * message-box text. A serial code is a group base plus a condition offset, so one table of
 * conditions serves three receivers, while USB and traffic codes are matched one by one. The
 * reason travels beside the code and changes only the advice line. The last function compares two
 * successive codes, so that one failed set-up is told once.
 */
#include "ReceiverError.h"

#include "AppMessages.h"
#include "IApplication.h"

namespace {

const char* const kCheckConnection = "\nCheck connection and power to device.";
const char* const kAskForAccess =
    "\nThis user may not open the port (permission denied): ask the computer's administrator for access to it.";

// The eight conditions that the three serial receivers share, by their offset
// from the receiver's base code.
const char* const kSerialConditions[] = {
    nullptr,
    "Could not connect to GPS device.",
    "Lost signal from GPS device.",
    "Unknown Error. Connection Terminated.",
    "Could not read COM port settings.",
    "Could not write COM port settings.",
    "Could not read COM port timeouts.",
    "Could not write COM port timeouts.",
    "Could not open COM port.",
};

struct SSerialGroup {
    WPARAM base;
    const char* title;
};

// Each base must lie further from the next than the highest condition offset, or a code would
// match the wrong group; the first match wins.
const SSerialGroup kSerialGroups[] = {
    {RECEIVER_ERROR_NMEA, "GPS Communication: NMEA Receiver\n"},
    {RECEIVER_ERROR_GARMIN_SERIAL, "GPS Communication: Garmin Serial Receiver\n"},
    {RECEIVER_ERROR_GARMIN_TEXT, "GPS Communication: Garmin Text Receiver\n"},
};

const char* const kUsbTitle = "GPS Communication: Garmin USB Receiver\n";

} // namespace

void PostReceiverError(WPARAM code, LPARAM reason)
{
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_RECEIVER_ERROR, code, reason);
}

std::string GetReceiverErrorText(WPARAM code, LPARAM reason)
{
    const char* const advice = reason == RECEIVER_REASON_NOT_PERMITTED ? kAskForAccess : kCheckConnection;
    // The lower bound is strict because entry 0 of the condition table is null, and appending a
    // null pointer to a string is undefined. The upper bound keeps the index inside the table.
    for (const SSerialGroup& group : kSerialGroups) {
        if (code > group.base && code <= group.base + RECEIVER_ERROR_OPEN_PORT)
            return std::string(group.title) + kSerialConditions[code - group.base] + advice;
    }
    switch (code) {
    case RECEIVER_ERROR_USB_OS_VERSION:
        return std::string(kUsbTitle) + "Could not get OS version." + advice;
    case RECEIVER_ERROR_USB_OS_INCOMPATIBLE:
        return std::string(kUsbTitle) + "OS version not compatible with this feature." + advice;
    case RECEIVER_ERROR_USB_NO_LIBRARY:
        return std::string(kUsbTitle) + "Unable to find dynamic library." + advice;
    case RECEIVER_ERROR_USB_OPEN_PORT:
        return std::string(kUsbTitle) + "Could not open COM port." + advice;
    case RECEIVER_ERROR_USB_LOST_SIGNAL:
        return std::string(kUsbTitle) + "Lost signal from GPS device." + advice;
    case RECEIVER_ERROR_USB_TERMINATED:
        return std::string(kUsbTitle) + "Unknown Error. Connection Terminated." + advice;
    case RECEIVER_ERROR_TRAFFIC_OPEN_PORT:
        return std::string("Traffic Communication: Zaon XRX Receiver\nCould not open COM port.") + advice;
    default:
        return "An unknown error has occured.";
    }
}

bool FollowsSetUpFailure(WPARAM previous, WPARAM code)
{
    // Both codes must belong to the same group: a set-up failure of one receiver never hides the
    // could-not-connect of another. The range runs from the read-settings to the open-port
    // condition, which leaves out a lost signal or a terminated connection.
    for (const SSerialGroup& group : kSerialGroups) {
        if (code != group.base + RECEIVER_ERROR_CANNOT_CONNECT)
            continue;
        return previous >= group.base + RECEIVER_ERROR_READ_SETTINGS &&
               previous <= group.base + RECEIVER_ERROR_OPEN_PORT;
    }
    return false;
}
