#pragma once
// What the traffic receiver is started with, copied from the traffic
// preferences when the user starts it.

#include "ComSettings.h"

#include <string>

struct STrafficSettings {
    SComSettings comSettings;
    // The recording to replay, or the name the logs are made from.
    std::string dataFile;
    // Replay dataFile instead of reading the port.
    bool readFromDataFile = false;
    // Log frames as text (.dat) rather than as raw, replayable bytes (.trf).
    bool outputPlainText = true;
};
