#pragma once
// Small TFR texts for the tests, and a scratch program log to see what the
// TFR code wrote to it.

#include "NavTestSupport.h"

#include <filesystem>
#include <string>

// "<TFR<number>>" with the given children.
inline std::string TfrElement(int number, const std::string& children)
{
    const std::string name = "TFR" + std::to_string(number);
    return "<" + name + ">" + children + "</" + name + ">";
}

inline std::string TfrWithBoundary(int number, const std::string& boundary)
{
    return TfrElement(number, "<ID>" + std::to_string(number) + "</ID><BOUND>" + boundary + "</BOUND>");
}

inline std::string TfrSet(int count, const std::string& restrictions)
{
    return "<?xml version=\"1.0\"?>\r\n<TFRSET><TFRCOUNT>" + std::to_string(count) + "</TFRCOUNT>" + restrictions
           + "</TFRSET>";
}

// The navigation tests' scratch folder and log, read whole.
class TFRLogTest : public NavScratchTest {
protected:
    // Everything written to the log so far; the log starts empty.
    std::string LogText() const { return ReadWholeFile(root / "QzLog.txt"); }
    void ClearLog() const { std::filesystem::remove(root / "QzLog.txt"); }
};
