#include "DuatsLog.h"

#include "Token.h"

#include <exception>

void LogDuats(const std::string& text)
{
    try {
        WriteDebugLog("DUATS: " + text);
    } catch (const std::exception&) {
        // Without a log file the session goes on.
    }
}
