#include "ReceiverTestSupport.h"

#include "GPSReceiver.h"

SComSettings PortSettings(const std::string& path, int baudRate)
{
    SComSettings settings;
    settings.portName = path;
    settings.baudRate = baudRate;
    return settings;
}

std::vector<std::string> DrainRawMessages(CGPSReceiver& receiver)
{
    std::vector<std::string> messages;
    for (std::string text = receiver.PopRawMessage(); !text.empty(); text = receiver.PopRawMessage())
        messages.push_back(text);
    return messages;
}
