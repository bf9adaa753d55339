#pragma once
// A downloaded package that cannot be unpacked: a bad entry, chunk or codec.

#include "Exception.h"

#include <string>

class CExtractBINException : public CException {
public:
    // why says what was wrong, for the log; the pilot sees GetErrorMessage.
    explicit CExtractBINException(const std::string& why) : CException(why) {}

    // "Error extracting downloaded data.; Please try the download again.; "
    static std::string GetErrorMessage();
    // The two lines of the message box.
    static std::string GetReportText();
};
