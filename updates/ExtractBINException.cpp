/*
 * Builds two fixed texts from the same pair of sentences, joined by "; " for one line or by line
 * breaks for a box.
 */
#include "ExtractBINException.h"

namespace {
const char* const kFailure = "Error extracting downloaded data.";
const char* const kAdvice = "Please try the download again.";
} // namespace

std::string CExtractBINException::GetErrorMessage()
{
    return std::string(kFailure) + "; " + kAdvice + "; ";
}

std::string CExtractBINException::GetReportText()
{
    return std::string(kFailure) + "\n" + kAdvice + "\n";
}
