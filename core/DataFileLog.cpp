#include "DataFileLog.h"

#include "Token.h"

#include <exception>

void LogBadDataFile(const std::string& path, const std::string& problem)
{
    try {
        WriteDebugLog("Data file " + path + ": " + problem);
    } catch (const std::exception&) {
        // Without a log file the data still reads as missing.
    }
}
