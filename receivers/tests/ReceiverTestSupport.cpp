/*
 * Builds port settings and checksummed sentences, and empties a receiver's raw message queue.
 */
#include "ReceiverTestSupport.h"

#include "GPSReceiver.h"

#include <cstdio>

SComSettings PortSettings(const std::string& path, int baudRate)
{
    SComSettings settings;
    settings.portName = path;
    settings.baudRate = baudRate;
    return settings;
}

std::string FramedSentence(const std::string& body, const char* lineEnd)
{
    // XOR of the body's bytes alone: "AB" gives 0x41 ^ 0x42 = 3, written as "*03".
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    char checksum[8];
    std::snprintf(checksum, sizeof checksum, "*%02X", sum);
    return "$" + body + checksum + lineEnd;
}

std::vector<std::string> DrainRawMessages(CGPSReceiver& receiver)
{
    std::vector<std::string> messages;
    // An empty text ends the drain, so an empty message would stop it too.
    for (std::string text = receiver.PopRawMessage(); !text.empty(); text = receiver.PopRawMessage())
        messages.push_back(text);
    return messages;
}
