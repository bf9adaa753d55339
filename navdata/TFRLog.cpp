#include "TFRLog.h"

#include "Token.h"

#include <exception>

void WriteTFRLog(const std::string& problem)
{
    try {
        WriteDebugLog("TFR: " + problem);
    } catch (const std::exception&) {
        // No log to write to: the data is dropped all the same.
    }
}
