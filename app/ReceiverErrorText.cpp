/*
 * Maps a receiver's numeric error code to display text through fixed tables. Codes of the three
 * serial receivers are split arithmetically into a receiver and a condition, the USB codes index a
 * table of their own, and one code stands alone. Compose then joins receiver, condition and advice
 * with newlines.
 */
#include "ReceiverErrorText.h"

namespace {

// The conditions of the NMEA, Garmin serial and Garmin text groups, by
// position within the group of eight.
const char* const kSerialConditions[8] = {
    "Could not connect to GPS device.",   "Lost signal from GPS device.",
    "Unknown Error. Connection Terminated.", "Could not read COM port settings.",
    "Could not write COM port settings.", "Could not read COM port timeouts.",
    "Could not write COM port timeouts.", "Could not open COM port.",
};

const char* const kSerialReceivers[3] = {
    "GPS Communication: NMEA Receiver",
    "GPS Communication: Garmin Serial Receiver",
    "GPS Communication: Garmin Text Receiver",
};

// Codes 25 to 30.
const char* const kUsbConditions[6] = {
    "Could not get OS version.",        "OS version not compatible with this feature.",
    "Unable to find dynamic library.",  "Could not open COM port.",
    "Lost signal from GPS device.",     "Unknown Error. Connection Terminated.",
};

const char* const kCheckDevice = "Check connection and power to device.";
const char* const kAskForAccess =
    "This user may not open the port (permission denied): ask the computer's administrator for access to it.";

std::string Compose(const char* receiver, const char* condition, const char* advice = kCheckDevice)
{
    return std::string(receiver) + "\n" + condition + "\n" + advice;
}

} // namespace

std::string ReceiverErrorText(WPARAM code, LPARAM reason)
{
    // Eight codes per receiver: the quotient picks the receiver, the remainder the condition. Code
    // 12 gives 11 / 8 = 1 and 11 % 8 = 3, so Garmin Serial with "Could not read COM port
    // settings." The lower bound keeps code 0 out of the subtraction.
    if (code >= 1 && code <= 24)
        return Compose(kSerialReceivers[(code - 1) / 8], kSerialConditions[(code - 1) % 8],
                       reason == RECEIVER_REASON_NOT_PERMITTED ? kAskForAccess : kCheckDevice);
    // From here on reason is not looked at; the advice is Compose's default.
    if (code >= 25 && code <= 30)
        return Compose("GPS Communication: Garmin USB Receiver", kUsbConditions[code - 25]);
    if (code == 31)
        return Compose("Traffic Communication: Zaon XRX Receiver", "Could not open COM port.");
    return "An unknown error has occured.";
}
